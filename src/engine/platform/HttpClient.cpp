/*
 * Sends HTTP requests one at a time on a worker thread and brings each answer back to the main
 * thread. send records the request and its completion under a fresh id, then queues a Job of plain
 * values; the worker transfers it and posts the response to MainQueue, where finish looks the id
 * up and runs the completion. The job queue is shared under the worker's mutex. The in-flight map
 * and the id counter have no lock, so send belongs on the thread that drains MainQueue.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace engine {

bool isHttpAddress(const std::string& url) {
    auto hasHostAfter = [&](std::size_t prefix) {
        return url.size() > prefix && url[prefix] != '/' && url[prefix] != '?' && url[prefix] != '#';
    };
    // The pattern must be in lower case, since only the address is folded.
    auto startsWithNoCase = [&](const char* p) {
        std::size_t i = 0;
        for (; p[i]; ++i) {
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        }
        return true;
    };
    if (startsWithNoCase("http://")) return hasHostAfter(7);
    if (startsWithNoCase("https://")) return hasHostAfter(8);
    return false;
}

namespace {

// What the worker needs: plain values only, so that no counted object crosses threads.
struct Job {
    std::uint64_t id = 0;
    std::string url;
    bool post = false;
    std::string body;
    int connectTimeout = 30;
    int readTimeout = 60;
    std::size_t bodyCap = HttpClient::kDefaultBodyCap;
};

struct Sink {
    std::string body;
    std::size_t cap = 0;
    bool overCap = false;
};

// Called by libcurl for each piece that arrives. With a cap of 10 and 8 bytes held, a piece of 2
// still fits and a piece of 3 ends the transfer. The flag lets transfer tell this from other write
// errors.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (sink->body.size() + n > sink->cap) {
        sink->overCap = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

}  // namespace

struct HttpClient::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::atomic<bool> stopping{false};
    std::thread thread;

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        {
            // Set under the mutex, or the worker could test the flag, miss the notification and
            // sleep on, and the join would never return.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    // A non-zero result makes libcurl abort, so shutdown need not wait for a long transfer to end.
    static int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Worker*>(user)->stopping.load() ? 1 : 0;
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !jobs.empty(); });
                // Jobs still queued at shutdown are dropped, and their completions do not run.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpResponse response = transfer(job);
            const auto id = job.id;
            // Only the id and the response cross back; the request and its completion stay in the
            // in-flight map.
            MainQueue::shared().post(
                [id, r = std::move(response)]() mutable { HttpClient::shared().finish(id, std::move(r)); });
        }
    }

    HttpResponse transfer(const Job& job) {
        HttpResponse r;
        // A bad address fails here rather than in send, so the caller hears of it through the
        // completion like any other failure.
        if (!isHttpAddress(job.url)) {
            r.error = "not an http or https address";
            return r;
        }
        CURL* curl = curl_easy_init();
        if (!curl) {
            r.error = "no transfer handle";
            return r;
        }
        Sink sink;
        sink.cap = job.bodyCap;
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is not followed: a 302 ends as the error "status 302".
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for its time-outs, which do not suit a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectTimeout));
        // The read time-out: give up when nothing arrives for that long.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job.readTimeout));
        // Stops early when the server announces too large a size; collect handles answers whose
        // size is not known beforehand.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.bodyCap));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        // libcurl calls the progress function only with this switched off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Worker::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_slist* headers = nullptr;
        if (job.post) {
            headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
            // libcurl does not copy these bytes, so job must stay alive until the transfer is
            // done. The explicit size lets the body hold zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        // Tested first, because an abort by collect also sets a libcurl error code.
        if (sink.overCap) {
            r.error = "answer larger than the size cap";
        } else if (code != CURLE_OK) {
            r.error = curl_easy_strerror(code);
        } else if (r.status != 200) {
            r.error = "status " + std::to_string(r.status);
            // The body is kept for a status other than 200, but left empty after a failed
            // transfer.
            r.body = std::move(sink.body);
        } else {
            r.succeeded = true;
            r.body = std::move(sink.body);
        }
        return r;
    }
};

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}
// Defined here because Worker is incomplete in the header. worker_ is the last member and so goes
// first, joining the thread before the map is destroyed.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest* request, Completion done, Object* owner) {
    if (!request) return;
    const auto id = nextId_++;
    InFlight f;
    f.request = request;
    f.done = std::move(done);
    if (owner) {
        // An empty weak pointer also reads as expired, so this flag tells "no owner" from "owner
        // gone".
        f.hasOwner = true;
        f.owner = owner->lifeline();
    }
    Job job;
    job.id = id;
    job.url = request->url;
    job.post = request->method == HttpRequest::Method::Post;
    job.body = request->body;
    job.connectTimeout = connectTimeout_;
    job.readTimeout = readTimeout_;
    job.bodyCap = bodyCap_;
    inFlight_.emplace(id, std::move(f));
    {
        std::lock_guard lock(worker_->mutex);
        worker_->jobs.push_back(std::move(job));
    }
    worker_->wake.notify_one();
}

void HttpClient::finish(std::uint64_t id, HttpResponse response) {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) return;
    // Taken out of the map before the completion runs, so that it may send again and pending() no
    // longer counts this request. The local copy keeps the request alive until the return.
    InFlight f = std::move(it->second);
    inFlight_.erase(it);
    if (f.hasOwner && f.owner.expired()) return;
    response.request = f.request.get();
    if (f.done) f.done(response);
}

}  // namespace engine
