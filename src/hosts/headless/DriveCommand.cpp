// A scripted journey: the companion on the real clock, against the sandbox or the servers the
// settings name, one step a line. On the first step that does not hold: the line, the visible
// texts, the screen's picture and the last lines of the log, and a non-zero exit.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Startup.h"
#include "hosts/headless/HeadlessApp.h"
#include "hosts/headless/Sandbox.h"
#include "hosts/headless/Script.h"

namespace hosts {

int runDrive(const std::vector<std::string>& args) {
    std::string scriptFile, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else if (scriptFile.empty()) scriptFile = args[i];
        else {
            std::fprintf(stderr, "drive: unknown argument %s\n", args[i].c_str());
            return 2;
        }
    }
    if (scriptFile.empty()) {
        std::fprintf(stderr, "usage: companion-headless drive SCRIPT [--out DIR]\n");
        return 2;
    }
    std::ifstream in(scriptFile);
    if (!in) {
        std::fprintf(stderr, "drive: cannot read %s\n", scriptFile.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto steps = parseScript(text.str(), &error);
    if (!error.empty()) {
        std::fprintf(stderr, "drive: %s\n", error.c_str());
        return 2;
    }
    if (out.empty()) {
        out = engine::FileUtils::shared().writablePath() + "/shots";
        engine::keepDataFolder();
    }
    if (!engine::FileUtils::makeDirectories(out)) {
        std::fprintf(stderr, "drive: cannot make %s\n", out.c_str());
        return 2;
    }

    // Real servers when the settings name an account service; otherwise the sandbox.
    std::unique_ptr<Sandbox> sandbox;
    if (!engine::Settings::shared().isGiven("account.url")) {
        sandbox = std::make_unique<Sandbox>();
        if (!sandbox->start()) {
            std::fprintf(stderr, "drive: %s\n", sandbox->error().c_str());
            return 1;
        }
        sandbox->use();
    }

    HeadlessApp app(HeadlessApp::Options{.fixedClock = false, .launch = true});
    if (!app.ok()) {
        std::fprintf(stderr, "drive: %s\n", app.error().c_str());
        return 1;
    }
    app.probe().settle();
    for (const auto& step : steps) {
        auto outcome = runStep(app, step, out, sandbox.get());
        if (outcome.ok) continue;
        std::string picture = out + "/failed-line-" + std::to_string(step.line) + ".png";
        bool saved = app.savePNG(picture);
        std::fprintf(stderr, "drive: line %d failed: %s\n  %s\n%s", step.line, step.source.c_str(), outcome.why.c_str(),
                     app.report().c_str());
        std::fprintf(stderr, "picture: %s\n", saved ? picture.c_str() : "(could not be written)");
        return 1;
    }
    std::printf("drive: %zu steps held\n", steps.size());
    return 0;
}

}  // namespace hosts
