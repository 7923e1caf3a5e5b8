// sandbox-game: the stand-in game server and cross-server host on this machine.
//   sandbox-game [--port N] [--cross-port N] [--version TEXT] [--compress] [--data DIR]
//                [--templates DIR] [--hostile MODE[:N]] [--cross-hostile MODE[:N]]
// A hostile host answers its first N packets normally, then misbehaves as MODE says (dribble,
// stall, cut-short, huge-length, bomb, random-bytes, random-values, close-mid-reply).
// The game server's answer to get_st_login_info points at the cross-server host.

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameHost.h"
#include "link/ProtocolTemplate.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// "MODE" or "MODE:N" into the options; false if the mode is unknown.
bool hostile(const std::string& text, sandbox::GameHost::Options& into) {
    const auto colon = text.find(':');
    auto mode = sandbox::hostileFromName(text.substr(0, colon));
    if (!mode) return false;
    into.hostile = *mode;
    into.hostileAfter = colon == std::string::npos ? 0 : std::strtoul(text.c_str() + colon + 1, nullptr, 10);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    sandbox::GameHost::Options game, cross;
    game.name = "game";
    cross.name = "cross";
    std::string data = SANDBOX_GAME_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--port") game.port = static_cast<std::uint16_t>(std::atoi(next().c_str()));
        else if (a == "--cross-port") cross.port = static_cast<std::uint16_t>(std::atoi(next().c_str()));
        else if (a == "--version") game.form = cross.form = gamelink::headerFormFor(next());
        else if (a == "--compress") game.compress = cross.compress = true;
        else if (a == "--data") data = next();
        else if (a == "--templates") game.templateFolder = cross.templateFolder = next();
        else if ((a == "--hostile" || a == "--cross-hostile") && hostile(next(), a == "--hostile" ? game : cross))
            continue;
        else {
            std::fprintf(stderr,
                         "usage: sandbox-game [--port N] [--cross-port N] [--version TEXT] [--compress] "
                         "[--data DIR] [--templates DIR] [--hostile MODE[:N]] [--cross-hostile MODE[:N]]\n");
            return 2;
        }
    }
    game.dataFiles = {data};
    cross.dataFiles = {data + "/cross"};
    sandbox::GameHost crossHost(cross);
    sandbox::GameHost gameHost(game);
    for (const auto* host : {&crossHost, &gameHost}) {
        if (std::string refused = host->dataError(); !refused.empty()) {
            std::fprintf(stderr, "sandbox-game: %s\n", refused.c_str());
            return 1;
        }
    }
    if (!crossHost.start() || !gameHost.start()) {
        std::fprintf(stderr, "sandbox-game: cannot listen\n");
        return 1;
    }
    gameHost.setVariable("cross.host", "127.0.0.1");
    gameHost.setVariable("cross.port", std::to_string(crossHost.port()));
    std::printf("game %u cross %u\n", unsigned{gameHost.port()}, unsigned{crossHost.port()});
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) pause();
    gameHost.stop();
    crossHost.stop();
    return 0;
}
