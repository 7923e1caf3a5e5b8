#pragma once
// The engine's HTTP client: form POSTs and GETs on one worker thread, completions on the main
// thread (through MainQueue). Only this unit talks to the transfer library.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// One request. Callers may derive from it to carry their own bookkeeping (the account client
/// adds its request kind); the client keeps the request alive until its completion has run.
class HttpRequest : public Make<HttpRequest> {
public:
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body;  // sent as an application/x-www-form-urlencoded body for POST
    std::string tag;  // the caller's own label, handed back untouched
};

struct HttpResponse {
    /// False for a failed transfer (refused, timed out, cut short, over the size cap, not an
    /// http or https address) and for any status other than 200.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;  // a short reason for the log; never contains the body
    HttpRequest* request = nullptr;  // borrowed for the duration of the completion
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// Largest answer accepted; a longer one fails the transfer.
    static constexpr std::size_t kDefaultBodyCap = 8u * 1024u * 1024u;

    static HttpClient& shared();
    ~HttpClient();

    /// Queues the request; `done` runs on the main thread when MainQueue is drained. When
    /// `owner` is given and dies first, the completion is dropped.
    void send(HttpRequest* request, Completion done, Object* owner = nullptr);

    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    void setReadTimeout(int seconds) { readTimeout_ = seconds; }
    void setBodyCap(std::size_t bytes) { bodyCap_ = bytes; }
    int connectTimeout() const { return connectTimeout_; }
    int readTimeout() const { return readTimeout_; }
    std::size_t bodyCap() const { return bodyCap_; }

    /// Requests sent and not yet completed (main thread).
    std::size_t pending() const { return inFlight_.size(); }

private:
    HttpClient();
    struct Worker;
    struct InFlight {
        Ref<HttpRequest> request;
        Completion done;
        bool hasOwner = false;
        std::weak_ptr<void> owner;
    };
    void finish(std::uint64_t id, HttpResponse response);

    int connectTimeout_ = 30;
    int readTimeout_ = 60;
    std::size_t bodyCap_ = kDefaultBodyCap;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, InFlight> inFlight_;
    std::unique_ptr<Worker> worker_;
};

/// True for an absolute http:// or https:// address with a host.
bool isHttpAddress(const std::string& url);

}  // namespace engine
