#include "AccountSandbox.h"

#include <httplib.h>
#include <json/json.h>

#include <zlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "account_service/Encoding.h"
#include "account_service/Sha1.h"

namespace sandbox {
namespace {

// The answer codes of the service.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadParameter = -1;
constexpr int kNoSuchApp = -2;
constexpr int kBadSignature = -3;

// Requests to these paths need the configured appid and a valid sig. The two device paths aren't
// listed and are answered without either.
const std::set<std::string> kSignedPaths = {
    "/v1/users/login",    "/v1/users/register",      "/v1/account/verify_code", "/v1/users/get_bind_notice",
    "/v1/users/get_info", "/v1/account/edit_passwd", "/v1/game/cdn_template",
};

// The signed text is "POST", the encoded path and the encoded field list, joined by "&"; its
// HMAC-SHA1 is returned in base64. Fields b=2, a=1 and sig=x are joined as "a=1&b=2". The fields
// arrive already decoded, so the list is encoded once, as a whole.
std::string expectedSignature(const std::string& path, const std::map<std::string, std::string>& fields,
                              const std::string& key) {
    std::string joined;
    for (const auto& [k, v] : fields) {  // std::map orders byte-wise
        // The signature can't cover itself, so its own field stays out.
        if (k == "sig") continue;
        if (!joined.empty()) joined += '&';
        joined += k + "=" + v;
    }
    const std::string base = "POST&" + urlencode(path) + "&" + urlencode(joined);
    unsigned char digest[CSHA1::kDigestSize];
    CHMAC_SHA1().HMAC_SHA1(reinterpret_cast<const unsigned char*>(base.data()), base.size(),
                           reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    return base64_encode(digest, sizeof digest);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A form part decoded the usual way: "+" is a blank, "%XX" a byte, a bad escape stays.
std::string formDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. An escape cut off at the end, such as
            // "%4", fails the length test and is copied as it stands.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            // The loop's own step skips the percent sign, and this skips the two digits.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The companion's form: key=value pairs joined by "&", decoded the usual way.
std::map<std::string, std::string> formFields(const std::string& body) {
    // Pairs are split before they are decoded, so an encoded "&" or "=" stays inside its value.
    // "a=1&b" gives a as "1" and b as empty. When a key comes twice the later value wins.
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        // The split is at the first "=", so further ones belong to the value.
        if (eq != std::string::npos) fields[formDecode(pair.substr(0, eq))] = formDecode(pair.substr(eq + 1));
        else if (!pair.empty()) fields[formDecode(pair)] = "";
        // After the last pair this lands beyond the end of the body, which ends the loop.
        at = end + 1;
    }
    return fields;
}

std::string write(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    b["emitUTF8"] = true;
    return Json::writeString(b, v);
}

Json::Value answer(int ret, const std::string& msg) {
    Json::Value a(Json::objectValue);
    a["ret"] = ret;
    a["msg"] = msg;
    return a;
}

// False covers both a file that can't be opened and one that doesn't parse; comments in the file
// are accepted.
bool readJson(const std::filesystem::path& file, Json::Value& out) {
    std::ifstream in(file);
    if (!in) return false;
    Json::CharReaderBuilder b;
    b["allowComments"] = true;
    std::string errors;
    return Json::parseFromStream(b, in, &out, &errors);
}

}  // namespace

// The data directory is a macro that must be defined as a path when compiling. Fields not set here
// keep the defaults of the struct.
AccountSandboxConfig defaultAccountSandboxConfig() {
    AccountSandboxConfig c;
    c.dataFile = std::filesystem::path(COMPANION_SANDBOX_ACCOUNT_DATA) / "account.json";
    c.templateDir = std::filesystem::path(COMPANION_SANDBOX_ACCOUNT_DATA) / "templates";
    return c;
}

namespace {

bool parseJsonText(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder b;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
}

// A gzip stream of 64 MiB of zeros, made a piece at a time.
const std::string& gzipBomb() {
    // The stream is built on first use and kept, so later answers reuse the same bytes.
    static const std::string zipped = [] {
        std::string out;
        z_stream z{};
        // Adding 16 to the window size of 15 makes zlib write a gzip header and trailer, which the
        // gzip content encoding calls for.
        deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        std::vector<unsigned char> zeros(1u << 16, 0), chunk(1u << 16);
        // 64 MiB in pieces of 64 KiB makes 1024 rounds, so the zeros are never in memory all at
        // once.
        for (int piece = 0, pieces = (64 << 20) / (1 << 16); piece < pieces; ++piece) {
            z.next_in = zeros.data();
            z.avail_in = static_cast<uInt>(zeros.size());
            // Only the last piece finishes the stream; without that the gzip trailer would be
            // absent.
            const int flush = piece + 1 == pieces ? Z_FINISH : Z_NO_FLUSH;
            // A completely filled output chunk may mean that more is waiting, so deflate is called
            // again until it leaves room.
            do {
                z.next_out = chunk.data();
                z.avail_out = static_cast<uInt>(chunk.size());
                deflate(&z, flush);
                out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - z.avail_out);
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        return out;
    }();
    return zipped;
}

Json::Value randomValue(std::mt19937& random, int depth) {
    // Beyond depth 2 only the four plain kinds can be drawn, which ends the recursion: lists and
    // objects occur at depths 0 to 2.
    switch (random() % (depth > 2 ? 4 : 6)) {
        case 0:
            // The generator yields 0 to 2^32 - 1; taking away 2^31 spreads the numbers over the
            // signed 32-bit range.
            return Json::Value(static_cast<Json::Int64>(static_cast<Json::Int64>(random()) - (Json::Int64{1} << 31)));
        case 1: {
            std::string text(random() % 24, ' ');
            // 0x20 plus 0 to 94 covers the printable ASCII characters, from blank to tilde.
            for (auto& c : text) c = static_cast<char>(0x20 + random() % 95);
            return Json::Value(text);
        }
        case 2: return Json::Value(Json::nullValue);
        case 3: return Json::Value(random() % 2 == 0);
        case 4: {
            Json::Value list(Json::arrayValue);
            for (int i = 0, n = static_cast<int>(random() % 5); i < n; ++i) list.append(randomValue(random, depth + 1));
            return list;
        }
        default: {
            Json::Value object(Json::objectValue);
            for (int i = 0, n = static_cast<int>(random() % 4); i < n; ++i)
                object["k" + std::to_string(i)] = randomValue(random, depth + 1);
            return object;
        }
    }
}

constexpr std::pair<AccountHostile, const char*> kAccountHostileNames[] = {
    {AccountHostile::None, "none"},
    {AccountHostile::Dribble, "dribble"},
    {AccountHostile::Stall, "stall"},
    {AccountHostile::CutShort, "cut-short"},
    {AccountHostile::HugeLength, "huge-length"},
    {AccountHostile::Bomb, "bomb"},
    {AccountHostile::RandomBytes, "random-bytes"},
    {AccountHostile::RandomValues, "random-values"},
    {AccountHostile::CloseMidReply, "close-mid-reply"},
    {AccountHostile::NotJson, "not-json"},
    {AccountHostile::Slow, "slow"},
    {AccountHostile::Huge, "huge"},
};

}  // namespace

// A mode without a row in the table reads as "none", so a new mode needs its row there.
const char* accountHostileName(AccountHostile mode) {
    for (const auto& [m, name] : kAccountHostileNames)
        if (m == mode) return name;
    return "none";
}

// It exists only between a successful start and stop. The handlers hold a bare pointer to it, so
// it must outlive the server thread.
struct AccountSandbox::Impl {
    AccountSandboxConfig config;
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;  // handlers run on the server's threads
    // Registering, binding and password changes alter this copy only; nothing is written back to
    // the file.
    Json::Value data;
    std::vector<ReceivedRequest> received;
    // For each path a queue of status and body; every entry is used once, in the order it was
    // added.
    std::map<std::string, std::deque<std::pair<int, std::string>>> scripted;
    std::map<std::string, int> bindPolls;
    int port = 0;
    AccountHostile hostile = AccountHostile::None;
    // The number of answers that still go out unspoiled before the mode sets in.
    std::size_t hostileAfter = 0;
    // The seed is fixed, so the same sequence of requests meets the same random answers in every
    // run.
    std::mt19937 random{20260101};
    // Atomic because stop() sets it without the mutex while waiting handlers read it.
    std::atomic<bool> stopping{false};

    // Spoils one answer as the hostile mode says; false when it is to go out as it is.
    // Called with the mutex held.
    bool spoil(httplib::Response& res, const std::string& body) {
        if (hostile == AccountHostile::None) return false;
        // With a count of 2 the first two answers pass and the third is the first to be spoiled.
        // Scripted answers never get here and don't count.
        if (hostileAfter > 0) {
            --hostileAfter;
            return false;
        }
        const std::string half = body.substr(0, body.size() / 2);
        // The content providers run after the handler has returned, when the caller's body is
        // gone, so they share ownership of a copy.
        auto share = std::make_shared<std::string>(body);
        switch (hostile) {
            case AccountHostile::None: return false;
            case AccountHostile::Dribble:
                // The full length is announced, then each call sends one byte after a pause of 1
                // ms; an answer of 200 bytes takes at least 200 ms.
                res.set_content_provider(share->size(), "application/json",
                                         [share](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                             return sink.write(share->data() + offset, 1);
                                         });
                return true;
            case AccountHostile::Stall:
                // Half the answer goes out at once. The next call then waits up to 2400 * 50 ms,
                // two minutes, and ends the connection. Watching the stopping flag keeps stop()
                // from waiting that long for the thread.
                res.set_content_provider(share->size(), "application/json",
                                         [this, share](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset == 0) return sink.write(share->data(), share->size() / 2);
                                             for (int i = 0; i < 2400 && !stopping; ++i)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                             return false;
                                         });
                return true;
            case AccountHostile::CloseMidReply:
            case AccountHostile::HugeLength: {
                // One mode announces 2^40 bytes and sends the whole body; the other announces the
                // true size and sends half. Either way the client is still owed bytes when the
                // connection ends.
                const std::size_t length =
                    hostile == AccountHostile::HugeLength ? (std::size_t{1} << 40) : share->size();
                const bool whole = hostile == AccountHostile::HugeLength;
                res.set_content_provider(length, "application/json",
                                         [share, whole](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset != 0) return false;  // the connection ends here
                                             return sink.write(share->data(),
                                                               whole ? share->size() : share->size() / 2);
                                         });
                return true;
            }
            // The announced length matches the half that is sent, so the HTTP reply is complete
            // and only the JSON inside is broken.
            case AccountHostile::CutShort: res.set_content(half, "application/json"); return true;
            case AccountHostile::Bomb:
                // The real answer is dropped; a client that honours this header unpacks 64 MiB of
                // zeros from a small reply.
                res.set_header("Content-Encoding", "gzip");
                res.set_content(gzipBomb(), "application/json");
                return true;
            case AccountHostile::RandomBytes: {
                // Between 64 and 575 bytes of any value, still labelled as JSON.
                std::string noise(64 + random() % 512, ' ');
                for (auto& c : noise) c = static_cast<char>(random());
                res.set_content(noise, "application/json");
                return true;
            }
            case AccountHostile::RandomValues: {
                Json::Value answer;
                // The member names of the real answer are kept and only their values replaced. A
                // text that isn't an object, such as a template holding a list, becomes an empty
                // object.
                if (!parseJsonText(body, answer) || !answer.isObject()) answer = Json::Value(Json::objectValue);
                for (const auto& key : answer.getMemberNames()) answer[key] = randomValue(random, 0);
                res.set_content(write(answer), "application/json");
                return true;
            }
            case AccountHostile::NotJson:
                // The status isn't set here, so only the content type and the text tell the client
                // that something went wrong.
                res.set_content("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
                return true;
            case AccountHostile::Slow:
                // 60 * 50 ms makes three seconds. The mutex is held meanwhile, so other requests
                // queue up behind this one; stop() needs no lock to raise the flag and cut the
                // wait short.
                for (int i = 0; i < 60 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                res.set_content(body, "application/json");
                return true;
            case AccountHostile::Huge:
                // Blanks are allowed in front of JSON, so after 16 MiB of them the answer still
                // parses.
                res.set_content(std::string(16u << 20, ' ') + body, "application/json");
                return true;
        }
        return false;
    }

    // The pointer leads into the shared data, so callers can change the account in place; null
    // means there is no such user.
    Json::Value* account(const std::string& username) {
        for (auto& a : data["accounts"]) {
            if (a["username"].asString() == username) return &a;
        }
        return nullptr;
    }

    // Each entry is a copy, so the game host written into it never reaches the data. Ids without
    // an entry are skipped, and a game port of 0 leaves the entry's own port as it is.
    Json::Value serversOf(const Json::Value& acc) {
        Json::Value list(Json::arrayValue);
        for (const auto& id : acc["servers"]) {
            Json::Value s = data["servers"][id.asString()];
            if (s.isNull()) continue;
            s["api_server"] = config.gameHost;
            if (config.gamePort) s["api_port"] = config.gamePort;
            list.append(s);
        }
        return list;
    }

    Json::Value handle(const ReceivedRequest& r) {
        // An absent field reads as empty, so the checks below treat both alike.
        const auto field = [&](const char* k) {
            auto it = r.fields.find(k);
            return it == r.fields.end() ? std::string() : it->second;
        };
        const bool isSigned = kSignedPaths.count(r.path) > 0;
        if (isSigned) {
            // The appid is checked first: a request with a wrong appid and a wrong sig gets -2,
            // not -3.
            if (field("appid") != config.appId) return answer(kNoSuchApp, "appid不存在");
            if (!r.signatureValid) return answer(kBadSignature, "sig校验失败");
        }
        const std::string user = field("username");
        if (r.path == "/v1/device/register") return answer(kOk, "ok");
        if (r.path == "/v1/device/app_update") {
            Json::Value a = answer(kOk, "ok");
            // Members are copied over the basic answer, so one named ret or msg in the data file
            // replaces the default.
            for (const auto& k : data["app_update"].getMemberNames()) a[k] = data["app_update"][k];
            return a;
        }
        if (r.path == "/v1/users/login") {
            Json::Value* acc = account(user);
            // An unknown user and a wrong password get the same answer.
            if (!acc || (*acc)["passwd"].asString() != field("passwd")) return answer(kFailed, "用户名或密码错误");
            Json::Value a = answer(kOk, "登录成功");
            a["servers"] = serversOf(*acc);
            return a;
        }
        if (r.path == "/v1/users/register") {
            if (user.empty()) return answer(kBadParameter, "username");
            if (account(user)) return answer(kFailed, "该账号已被注册");
            if (field("passwd").empty() || field("passwd") != field("passwd2")) return answer(kBadParameter, "passwd2");
            Json::Value acc(Json::objectValue);
            acc["username"] = user;
            acc["passwd"] = field("passwd");
            // A new account has no servers; it gets them when its binding succeeds in
            // get_bind_notice.
            acc["servers"] = Json::Value(Json::arrayValue);
            data["accounts"].append(acc);
            return answer(kOk, "注册成功");
        }
        if (r.path == "/v1/account/verify_code") {
            if (!account(user)) return answer(kFailed, "账号不存在");
            Json::Value a = answer(kOk, "ok");
            for (const auto& k : data["verify_code"].getMemberNames()) a[k] = data["verify_code"][k];
            // Asking for a new code starts the count of polls again.
            bindPolls[user] = 0;
            return a;
        }
        if (r.path == "/v1/users/get_bind_notice") {
            Json::Value* acc = account(user);
            if (!acc) return answer(kFailed, "账号不存在");
            // The count goes up before the comparison: with the default of 2 the first poll hears
            // "not bound" and the second succeeds.
            if (++bindPolls[user] < data.get("bind_after_polls", 2).asInt()) return answer(2, "未绑定");
            // Only an account without servers is given the bind servers, so repeated polls or
            // earlier servers change nothing.
            if ((*acc)["servers"].empty()) (*acc)["servers"] = data["bind_servers"];
            return answer(kOk, "绑定成功");
        }
        if (r.path == "/v1/users/get_info") {
            Json::Value* acc = account(user);
            if (!acc) return answer(kFailed, "账号不存在");
            Json::Value a = answer(kOk, "ok");
            a["username"] = user;
            a["servers"] = serversOf(*acc);
            return a;
        }
        if (r.path == "/v1/account/edit_passwd") {
            Json::Value* acc = account(user);
            if (!acc || (*acc)["passwd"].asString() != field("passwd")) return answer(kFailed, "原密码错误");
            // The new password must be given twice and not be empty; until then the old one stays.
            if (field("newpasswd").empty() || field("newpasswd") != field("newpasswd2"))
                return answer(kBadParameter, "newpasswd2");
            (*acc)["passwd"] = field("newpasswd");
            return answer(kOk, "修改成功");
        }
        if (r.path == "/v1/game/cdn_template") {
            const std::string type = field("type");
            // The type becomes part of a file name, so only lower-case letters, digits and
            // underscores pass. The template route accepts the same set, so the address handed out
            // below can be served.
            const bool plain =
                !type.empty() && type.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
            if (!plain || !std::filesystem::exists(config.templateDir / (type + ".json")))
                return answer(kFailed, "模板不存在");
            Json::Value a = answer(kOk, "ok");
            a["items"] = "http://127.0.0.1:" + std::to_string(port) + "/templates/" + type + ".json";
            return a;
        }
        // Reached only if start() registers a path that has no branch above.
        return answer(-5, "API不存在");
    }
};

AccountSandbox::AccountSandbox(AccountSandboxConfig config) : config_(std::move(config)) {}

AccountSandbox::~AccountSandbox() { stop(); }

// A second call while running changes nothing and returns true. When the data file or the port
// fails, impl_ stays empty and start can be tried again.
bool AccountSandbox::start() {
    if (impl_) return true;
    auto impl = std::make_unique<Impl>();
    impl->config = config_;
    if (!readJson(config_.dataFile, impl->data) || !impl->data.isObject()) return false;
    // The object lives on the heap, so this pointer stays valid when ownership moves into impl_
    // below.
    Impl* self = impl.get();

    // This touches only the request and the configuration, which doesn't change after start, so it
    // runs before the lock is taken.
    auto record = [self](const httplib::Request& req) {
        ReceivedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.fields = formFields(req.body);
        if (kSignedPaths.count(r.path)) {
            auto sig = r.fields.find("sig");
            r.signatureValid =
                sig != r.fields.end() && sig->second == expectedSignature(r.path, r.fields, self->config.signingKey);
        }
        return r;
    };
    // Notes the request, and answers it from the script when an answer is queued for its path.
    // The caller holds the lock.
    auto answerScripted = [self](const ReceivedRequest& r, httplib::Response& res) {
        self->received.push_back(r);
        auto it = self->scripted.find(r.path);
        if (it == self->scripted.end() || it->second.empty()) return false;
        // The entry is copied out, since pop_front destroys the original.
        auto [status, body] = it->second.front();
        it->second.pop_front();
        res.status = status;
        res.set_content(body, "application/json");
        return true;
    };
    auto serve = [self, record, answerScripted](const httplib::Request& req, httplib::Response& res) {
        ReceivedRequest r = record(req);
        std::lock_guard lock(self->mutex);
        if (answerScripted(r, res)) return;
        const std::string body = write(self->handle(r));
        if (!self->spoil(res, body)) res.set_content(body, "application/json");
    };
    for (const char* path : {"/v1/users/login", "/v1/users/register", "/v1/device/register", "/v1/device/app_update",
                             "/v1/account/verify_code", "/v1/users/get_bind_notice", "/v1/users/get_info",
                             "/v1/account/edit_passwd", "/v1/game/cdn_template"}) {
        self->server.Post(path, serve);
    }
    // The captured name picks the file. Templates are sent as their plain text, without being
    // parsed, and pass through scripts and the hostile mode like the other answers.
    self->server.Get(R"(/templates/([a-z0-9_]+)\.json)", [self, record, answerScripted](const httplib::Request& req,
                                                                                        httplib::Response& res) {
        ReceivedRequest r = record(req);
        std::lock_guard lock(self->mutex);
        if (answerScripted(r, res)) return;
        std::ifstream in(self->config.templateDir / (std::string(req.matches[1]) + ".json"), std::ios::binary);
        if (!in) {
            res.status = 404;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        if (!self->spoil(res, text.str())) res.set_content(text.str(), "application/json");
    });

    // Port 0 asks for any free port. Binding to a fixed port only tells success or failure, so it
    // is turned into the port itself or -1.
    const int bound = config_.port ? (self->server.bind_to_port("127.0.0.1", config_.port) ? config_.port : -1)
                                   : self->server.bind_to_any_port("127.0.0.1");
    if (bound <= 0) return false;
    // Set before the thread starts, because cdn_template puts it into the address it returns.
    self->port = bound;
    port_ = bound;
    // Waiting until the server runs lets a caller connect, or call stop(), as soon as start
    // returns.
    self->thread = std::thread([self] { self->server.listen_after_bind(); });
    while (!self->server.is_running()) std::this_thread::yield();
    impl_ = std::move(impl);
    return true;
}

// The order matters: the flag releases handlers that are waiting, the server is stopped, the
// thread is joined, and only then is the state they use destroyed.
void AccountSandbox::stop() {
    if (!impl_) return;
    impl_->stopping = true;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_.reset();
}

std::vector<ReceivedRequest> AccountSandbox::received() const {
    if (!impl_) return {};
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::optional<ReceivedRequest> AccountSandbox::last(const std::string& path) const {
    if (!impl_) return std::nullopt;
    std::lock_guard lock(impl_->mutex);
    // The search runs from the newest request back, so the latest one to this path is returned, as
    // a copy.
    for (auto it = impl_->received.rbegin(); it != impl_->received.rend(); ++it) {
        if (it->path == path) return *it;
    }
    return std::nullopt;
}

void AccountSandbox::clearReceived() {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

// Ignored before start. The path is compared with the request's path as it stands, so a template
// is scripted under its full "/templates/" path.
void AccountSandbox::scriptAnswer(const std::string& path, int status, std::string body) {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    impl_->scripted[path].emplace_back(status, std::move(body));
}

// The count starts afresh with each call, and the mode stays until it is changed; None ends it.
void AccountSandbox::setHostile(AccountHostile mode, std::size_t after) {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    impl_->hostile = mode;
    impl_->hostileAfter = after;
}

}  // namespace sandbox
