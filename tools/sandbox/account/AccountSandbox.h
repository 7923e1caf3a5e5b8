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

struct AccountSandboxConfig {
    std::filesystem::path dataFile;     // the service's accounts, servers and answers (JSON)
    std::filesystem::path templateDir;  // one "<type>.json" per game-data template
    std::string signingKey;             // the same value as the companion's signing.key
    std::string appId = "10003";
    std::string gameHost = "127.0.0.1"; // where the listed game servers are ("api_server")
    int gamePort = 0;                   // ("api_port"); 0 keeps the data file's ports
    int port = 0;                       // 0: any free port
};

/// The data file and template folder that ship with the sandbox.
AccountSandboxConfig defaultAccountSandboxConfig();

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;  // form fields as sent ("sig" as its Base64 text)
    bool signatureValid = false;                // for signed paths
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

    const AccountSandboxConfig& config() const { return config_; }

private:
    struct Impl;
    AccountSandboxConfig config_;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace sandbox
