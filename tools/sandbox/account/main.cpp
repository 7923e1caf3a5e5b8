// sandbox-account: the stand-in account service for running the companion locally.
//   sandbox-account [--set key=value]... [--settings FILE]
// Keys: signing.key, app.id, sandbox.account_port, sandbox.game_host, sandbox.game_port,
//       sandbox.account_data.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "AccountSandbox.h"
#include "account_service/AccountSettings.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;

bool addSetting(std::map<std::string, std::string>& s, const std::string& line) {
    auto eq = line.find('=');
    if (eq == std::string::npos) return false;
    s[line.substr(0, eq)] = line.substr(eq + 1);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--set" && i + 1 < argc) {
            if (!addSetting(settings, argv[++i])) {
                std::fprintf(stderr, "sandbox-account: --set wants key=value\n");
                return 2;
            }
        } else if (arg == "--settings" && i + 1 < argc) {
            std::ifstream in(argv[++i]);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line[0] != '#') addSetting(settings, line);
            }
        } else {
            std::fprintf(stderr, "usage: sandbox-account [--set key=value]... [--settings FILE]\n");
            return 2;
        }
    }
    auto config = sandbox::defaultAccountSandboxConfig();
    auto get = [&](const char* k, const std::string& fallback) {
        auto it = settings.find(k);
        return it == settings.end() ? fallback : it->second;
    };
    config.signingKey = get("signing.key", "");
    if (auto problem = signingKeyProblem(config.signingKey)) {
        std::fprintf(stderr, "sandbox-account: %s\n", problem->c_str());
        return 2;
    }
    config.appId = get("app.id", config.appId);
    config.port = std::stoi(get("sandbox.account_port", "0"));
    config.gameHost = get("sandbox.game_host", config.gameHost);
    config.gamePort = std::stoi(get("sandbox.game_port", "0"));
    if (auto d = get("sandbox.account_data", ""); !d.empty()) {
        config.dataFile = std::filesystem::path(d) / "account.json";
        config.templateDir = std::filesystem::path(d) / "templates";
    }
    sandbox::AccountSandbox service(config);
    if (!service.start()) {
        std::fprintf(stderr, "sandbox-account: cannot start (data file or port)\n");
        return 1;
    }
    std::printf("account.url=%s\n", service.baseUrl().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    service.stop();
    return 0;
}
