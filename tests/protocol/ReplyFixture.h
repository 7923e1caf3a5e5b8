#pragma once
// What the reply processors' tests share: replies built in place, dispatch by action name,
// and a record of what the player is shown and which notifications go out, in order.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "../link/TestTemplates.h"
#include "GameHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/ScratchFolder.h"
#include "link/PINetwork.h"
#include "link/ProtocolTemplate.h"
#include "messages/Catalogue.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/ProtocalHandler.h"
#include "scene/stack/BasicScene.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"

namespace replytest {

using engine::Dictionary;
using Value = std::variant<long long, std::string>;

/// A decoded reply: integers in int boxes (one-byte codes in unsigned-char boxes, as the
/// decoder makes them), texts in text boxes.
inline engine::Ref<Dictionary> reply(std::initializer_list<std::pair<const char*, Value>> fields) {
    engine::Ref<Dictionary> d(Dictionary::create());
    for (const auto& [name, value] : fields) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            d->set(name, engine::box(*text));
        } else {
            const long long n = std::get<long long>(value);
            const std::string_view key(name);
            if (key == "result" || key == "notify_type" || key == "state" || key == "type" || key == "is_lucky")
                d->set(name, engine::CocoData<unsigned char>::create(static_cast<unsigned char>(n)));
            else if (n > 0x7FFFFFFF || n < -0x7FFFFFFF)
                d->set(name, engine::CocoData<unsigned long long>::create(static_cast<unsigned long long>(n)));
            else d->set(name, engine::boxInt(static_cast<int>(n)));
        }
    }
    return d;
}

/// A reply of fields in any order, built as `reply` builds them (for tables of cases).
using Fields = std::vector<std::pair<const char*, Value>>;
inline engine::Ref<Dictionary> reply(const Fields& fields) {
    engine::Ref<Dictionary> d(Dictionary::create());
    for (const auto& [k, v] : fields) {
        engine::Ref<Dictionary> one = reply({{k, v}});
        d->set(k, one->get(k));
    }
    return d;
}

/// What a reply caused, in order: "show <text>", "post <name>" (see `Recorder`).
using Events = std::vector<std::string>;

/// One reply of an action and what it must cause. A feature keeps the cases of its own
/// actions' result codes beside its own tests and runs them with `ReplyTest::expectResults`.
struct ResultCase {
    const char* action;
    Fields fields;
    Events expected;
};

/// A list field: a dictionary keyed "0", "1", ... of the elements.
inline Dictionary* listOf(std::initializer_list<engine::Ref<Dictionary>> elements) {
    Dictionary* list = Dictionary::create();
    int i = 0;
    for (const auto& e : elements) list->set(std::to_string(i++), e.get());
    return list;
}

inline const messages::Action* actionNamed(int moduleId, std::string_view name) {
    for (const auto& a : messages::actions()) {
        if (a.moduleId == moduleId && (a.actionName == name || a.requestName == name)) return &a;
    }
    return nullptr;
}

/// Hands a reply to the dispatcher through the game link, which matches it with the oldest
/// unanswered request of its action (`sent`).
inline void dispatch(int moduleId, std::string_view action, Dictionary* r) {
    const messages::Action* a = actionNamed(moduleId, action);
    ASSERT_NE(a, nullptr) << action;
    PINetwork::getInstance()->deliver(static_cast<unsigned>(moduleId), static_cast<unsigned>(a->actionId), *r);
}
/// Notes a request of the action as handed to its connection; its number.
inline std::uint64_t sent(int moduleId, std::string_view action) {
    const messages::Action* a = actionNamed(moduleId, action);
    EXPECT_NE(a, nullptr) << action;
    if (!a) return 0;
    return PINetwork::getInstance()
        ->noteSent(static_cast<unsigned>(moduleId), static_cast<unsigned>(a->actionId))
        .serial;
}
inline void mobile(std::string_view action, Dictionary* r) { dispatch(100, action, r); }
inline void cross(std::string_view action, Dictionary* r) { dispatch(200, action, r); }

/// Records, in order, "show <text>" for each message shown and "post <name>" for each
/// notification observed ("post <name> -" without an object, "post <name> *" with an object
/// other than the reply being dispatched).
class Recorder {
public:
    std::vector<std::string> events;
    Dictionary* current = nullptr;  // the reply being dispatched
    std::vector<engine::Ref<engine::Object>> payloads;

    Recorder() {
        auto& centre = engine::NotificationCenter::shared();
        centre.observe(target_, "showMessage",
                       [this](engine::Object* o) { events.push_back("show " + engine::textOf(o)); });
        for (const auto* t : Module_Mobile::resultTables()) watchTable(*t);
        for (const auto* t : Module_St_mobile::resultTables()) watchTable(*t);
        for (const char* name : kOthers) watch(name);
    }
    void watch(const std::string& name) {
        if (engine::NotificationCenter::shared().isObserving(target_, name)) return;
        engine::NotificationCenter::shared().observe(target_, name, [this, name](engine::Object* o) {
            payloads.emplace_back(o);
            events.push_back("post " + name + (o == nullptr ? " -" : o == current ? "" : " *"));
        });
    }
    /// Dispatches a reply and returns what it caused.
    std::vector<std::string> run(int moduleId, std::string_view action, Dictionary* r) {
        events.clear();
        payloads.clear();
        current = r;
        dispatch(moduleId, action, r);
        current = nullptr;
        return events;
    }
    engine::Object* lastPayload() const { return payloads.empty() ? nullptr : payloads.back().get(); }

private:
    void watchTable(const replies::ResultTable& t) {
        for (const auto& o : t.outcomes)
            for (const auto& s : o.steps)
                if (s.kind == replies::Step::Kind::Post || s.kind == replies::Step::Kind::PostNothing) watch(s.name);
    }
    static constexpr const char* kOthers[] = {
        "missionResult",
        "hyposthenia",
        "heroMissionStop",
        "missionResultData",
        "missionHeroEnd",
        "super_deploy_faile",
        "getHashCode",
        "accountOtherLogin",
        "userInnfo",
        "serviceUpTime",
        "upUserIngot",
        "up_power",
        "upItemNum",
        "upUserConis",
        "get_player_addition_status",
        "player_hero_mission_practise_lock",
        "peach_info",
        "get_xun_xian_ling_number",
        "itemList",
        "emailUp",
        "nothing_tip",
        "new_action_success",
        "new_action_fail",
        "get_player_camp_salary",
        "get_day_stone",
        "player_get_xian_ling_gift",
        "feed_pet_animal",
        "jishengSuccsee",
        "getpeach_infoSuccess",
        "harvest",
        "get_moral_award",
        "st_login",
        "showMessageWithTitel",
        "stss_challenge",
        "get_stss_rank_award",
        "get_st_practice_rooms",
        "all_pet_list",
        "lucky_shop_item_list",
        "get_st_take_bible_info",
        "get_sttb_recent_rob_player",
        "roll_cake_state",
        "seal_satan_award_notify",
        "get_player_st_union_info",
        "get_st_union_shop_info",
        "fetchInfo",
    };
    engine::Ref<Dictionary> target_{Dictionary::create()};
};

/// A fresh user model and login state for each case, the store in a folder of its own.
class ReplyTest : public ::testing::Test {
protected:
    static std::filesystem::path storeFolder() {
        static const engine::ScratchFolder folder("reply-tests");
        return folder.path();
    }
    static void SetUpTestSuite() {
        DataBaseManager::configure(StoreOptions{.directory = storeFolder(), .useKeyring = false});
    }
    void SetUp() override {
        engine::Clock::shared().useFixed();
        Module_Mobile::getInstance()->addProcessors();
        Module_St_mobile::getInstance()->addProcessors();
        Module_Mobile::loginfailTimes = 0;
        PINetwork::getInstance()->_purgeRelease();  // no request of an earlier case is unanswered
        UserinfoModel* m = user();
        m->resetGameState();
        m->setplayer_id(0);
        m->setst_player_id(0);
        m->setserver_time(0);
        m->setlocal_time(0);
        m->setWillSpendIngot(0);
        m->setGiftDataMesseg(nullptr);
        m->setplayer_moral_info(nullptr);
        m->setFunction_list(nullptr);
        SceneControl::getInstance()->setCurrentScene(nullptr);
        replies::sceneOnScreen() = []() -> ReplyScene* { return SceneControl::getInstance()->getCurrentScene(); };
    }
    void TearDown() override { engine::ReleasePool::shared().drain(); }

    static UserinfoModel* user() { return UserinfoModel::getInstanceModel(); }
    std::vector<std::string> mobileRun(std::string_view action, Dictionary* r) { return rec.run(100, action, r); }
    std::vector<std::string> crossRun(std::string_view action, Dictionary* r) { return rec.run(200, action, r); }
    /// Dispatches each case's reply to the module (100 the game server, 200 the cross-server
    /// host), `before` run ahead of each, and checks what it caused.
    void expectResults(int moduleId, std::span<const ResultCase> cases, const std::function<void()>& before = {}) {
        for (const ResultCase& c : cases) {
            if (before) before();
            engine::Ref<Dictionary> r = reply(c.fields);
            EXPECT_EQ(rec.run(moduleId, c.action, r), c.expected)
                << c.action << " " << (c.fields.empty() ? -1 : r->number("result"));
        }
    }

    Recorder rec;
};

/// Runs frames until `done` holds, for up to five seconds.
using linktest::pumpUntil;

/// The same with the main link up to a sandbox game host, so that the requests processors
/// send arrive somewhere; the host answers only what `dataFiles` holds.
class LinkedReplyTest : public ReplyTest {
protected:
    explicit LinkedReplyTest(std::vector<std::string> dataFiles = {}) : game_(options(std::move(dataFiles))) {}
    static sandbox::GameHost::Options options(std::vector<std::string> dataFiles) {
        sandbox::GameHost::Options o;
        o.dataFiles = std::move(dataFiles);
        return o;
    }
    void SetUp() override {
        ReplyTest::SetUp();
        ASSERT_TRUE(game_.start());
        auto& s = link()->services();
        s = {};
        s.serverVersion = [] { return std::string("2016010101"); };
        s.chosenServer = [this] {
            return R"({"api_server": "127.0.0.1", "api_port": ")" + std::to_string(game_.port()) +
                   R"(", "player_name": "qingyun", "hash_code": "h4sh", "time": "1767225600", "version": "2016010101"})";
        };
        s.playerLevel = [] { return 120; };
    }
    void TearDown() override {
        link()->_purgeRelease();
        link()->services() = {};
        game_.stop();
        ReplyTest::TearDown();
    }
    void connect() {
        link()->connectToHost();
        ASSERT_TRUE(link()->getSocket()->getIsConnect());
    }
    /// Waits until the host has seen `n` requests of an action.
    bool received(std::string_view action, std::size_t n = 1) {
        return pumpUntil([&] { return game_.count(action) >= n; });
    }
    static PINetwork* link() { return PINetwork::getInstance(); }

    sandbox::GameHost game_;
};

}  // namespace replytest
