// The engine as screens lean on it: touch order, the input method's Enter, the slide's length,
// an idle frame loop, a still frame that draws nothing, a nine-slice picture drawn whole as in
// pieces, fonts for the names screens use, and the HTTP client's success flag.

#include <gtest/gtest.h>

#include <httplib.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "EngineFixture.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Transition.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Startup.h"

namespace {

using Engine = EngineFixture;

// A handler that records the order it was asked in.
class Recorder : public engine::Make<Recorder, engine::Object>, public engine::TouchTarget {
public:
    // The log is only pointed to, so it must outlive the recorder. Recorders that share one log
    // turn their separate calls into one sequence that a test can compare whole.
    bool init(std::string name, bool takes, std::vector<std::string>* log) {
        name_ = std::move(name);
        takes_ = takes;
        log_ = log;
        return true;
    }
    // The name is logged before the answer is given, so a handler that refuses the touch still
    // shows that it was asked.
    bool onTouchBegan(engine::Touch&) override {
        log_->push_back(name_);
        return takes_;
    }
    // Logged with a suffix, so that a refused touch can be told from a taken one: "a" refuses and
    // must leave no "a ended" behind.
    void onTouchEnded(engine::Touch&) override { log_->push_back(name_ + " ended"); }

private:
    std::string name_;
    bool takes_ = false;
    std::vector<std::string>* log_ = nullptr;
};

// The handlers are registered in another order than they are expected to be asked in, so the log
// can only match if priority and lateness decide. Here a (-10) is asked first and refuses, then b
// before c at 0. The two cases differ only in whether b swallows, which decides if c appears at
// all.
TEST_F(Engine, TouchesGoByRisingPriorityLaterFirstAndASwallowerHidesThem) {
    struct Case {
        const char* what;
        bool bSwallows;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"b takes and swallows: c never sees it", true, {"a", "b", "b ended"}},
        {"b takes without swallowing: c is asked too", false, {"a", "b", "c", "b ended", "c ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& d = engine::TouchDispatcher::shared();
        // The dispatcher is shared by the whole process, so registrations left from elsewhere
        // would be asked too and take the touch.
        d.clear();
        // Declared before the recorders, and so destroyed after them, because they keep a pointer
        // to it.
        std::vector<std::string> log;
        engine::Ref<Recorder> a = Recorder::create("a", false, &log);
        engine::Ref<Recorder> b = Recorder::create("b", true, &log);
        engine::Ref<Recorder> c2 = Recorder::create("c", true, &log);
        engine::Ref<Recorder> later = Recorder::create("later", true, &log);
        d.add(c2.get(), 0, true);
        d.add(b.get(), 0, c.bSwallows);  // same priority, registered later: asked before c
        d.add(a.get(), -10, false);  // lower number: asked first
        d.add(later.get(), 5, true);
        later = nullptr;  // its end ends its registration
        d.touchBegan(1, engine::Vec2(10, 10));
        d.touchEnded(1, engine::Vec2(10, 10));
        EXPECT_EQ(log, c.asked);
    }
    engine::TouchDispatcher::shared().clear();
}

// The field's text and its attachment are checked after each stage: composing, committing, and a
// frame later. An Enter may end the input only in the last one.
TEST_F(Engine, EnterInsideACompositionStaysWithTheInputMethod) {
    auto* scene = engine::Director::shared().runningScene();
    auto* field = engine::TextField::create("道号", "Arial", 30);
    scene->addChild(field);
    // Without the attachment the calls on the shared input below would have no field to act on,
    // and the empty text would prove nothing.
    ASSERT_TRUE(field->attachWithIME());
    auto& input = engine::TextInput::shared();

    input.compose("qing");
    input.enter();  // picks a candidate
    input.backspace();  // edits the composition, not the text
    EXPECT_EQ(field->string(), "");
    EXPECT_TRUE(field->isAttached());

    // No frame runs between the commit and the Enter, which is what makes the two count as one key
    // press. A frame added here would turn this into the later Enter tested below.
    input.commit("青");
    input.enter();  // the same key press that committed
    EXPECT_EQ(field->string(), "青");
    EXPECT_TRUE(field->isAttached());

    runtime.frames(1);
    input.enter();  // a later Enter ends the input
    EXPECT_EQ(field->string(), "青");
    EXPECT_FALSE(field->isAttached());
}

TEST_F(Engine, ASlideLastsThreeTenthsAndThenTheLoopIsIdle) {
    auto& d = engine::Director::shared();
    // Lets the fixture's first scene settle, so that a busy loop further down can only come from
    // the slide or the move.
    runtime.frames(2);
    EXPECT_FALSE(runtime.isBusy()) << "nothing moves: the loop may sleep";

    auto* next = engine::Scene::create();
    d.replaceScene(engine::SlideTransition::create(engine::kSlideSeconds, next, engine::SlideFrom::Right));
    // A frame of no length starts the slide without using up any of its time, so the steps that
    // follow add up from zero.
    runtime.frame(0);
    EXPECT_TRUE(d.isInTransition());
    // The steps bracket the length: at 0.28 the slide must still run, and at 0.28 + 0.03 = 0.31 it
    // must be over.
    runtime.frame(0.28);
    EXPECT_TRUE(d.isInTransition());
    EXPECT_TRUE(runtime.isBusy());
    runtime.frame(0.03);
    runtime.frame(0);
    EXPECT_FALSE(d.isInTransition());
    EXPECT_EQ(d.runningScene(), next);

    auto* dot = engine::Node::create();
    next->addChild(dot);
    dot->runAction(engine::MoveBy::create(0.5f, engine::Vec2(100, 0)));
    EXPECT_TRUE(runtime.isBusy());
    // The step is longer than the action on purpose: 0.6 of a 0.5 second move by 100 must stop at
    // exactly 100, not run on to 120.
    runtime.frame(0.6);
    runtime.frame(0);
    EXPECT_FLOAT_EQ(dot->position().x, 100);
    EXPECT_FALSE(runtime.isBusy());
}

TEST_F(Engine, AStillFrameDrawsNothingAndEachChangeDrawsOnce) {
    auto* scene = engine::Scene::create();
    auto* dot = engine::ColorLayer::create(engine::Color4(200, 30, 30, 255), 40, 40);
    auto* text = engine::Label::create("云溪", "Arial", 30);
    scene->addChild(dot);
    scene->addChild(text);
    engine::Director::shared().replaceScene(scene);
    runtime.frames(2);
    // The count is taken after the new scene has been drawn, so the five frames that follow have
    // no reason to raise it.
    const auto drawn = runtime.drawnFrameCount();
    runtime.frames(5);
    EXPECT_EQ(runtime.drawnFrameCount(), drawn) << "nothing changed";

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool draws;
    };
    // The order matters, since each change works on what the ones before it left. "The same place
    // again" repeats the move just made, and the colour has to come before the dot leaves the
    // scene.
    const Change changes[] = {
        {"a move", [&] { dot->setPosition(engine::Vec2(100, 100)); }, true},
        {"the same place again", [&] { dot->setPosition(engine::Vec2(100, 100)); }, false},
        {"a new text", [&] { text->setString("云溪门"); }, true},
        {"the same text", [&] { text->setString("云溪门"); }, false},
        {"a colour", [&] { dot->setColor(engine::Color3(0, 0, 255)); }, true},
        {"hidden", [&] { text->setVisible(false); }, true},
        {"a child gone", [&] { dot->removeFromParent(); }, true},
        {"a tag", [&] { text->setTag(3); }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const auto before = runtime.drawnFrameCount();
        c.apply();
        // Three frames for one change: the first may draw and the other two must not, so a change
        // that keeps the scene redrawing fails with 3 instead of 1.
        runtime.frames(3);
        EXPECT_EQ(runtime.drawnFrameCount() - before, c.draws ? 1u : 0u);
    }
}

// A picture with four coloured corners, edges and a half-transparent middle, stretched by nine
// slices: drawn once into one picture and then from it, it shows what its nine pieces show.
TEST_F(Engine, ANineSlicePictureLooksTheSameWholeAsInPieces) {
    const auto file = std::filesystem::temp_directory_path() / ("nine-" + std::to_string(::getpid()) + ".bmp");
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                // Each third of the picture gets its own colour, so a slice put in the wrong place
                // shows. The pixel (15, 15) has column 1 and row 1, which gives red 150, green 150
                // and alpha 128.
                const int col = x < 10 ? 0 : x < 20 ? 1 : 2, row = y < 10 ? 0 : y < 20 ? 1 : 2;
                const Uint8 a = col == 1 && row == 1 ? 128 : 255;
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, static_cast<Uint8>(60 + col * 90), static_cast<Uint8>(60 + row * 90), 40, a);
            }
        ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0);
        SDL_FreeSurface(s);
    }
    // Builds a fresh scene each time and hands back the frame as a surface that the caller frees.
    auto picture = [&](bool whole) {
        auto* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create(engine::Color4(250, 250, 250, 255)));
        auto* nine =
            engine::NineSliceSprite::create(file.string(), engine::Rect(10, 10, 10, 10), engine::Size(300, 160));
        nine->setPosition(engine::Vec2(360, 640));
        // A turn by a whole circle is drawn in pieces: only an unturned one is drawn whole.
        if (!whole) nine->setRotation(360);
        scene->addChild(nine);
        engine::Director::shared().replaceScene(scene);
        runtime.frames(2);
        return lastFrame();
    };
    SDL_Surface* whole = picture(true);
    SDL_Surface* pieces = picture(false);
    ASSERT_TRUE(whole && pieces);
    int worst = 0, differing = 0;
    // The box the sprite covers: 300 × 160 around (360, 640) is x 210 to 510 and y 560 to 720. The
    // centre lies halfway up the 1280 high frame, so it is 640 whether y counts up or down.
    for (int y = 560; y < 720; ++y)
        for (int x = 210; x < 510; ++x) {
            const Uint32 a = static_cast<Uint32*>(whole->pixels)[y * (whole->pitch / 4) + x];
            const Uint32 b = static_cast<Uint32*>(pieces->pixels)[y * (pieces->pitch / 4) + x];
            int d = 0;
            // The shifts pick blue, green and red, and the largest of the three differences stands
            // for the pixel.
            for (int shift : {0, 8, 16})
                d = std::max(d,
                             std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
            worst = std::max(worst, d);
            // Differences up to 8 pass as rounding. The limit below is 2 × (300 + 160) = 920
            // pixels out of 48000.
            differing += d > 8;
        }
    // Rounding at the slices' edges may differ by a line of pixels, not the picture.
    EXPECT_LT(differing, 2 * (300 + 160)) << "worst channel difference " << worst;
    // Red 150 at half strength over 250 gives 200. Blended a second time it would be near 175,
    // well outside the tolerance of 12.
    const Uint32 middle = static_cast<Uint32*>(whole->pixels)[640 * (whole->pitch / 4) + 360];
    EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), (150 + 250) / 2, 12)
        << "the half-transparent middle is blended once";
    SDL_FreeSurface(whole);
    SDL_FreeSurface(pieces);
    std::filesystem::remove(file);
}

TEST_F(Engine, TheFontNamesScreensUseFindAFaceWithChineseGlyphs) {
    for (const char* name : {"Arial", "Arial-BoldMT", "Thonburi"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine::Fonts::shared().fileFor(name).first.empty());
        EXPECT_NE(engine::Fonts::shared().face(name, 30), nullptr);
        // More than 60 for three characters means more than 20 each at size 30.
        EXPECT_GT(engine::measureText("云溪门", name, 30), 60);
    }
    auto lines = engine::wrapText("云溪门掌门弟子今日完成了所有的日常任务", "Arial", 30, 200);
    EXPECT_GT(lines.size(), 1u);
    // The half unit above 200 leaves room for rounding in the measured widths.
    for (auto& l : lines) EXPECT_LE(engine::measureText(l, "Arial", 30), 200.5f) << l;

    // A full stop that would start a line takes the character before it along.
    const float fourWide = engine::measureText("一二三四", "Arial", 30) + 1;
    // Four characters fit, so a plain break would put the full stop first on line two. Moving 四
    // down with it leaves three characters above and "四。五" below.
    EXPECT_EQ(engine::wrapText("一二三四。五", "Arial", 30, fourWide), (std::vector<std::string>{"一二三", "四。五"}));
    EXPECT_EQ(engine::wrapText("一二三四，", "Arial", 30, fourWide), (std::vector<std::string>{"一二三", "四，"}));
    // A single character too narrow a line for anything more keeps the mark to itself.
    const float oneWide = engine::measureText("一", "Arial", 30) + 1;
    // Taking 一 along here would leave the first line empty, so the mark has to start a line after
    // all.
    EXPECT_EQ(engine::wrapText("一。", "Arial", 30, oneWide), (std::vector<std::string>{"一", "。"}));
}

// A run that cannot make its own folder stops instead of writing into the player's data, and a
// folder of its own leaves nothing behind.
TEST(ScratchFolders, AreRemovedAtTheEndUnlessKeptAndAFailureStopsTheStart) {
    // Declared outside the block, because the paths are checked after the folder objects have
    // ended.
    std::filesystem::path made, kept;
    {
        engine::ScratchFolder folder("scratch-test");
        ASSERT_FALSE(folder.path().empty()) << folder.error();
        made = folder.path();
        // Puts something in the folder, so that its removal has to take the contents along. The
        // temporary stream closes the file at the end of this statement.
        std::ofstream(made / "file") << "x";
        // Made with the same name while the first still exists: the two must not share a folder.
        engine::ScratchFolder other("scratch-test");
        kept = other.path();
        EXPECT_NE(kept, made);
        other.keep();
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_TRUE(std::filesystem::exists(kept));
    std::filesystem::remove_all(kept);

    const char* old = std::getenv("TMPDIR");
    // Copied before the variable is changed, since the pointer from getenv may not survive a
    // setenv.
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/proc", 1);  // exists, but no folder can be made there
    engine::ScratchFolder refused("scratch-test");
    EXPECT_TRUE(refused.path().empty());
    EXPECT_NE(refused.error().find("/proc"), std::string::npos);
    static char name[] = "scratch-test";
    char* argv[] = {name, nullptr};
    const auto start = engine::prepareProcess(1, argv, true);
    // Restored before the next ASSERT, which would leave the test on failure with TMPDIR still
    // pointing at /proc for whatever runs later. A variable that was not set is unset again, not
    // left empty.
    old ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
    ASSERT_EQ(start.errors.size(), 1u);
    EXPECT_NE(start.errors[0].find("cannot make a folder"), std::string::npos);
}

TEST(Http, SuccessMeansATransferThatEndedWith200) {
    httplib::Server server;
    server.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("fine", "text/plain"); });
    server.Get("/gone", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    std::string form;
    server.Post("/form", [&](const httplib::Request& q, httplib::Response& r) {
        form = q.body + " " + q.get_header_value("Content-Type");
        r.set_content("posted", "text/plain");
    });
    // The system picks a free port, so parallel runs do not collide, and it is bound before the
    // serving thread starts because the addresses below need its number.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    struct Case {
        std::string url;
        engine::HttpRequest::Method method;
        bool succeeded;
        long status;
        std::string body;
    };
    // The last two never get an HTTP answer, one for a port where nothing is expected to listen
    // and one for a scheme that is not HTTP, so their status stays 0.
    const Case cases[] = {
        {base + "/ok", engine::HttpRequest::Method::Get, true, 200, "fine"},
        {base + "/gone", engine::HttpRequest::Method::Get, false, 404, ""},
        {base + "/form", engine::HttpRequest::Method::Post, true, 200, "posted"},
        {"http://127.0.0.1:1/refused", engine::HttpRequest::Method::Get, false, 0, ""},
        {"file:///etc/passwd", engine::HttpRequest::Method::Get, false, 0, ""},
    };
    auto& client = engine::HttpClient::shared();
    EXPECT_EQ(client.connectTimeout(), 30);
    EXPECT_EQ(client.readTimeout(), 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto* request = engine::HttpRequest::create();
        request->url = c.url;
        request->method = c.method;
        request->body = "a=1&b=%E4%BA%91";
        request->tag = "t";
        std::optional<engine::HttpResponse> got;
        const auto caller = std::this_thread::get_id();
        // The completion writes to locals by reference, so the loop below has to wait for it
        // before they go out of scope.
        client.send(request, [&](const engine::HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), caller) << "completions come on the main thread";
            EXPECT_EQ(r.request->tag, "t");
            got = r;
        });
        // Waits up to 500 × 10 ms = 5 seconds. The drain has to happen on this thread, as it is
        // what runs the completion; sleeping alone would never fill the result.
        for (int i = 0; i < 500 && !got; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine::MainQueue::shared().drain();
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(got->succeeded, c.succeeded);
        EXPECT_EQ(got->status, c.status);
        if (c.succeeded) {
            EXPECT_EQ(got->body, c.body);
        }
    }
    // The body must arrive byte for byte, with its percent escapes neither decoded nor escaped
    // again, and marked as a form.
    EXPECT_EQ(form, "a=1&b=%E4%BA%91 application/x-www-form-urlencoded");
    // Stopping makes the listening call return, so the join can finish. A thread still joinable at
    // its destruction would end the process.
    server.stop();
    serving.join();
    // This test has no fixture and so no runtime running frames; it empties the shared pool
    // itself.
    engine::ReleasePool::shared().drain();
}

}  // namespace
