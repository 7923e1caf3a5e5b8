// The resident memory of the companion on the home hub after a login, reached as a player
// gets there (past the first-run guide, logged in, a server chosen), and its growth over
// 1,000 pushes and pops of a page on top of the hub against the first 10, and over 1,000 more,
// each pop followed by the frames the links take to send what the hub asked. The sandbox
// servers run in this process; their share is measured before the companion starts, and what
// they record of the requests they receive is dropped as the pages come and go.

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/graphics/Director.h"
#include "engine/runtime/Startup.h"
#include "hosts/headless/HeadlessApp.h"
#include "hosts/headless/Sandbox.h"
#include "hosts/headless/Script.h"
#include "link/CCSocket.h"
#include "link/PINetwork.h"
#include "scene/bases/DidNotRealizeScene.h"
#include "scene/stack/SceneControl.h"

namespace {

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The bytes the heap has handed out and not had back (what the resident size holds besides
// the code, the stacks and the blocks the heap keeps for reuse).
long heapKilobytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

// As a player gets there: past the first-run guide, logged in, a server chosen.
const char* kToTheHub = "reach hub\nwait 2s\n";

/// Runs frames until both links have written every request queued (a link writes at most one
/// packet a frame, and none in a frame that reads one): pages coming and going faster than
/// their requests leave would fill the send queues, which is the bench's doing, not growth.
void letTheLinksCatchUp(hosts::HeadlessApp& app) {
    PINetwork* network = PINetwork::getInstance();
    for (int i = 0; i < 500; ++i) {
        CCSocket* main = network->getSocket();
        CCSocket* cross = network->getXianjieSocket();
        if ((!main || main->queuedPackets() == 0) && (!cross || cross->queuedPackets() == 0)) return;
        app.frames(1);
    }
}

/// Pushes and pops a page `times` times; the number of pushes that showed their page. The
/// hub asks its server again each time it shows, and the sandbox servers, which run in this
/// process, keep every request they receive: they forget them every 50 pushes, so that what
/// grows is the companion's alone.
int pushAndPop(hosts::HeadlessApp& app, hosts::Sandbox& sandbox, int times) {
    auto* stack = SceneControl::getInstance();
    int shown = 0;
    for (int i = 0; i < times; ++i) {
        if (i % 50 == 0) {
            sandbox.game().clearReceived();
            sandbox.cross().clearReceived();
        }
        auto* next = DidNotRealizeScene::create();
        stack->pushSenc(next, true);
        app.frames(5);
        if (engine::Director::shared().runningScene() == next) ++shown;
        stack->popSence(true);
        app.frames(5);
        letTheLinksCatchUp(app);
    }
    return shown;
}

}  // namespace

int main(int, char** argv) {
    engine::prepareProcess(1, argv, true);
    engine::setLogToStderr(false);
    const long atStart = residentKilobytes();
    hosts::Sandbox sandbox;
    if (!sandbox.start()) {
        std::fprintf(stderr, "bench_hub: %s\n", sandbox.error().c_str());
        return 1;
    }
    sandbox.use();
    const long withSandbox = residentKilobytes();
    long onHub = 0, after10 = 0, after1010 = 0, after2010 = 0, heap10 = 0, heap1010 = 0, heap2010 = 0;
    std::int64_t objects10 = 0, objects1010 = 0;
    int shown = 0;
    {
        hosts::HeadlessApp app;
        if (!app.ok()) {
            std::fprintf(stderr, "bench_hub: %s\n", app.error().c_str());
            return 1;
        }
        app.settle();
        std::string error;
        for (const auto& step : hosts::parseScript(kToTheHub, &error)) {
            auto outcome = hosts::runStep(app, step, "/tmp");
            if (!outcome.ok) {
                std::fprintf(stderr, "bench_hub: line %d (%s): %s\n", step.line, step.source.c_str(),
                             outcome.why.c_str());
                return 1;
            }
        }
        onHub = residentKilobytes();
        engine::Director::shared().setFrameInterval(0.1);  // a slide in four frames
        shown = pushAndPop(app, sandbox, 10);
        after10 = residentKilobytes();
        heap10 = heapKilobytes();
        objects10 = engine::liveObjectCount();
        shown += pushAndPop(app, sandbox, 1000);
        after1010 = residentKilobytes();
        heap1010 = heapKilobytes();
        objects1010 = engine::liveObjectCount();
        shown += pushAndPop(app, sandbox, 1000);
        after2010 = residentKilobytes();
        heap2010 = heapKilobytes();
    }
    if (shown != 2010) std::fprintf(stderr, "bench_hub: only %d of 2,010 pushed pages showed\n", shown);
    std::printf(
        "figure: hub|%.1f MB on the hub (the process %.1f MB, less %.1f MB the in-process sandbox took at its start)\n",
        (onHub - (withSandbox - atStart)) / 1024.0, onHub / 1024.0, (withSandbox - atStart) / 1024.0);
    std::printf(
        "figure: growth|%ld kB and %lld objects after 1,000 pushes and pops on the hub, %ld kB after 1,000 more "
        "(%ld kB after 10, %ld kB after 1,010, %ld kB after 2,010); heap in use %+ld kB over the first 1,000, %+ld kB "
        "over the next\n",
        after1010 - after10, static_cast<long long>(objects1010 - objects10), after2010 - after1010, after10, after1010,
        after2010, heap1010 - heap10, heap2010 - heap1010);
    return 0;
}
