// The engine as screens lean on it: touch order, the input method's Enter, the slide's length,
// an idle frame loop, fonts for the names screens use, and the HTTP client's success flag.

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Transition.h"
#include "engine/platform/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace {

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.ok()) << runtime.error();
        engine::Director::shared().setDesignResolution(engine::Size(720, 1280));
        engine::Director::shared().runWithScene(engine::Scene::create());
        runtime.frames(1);
    }
    engine::Runtime runtime{engine::RuntimeOptions{}};
};

// A handler that records the order it was asked in.
class Recorder : public engine::Make<Recorder, engine::Object>, public engine::TouchTarget {
public:
    bool init(std::string name, bool takes, std::vector<std::string>* log) {
        name_ = std::move(name);
        takes_ = takes;
        log_ = log;
        return true;
    }
    bool onTouchBegan(engine::Touch&) override {
        log_->push_back(name_);
        return takes_;
    }
    void onTouchEnded(engine::Touch&) override { log_->push_back(name_ + " ended"); }

private:
    std::string name_;
    bool takes_ = false;
    std::vector<std::string>* log_ = nullptr;
};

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
        d.clear();
        std::vector<std::string> log;
        engine::Ref<Recorder> a = Recorder::create("a", false, &log);
        engine::Ref<Recorder> b = Recorder::create("b", true, &log);
        engine::Ref<Recorder> c2 = Recorder::create("c", true, &log);
        engine::Ref<Recorder> later = Recorder::create("later", true, &log);
        d.add(c2.get(), 0, true);
        d.add(b.get(), 0, c.bSwallows);  // same priority, registered later: asked before c
        d.add(a.get(), -10, false);       // lower number: asked first
        d.add(later.get(), 5, true);
        later = nullptr;                  // its end ends its registration
        d.touchBegan(1, engine::Vec2(10, 10));
        d.touchEnded(1, engine::Vec2(10, 10));
        EXPECT_EQ(log, c.asked);
    }
    engine::TouchDispatcher::shared().clear();
}

TEST_F(Engine, EnterInsideACompositionStaysWithTheInputMethod) {
    auto* scene = engine::Director::shared().runningScene();
    auto* field = engine::TextField::create("道号", "Arial", 30);
    scene->addChild(field);
    ASSERT_TRUE(field->attachWithIME());
    auto& input = engine::TextInput::shared();

    input.compose("qing");
    input.enter();  // picks a candidate
    input.backspace();  // edits the composition, not the text
    EXPECT_EQ(field->string(), "");
    EXPECT_TRUE(field->isAttached());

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
    runtime.frames(2);
    EXPECT_FALSE(runtime.isBusy()) << "nothing moves: the loop may sleep";

    auto* next = engine::Scene::create();
    d.replaceScene(engine::SlideTransition::create(engine::kSlideSeconds, next, engine::SlideFrom::Right));
    runtime.frame(0);
    EXPECT_TRUE(d.isInTransition());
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
    runtime.frame(0.6);
    runtime.frame(0);
    EXPECT_FLOAT_EQ(dot->position().x, 100);
    EXPECT_FALSE(runtime.isBusy());
}

TEST_F(Engine, TheFontNamesScreensUseFindAFaceWithChineseGlyphs) {
    for (const char* name : {"Arial", "Arial-BoldMT", "Thonburi"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine::Fonts::shared().fileFor(name).first.empty());
        EXPECT_NE(engine::Fonts::shared().face(name, 30), nullptr);
        EXPECT_GT(engine::measureText("云溪门", name, 30), 60);
    }
    auto lines = engine::wrapText("云溪门掌门弟子今日完成了所有的日常任务", "Arial", 30, 200);
    EXPECT_GT(lines.size(), 1u);
    for (auto& l : lines) EXPECT_LE(engine::measureText(l, "Arial", 30), 200.5f) << l;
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
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    struct Case { std::string url; engine::HttpRequest::Method method; bool succeeded; long status; std::string body; };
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
        client.send(request, [&](const engine::HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), caller) << "completions come on the main thread";
            EXPECT_EQ(r.request->tag, "t");
            got = r;
        });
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
    EXPECT_EQ(form, "a=1&b=%E4%BA%91 application/x-www-form-urlencoded");
    server.stop();
    serving.join();
    engine::ReleasePool::shared().drain();
}

}  // namespace
