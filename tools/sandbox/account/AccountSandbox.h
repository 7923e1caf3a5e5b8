#pragma once
// A stand-in for the account service on a free loopback port: it answers every request kind
// from a data file, checks each signature, and keeps a record of what it received.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sandbox {

/// Ways a broken or hostile account service can answer, once it has answered its first
/// `after` requests normally.
enum class AccountHostile {
    None,
    Dribble,  // the answer goes out a byte at a time
    Stall,  // half the answer, then silence (the connection stays open)
    CutShort,  // a whole HTTP answer whose JSON is cut in half
    HugeLength,  // a length header far larger than the body that follows, then the end
    Bomb,  // a compressed body that inflates to 64 MiB
    RandomBytes,  // noise for a body
    RandomValues,  // the normal answer with every value replaced by a random one
    CloseMidReply,  // half the answer, then the connection closes
    NotJson,  // an HTML error page with status 200
    Slow,  // the normal answer after three seconds
    Huge,  // a body larger than any answer may be
};

const char* accountHostileName(AccountHostile mode);

struct AccountSandboxConfig {
    std::filesystem::path dataFile;  // the service's accounts, servers and answers (JSON)
    std::filesystem::path templateDir;  // one "<type>.json" per game-data template
    std::string signingKey;  // the same value as the companion's signing.key
    std::string appId = "10003";
    std::string gameHost = "127.0.0.1";  // where the listed game servers are ("api_server")
    int gamePort = 0;  // ("api_port"); 0 keeps the data file's ports
    int port = 0;  // 0: any free port
};

/// The data file and template folder that ship with the sandbox.
AccountSandboxConfig defaultAccountSandboxConfig();

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;  // form fields as sent ("sig" as its Base64 text)
    bool signatureValid = false;  // for signed paths
};

class AccountSandbox {
public:
    explicit AccountSandbox(AccountSandboxConfig config = defaultAccountSandboxConfig());
    ~AccountSandbox();
    AccountSandbox(const AccountSandbox&) = delete;
    AccountSandbox& operator=(const AccountSandbox&) = delete;

    /// Loads the data and listens on 127.0.0.1; false when the data or the port fails.
    bool start();
    void stop();
    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<ReceivedRequest> received() const;
    /// The last request to `path`, if any.
    std::optional<ReceivedRequest> last(const std::string& path) const;
    void clearReceived();

    /// Answers the next request to `path` with this status and body instead (a test's refused,
    /// short or odd reply); several queue up in order.
    void scriptAnswer(const std::string& path, int status, std::string body);
    /// Turns hostile after the next `after` answers (counted from now).
    void setHostile(AccountHostile mode, std::size_t after = 0);

    const AccountSandboxConfig& config() const { return config_; }

private:
    struct Impl;
    AccountSandboxConfig config_;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace sandbox
