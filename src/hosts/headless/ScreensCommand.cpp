// The contact sheet: each registered screen built on its own, settled, and photographed.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>

#include "Commands.h"
#include "engine/controls/Touch.h"
#include "engine/core/Object.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Screens.h"
#include "hosts/headless/HeadlessApp.h"
#include "hosts/headless/Sandbox.h"
#include "hosts/headless/Script.h"

// What a fresh install shows once the start-up has talked to the sandbox.
COMPANION_SCREEN_JOURNEY("start", "wait 1s");

namespace hosts {

namespace {
std::string htmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::vector<std::string>& passedSettings() {
    static std::vector<std::string> settings;
    return settings;
}

// A journey starts from a fresh install: its own process, data folder and sandbox.
// 0: the picture is written; 3: written, with missing pictures; else failed.
int runJourneyInChild(const std::string& name, const std::string& out) {
    std::vector<std::string> args = {"companion-headless", "screens", "--out", out, "--journey", name};
    args.insert(args.end(), passedSettings().begin(), passedSettings().end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return 1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}
}  // namespace

void setPassedSettings(std::vector<std::string> settings) { passedSettings() = std::move(settings); }

int runScreens(const std::vector<std::string>& args) {
    std::string out = "screens";
    std::set<std::string> only;
    std::string journeyOnly;  // set in the process that a journey runs in
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else if (args[i] == "--only" && i + 1 < args.size()) only.insert(args[++i]);
        else if (args[i] == "--journey" && i + 1 < args.size()) journeyOnly = args[++i];
        else {
            std::fprintf(stderr, "screens: unknown argument %s\n", args[i].c_str());
            return 2;
        }
    }
    if (!engine::FileUtils::makeDirectories(out)) {
        std::fprintf(stderr, "screens: cannot make %s\n", out.c_str());
        return 1;
    }
    // Journeys reach their screens over the sandbox unless the settings name real servers.
    std::unique_ptr<Sandbox> sandbox;
    if (!engine::Settings::shared().isGiven("account.url")) {
        sandbox = std::make_unique<Sandbox>();
        if (!sandbox->start()) {
            std::fprintf(stderr, "screens: %s\n", sandbox->error().c_str());
            return 1;
        }
        sandbox->use();
    }
    HeadlessApp app;
    if (!app.ok()) {
        std::fprintf(stderr, "screens: %s\n", app.error().c_str());
        return 1;
    }
    app.settle();  // the start-up's own pages would cover the first screens shown

    auto& registry = engine::ScreenRegistry::shared();
    int failures = 0;
    for (auto& name : registry.duplicates()) {
        std::fprintf(stderr, "screens: %s is registered more than once\n", name.c_str());
        ++failures;
    }
    std::vector<std::string> written;
    std::vector<std::string> missingBy;
    for (auto& entry : registry.all()) {
        if (!only.empty() && !only.count(entry.name)) continue;
        if (!journeyOnly.empty() && entry.name != journeyOnly) continue;
        engine::TextureCache::shared().clearMissingPictures();
        std::string why;
        if (!entry.journey.empty() && journeyOnly.empty()) {
            const int rc = runJourneyInChild(entry.name, out);
            if (rc == 0 || rc == 3) written.push_back(entry.name);
            if (rc == 3) missingBy.push_back(entry.name + ": (listed above)");
            if (rc != 0 && rc != 3) ++failures;
            continue;
        }
        if (!entry.journey.empty()) {
            auto steps = parseScript(entry.journey, &why);
            for (std::size_t i = 0; why.empty() && i < steps.size(); ++i) {
                auto outcome = runStep(app, steps[i], out, sandbox.get());
                if (!outcome.ok)
                    why = "line " + std::to_string(steps[i].line) + " (" + steps[i].source + "): " + outcome.why;
            }
            app.frames(std::max(1, entry.settleFrames));
        } else if (!app.showScreen(entry.name)) {
            why = "its builder made no scene";
        }
        if (!why.empty()) {
            std::fprintf(stderr, "screens: %s: %s\n%s", entry.name.c_str(), why.c_str(), app.report().c_str());
            ++failures;
            continue;
        }
        std::string file = out + "/" + entry.name + ".png";
        if (!app.savePNG(file)) {
            std::fprintf(stderr, "screens: cannot write %s\n", file.c_str());
            ++failures;
            continue;
        }
        for (auto& m : engine::TextureCache::shared().missingPictures()) missingBy.push_back(entry.name + ": " + m);
        written.push_back(entry.name);
    }

    if (!journeyOnly.empty()) {
        for (auto& m : missingBy) std::fprintf(stderr, "missing picture on %s\n", m.c_str());
        if (written.empty()) return 1;
        return missingBy.empty() ? 0 : 3;
    }

    std::ofstream html(out + "/index.html");
    html << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Screens</title>\n"
         << "<style>body{font-family:sans-serif;background:#222;color:#eee}"
         << "figure{display:inline-block;margin:8px;text-align:center}"
         << "img{width:240px;border:1px solid #555}</style>\n<h1>Screens (" << written.size() << ")</h1>\n";
    for (auto& name : written)
        html << "<figure><a href=\"" << htmlEscape(name) << ".png\"><img src=\"" << htmlEscape(name) << ".png\" alt=\""
             << htmlEscape(name) << "\"></a><figcaption>" << htmlEscape(name) << "</figcaption></figure>\n";
    if (!missingBy.empty()) {
        html << "<h2>Missing pictures</h2><ul>\n";
        for (auto& m : missingBy) html << "<li>" << htmlEscape(m) << "</li>\n";
        html << "</ul>\n";
    }
    std::printf("%zu screens written to %s/index.html\n", written.size(), out.c_str());
    for (auto& m : missingBy) std::fprintf(stderr, "missing picture on %s\n", m.c_str());
    return failures == 0 && missingBy.empty() ? 0 : 1;
}

}  // namespace hosts
