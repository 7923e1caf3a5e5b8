// The headless host: the companion on an offscreen canvas.
//
//   companion-headless screens --out DIR [--only NAME]...   every registered screen as a PNG
//   companion-headless drive SCRIPT [--out DIR]              a scripted journey
//
// Settings (--set key=value, --settings FILE) may stand anywhere.

#include <cstdio>
#include <string>

#include "Commands.h"
#include "engine/runtime/Startup.h"

int main(int argc, char** argv) {
    std::vector<std::string> settings;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--set" || a == "--settings") && i + 1 < argc) {
            std::string value = argv[++i];
            if (a == "--set" && value.rfind("data.dir=", 0) == 0) continue;
            settings.insert(settings.end(), {a, value});
        } else if (a.rfind("--set=", 0) == 0 && a.rfind("--set=data.dir=", 0) != 0) {
            settings.push_back(a);
        }
    }
    hosts::setPassedSettings(std::move(settings));
    auto start = engine::prepareProcess(argc, argv, true);
    for (auto& e : start.errors) std::fprintf(stderr, "companion-headless: %s\n", e.c_str());
    if (!start.errors.empty()) return 2;
    if (start.rest.empty()) {
        std::fprintf(stderr, "usage: companion-headless screens --out DIR | drive SCRIPT\n");
        return 2;
    }
    std::string command = start.rest.front();
    std::vector<std::string> args(start.rest.begin() + 1, start.rest.end());
    if (command == "screens") return hosts::runScreens(args);
    if (command == "drive") return hosts::runDrive(args);
    std::fprintf(stderr, "companion-headless: unknown command %s\n", command.c_str());
    return 2;
}
