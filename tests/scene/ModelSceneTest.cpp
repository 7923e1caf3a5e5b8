// The model scene: messages, the first data load, the shared observers, the lost link and the
// silent re-login.

#include <json/json.h>

#include "SceneFixture.h"
#include "engine/controls/Touch.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/RequestData.h"
#include "records/TemplateData.h"
#include "scene/model/QAVModelScene.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

namespace {

class Loader : public engine::Make<Loader, QAVModelScene> {
public:
    int loads = 0;
    void loadSceneData() override { ++loads; }
};

/// A touch handler below everything, to see which touches get through.
class Floor : public engine::Make<Floor>, public engine::TouchTarget {
public:
    int touches = 0;
    // Returning true claims the touch, so the counter rises once for a tap that gets this far.
    bool onTouchBegan(engine::Touch&) override {
        ++touches;
        return true;
    }
};

class ModelScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        root = Loader::create();
        engine::Director::shared().runWithScene(root);
        settle();
        // The model outlives a test, so an account chosen by an earlier one is dropped before
        // anything can read it.
        UserinfoModel::getInstanceModel()->setAccountinfo(nullptr);
        AccountPages::shared().accountNavigation = [this] {
            auto* page = Loader::create();
            // The list holds a strong reference, so a page can still be compared after the scene
            // change. Its size tells how often the account page was opened.
            accountPages.emplace_back(page);
            return page;
        };
        AccountPages::shared().login = [this](const std::string& name) {
            loggedOutName = name;
            return Loader::create();
        };
    }
    // Unlike a bare pushSenc, this returns after the slide, when the new scene has done its first
    // load and is the one hearing the shared notifications.
    Loader* pushLoader(QAVModelScene* from) {
        auto* next = Loader::create();
        from->pushSenc(next, true);
        settle();
        return next;
    }
    MessageLayer* box(QAVModelScene* scene) { return scene->messageBox(); }

    engine::Ref<Loader> root;
    std::vector<engine::Ref<Loader>> accountPages;
    // A text no test logs out with, so a login page opened with an empty name can be told from one
    // that was never opened.
    std::string loggedOutName = "(none)";
};

TEST_F(ModelScene, ANewMessageReplacesTheOldAndRestartsItsTime) {
    Loader* scene = pushLoader(root);
    scene->showMessage("第一条");
    wait(1.0);
    scene->showMessage("第二条");
    // This is 2.4 s after the first message and 1.4 s after the second. Had the first one's 1.5 s
    // kept running, the box would have gone at 1.5 s; with the time restarted it lasts until 2.5
    // s, and the check after the next wait falls at 2.6 s.
    wait(1.4);
    ASSERT_TRUE(box(scene)->isVisible());
    EXPECT_EQ(box(scene)->message(), "第二条");
    wait(0.2);
    EXPECT_FALSE(box(scene)->isVisible()) << "gone 1.5 s after the second message";
}

TEST_F(ModelScene, TheVisibleBoxSwallowsTouchesInsideAndHidesOnOthers) {
    Loader* scene = pushLoader(root);
    engine::Ref<Floor> floor = Floor::create();
    engine::TouchDispatcher::shared().add(floor, 100, true);
    scene->showMessage("提示");
    const engine::Rect r = box(scene)->boundingBox();
    // The bounding box is in the parent's coordinates, so the parent converts the point. An offset
    // of 10 by 10 from the corner keeps it off the edge, where rounding could decide.
    const engine::Vec2 inside = box(scene)->parent()->convertToWorldSpace(r.origin + engine::Vec2(10, 10));

    auto tap = [](engine::Vec2 at) {
        engine::TouchDispatcher::shared().touchBegan(1, at);
        engine::TouchDispatcher::shared().touchEnded(1, at);
    };
    tap(inside);
    EXPECT_TRUE(box(scene)->isVisible());
    EXPECT_EQ(floor->touches, 0) << "a touch on the box stays there";
    tap(engine::Vec2(20, 20));
    EXPECT_FALSE(box(scene)->isVisible());
    EXPECT_EQ(floor->touches, 1) << "a touch elsewhere goes on";
    // The dispatcher is shared, so the handler is taken out again and cannot claim touches
    // afterwards.
    engine::TouchDispatcher::shared().remove(floor);
}

TEST_F(ModelScene, FirstLoadRunsOnceAfterTheEntrySlide) {
    auto* b = Loader::create();
    root->pushSenc(b, true);
    wait(0.1);
    EXPECT_EQ(b->loads, 0) << "not during the entry slide";
    settle();
    EXPECT_EQ(b->loads, 1);
    Loader* c = pushLoader(b);
    // Popping c uncovers b and makes it enter a second time, which must not repeat its load.
    c->popSence(true);
    settle();
    EXPECT_EQ(b->loads, 1) << "not again when uncovered";
    EXPECT_TRUE(b->getIsLoadSceneData());
}

TEST_F(ModelScene, OnlyTheSceneOnScreenShowsPostedMessages) {
    Loader* b = pushLoader(root);
    engine::post("showMessage", engine::box("来自服务器"));
    EXPECT_TRUE(box(b)->isVisible());
    EXPECT_FALSE(box(root)->isVisible()) << "a covered scene has no shared observers";
    // A covered scene gives up these five so that a notification is not handled twice, once by
    // each scene on the stack. The ingot observer is the exception, which lets covered scenes keep
    // their amounts current.
    for (const char* name : {"showMessage", "upTemplate", "getHashCode", "getHasCodeSucess", "accountOtherLogin"})
        EXPECT_FALSE(engine::NotificationCenter::shared().isObserving(root, name)) << name;
    EXPECT_TRUE(engine::NotificationCenter::shared().isObserving(root, "upUserIngot")) << "kept while covered";
}

TEST_F(ModelScene, ALostLinkEndsOnTheAccountPage) {
    Loader* b = pushLoader(root);
    // Set to true first, so the false expected below can only come from the lost link.
    UserinfoModel::getInstanceModel()->setIsInGame(true);
    Counter hides("hideWaiting");
    b->didDisonnectToHost(SOCKET_XIANJIE);
    EXPECT_EQ(box(b)->message(), LanguageManage::getInstance()->getString("DUAN_KAI_LIAN_JIE"));
    EXPECT_FALSE(UserinfoModel::getInstanceModel()->getIsInGame());
    EXPECT_EQ(hides.count(), 1u);
    ASSERT_EQ(accountPages.size(), 1u);
    settle();
    EXPECT_EQ(engine::Director::shared().runningScene(), accountPages[0].get());
    EXPECT_EQ(accountPages[0]->getParentScene(), nullptr) << "a new root";
}

// The chosen server is kept as JSON text, the way the account record stores it. The player name is
// pasted in unescaped, so it must not contain quotes or backslashes.
engine::Dictionary* accountChoosing(const std::string& playerName) {
    auto* account = engine::Dictionary::create();
    account->set("username", engine::box("tester"));
    account->set("passwd", engine::box("secret"));
    account->set("nowServer", engine::box("{\"player_name\":\"" + playerName + "\",\"server\":\"s1\"}"));
    return account;
}

TEST_F(ModelScene, ReLoginWithoutServersOrWithoutAMatchLeavesTheStoredChoice) {
    struct Case {
        const char* name;
        const char* answer;
    };
    // Each answer reports ret 0 and still offers no server for the account's player: the list is
    // empty, absent, of the wrong type, or names someone else. None of them may overwrite the
    // stored choice.
    const Case cases[] = {
        {"no servers", R"({"ret":0,"servers":[]})"},
        {"servers missing", R"({"ret":0})"},
        {"servers not a list", R"({"ret":0,"servers":"x"})"},
        {"no matching player", R"({"ret":0,"servers":[{"player_name":"someone else","server":"s2"}]})"},
    };
    for (const auto& c : cases) {
        pushLoader(root);
        engine::Ref<engine::Dictionary> account = accountChoosing("小明");
        // A copy of the text, so it stays what it was even if the record is changed by the answer.
        const std::string before = account->text("nowServer");
        UserinfoModel::getInstanceModel()->setAccountinfo(account);
        // Emptied in each round so that the size check below counts this case's page alone.
        accountPages.clear();

        Json::Value answer;
        ASSERT_TRUE(Json::Reader().parse(c.answer, answer));
        engine::Ref<RequestData> data = RequestData::create(answer);
        engine::post("getHasCodeSucess", data);

        EXPECT_EQ(account->text("nowServer"), before) << c.name;
        EXPECT_EQ(accountPages.size(), 1u) << c.name << ": back to the account page";
        settle();
        // The account page has become the root scene, so the next round must push from it. Holding
        // it in root also keeps it alive when the list is cleared.
        root = accountPages.empty() ? root : accountPages[0];
    }
}

TEST_F(ModelScene, ReLoginFailureAndLogOutWithoutAccount) {
    Loader* b = pushLoader(root);
    engine::post("getHasCodeFail");
    EXPECT_EQ(accountPages.size(), 1u) << "a refused re-login ends on the account page";
    settle();

    int stops = 0;
    auto& services = PINetwork::getInstance()->services();
    // The hook belongs to the shared network object, so it is saved here and put back straight
    // after the log-out.
    auto keep = services.clearGameData;
    services.clearGameData = [&] { ++stops; };
    accountPages[0]->logOut();
    services.clearGameData = keep;
    EXPECT_GE(stops, 1) << "the links stop also without an account record";
    // With no account record there is no name to hand over, so the login page opens with an empty
    // one.
    EXPECT_EQ(loggedOutName, "");
    (void)b;
}

/// A scene that needs one template: it reads it from the store or asks for it.
class TemplateUser : public engine::Make<TemplateUser, QAVModelScene> {
public:
    std::vector<std::string> asked, arrived;
    std::string firstId;
    // Reads at once when the template is stored under the current server and version; otherwise it
    // asks and leaves the reading to getTemplateSuccess.
    void loadSceneData() override {
        if (hasTemplateData("rollcake")) read();
        else requestTemplateData("rollcake");
    }
    // Records the name instead of fetching anything. noteTemplateAsked is still needed: it marks
    // the template as this screen's own, and arrivals that were not asked for are not passed on.
    void requestTemplateData(const std::string& name) override {
        asked.push_back(name);
        noteTemplateAsked(name);
    }
    // Reads from the store and not from the announced object, so a template has to be stored
    // before upTemplate is posted.
    void getTemplateSuccess(TemplateData* tmpl) override {
        arrived.push_back(tmpl ? tmpl->getType() : "(none)");
        read();
    }
    void read() {
        // Leaves firstId untouched when nothing matching is stored, which is how a test sees that
        // the template is missing. The JSON must be a list with at least one entry.
        if (TemplateData* t = getTemplateDataByName("rollcake")) firstId = t->getJson()[0]["id"].asString();
    }
};

// A failed ASSERT_TRUE returns from this helper only; the calling test goes on and is still marked
// as failed.
void storeTemplate(const char* type, const char* version, const char* serve, const char* json) {
    auto* record = engine::Dictionary::create();
    record->set("type", engine::box(type));
    record->set("version", engine::box(version));
    record->set("serve", engine::box(serve));
    record->set("json", JsonData::create(json));
    ASSERT_TRUE(DataBaseManager::sharedDataBaseManager()->getTemplatesTable()->addTmplate(record));
}

TEST_F(ModelScene, TemplatesAreReadUnderTheServersVersionAndTheMissingOnesAsked) {
    // The stored version is the version followed by versionext: 2015101201 and 3 give 20151012013.
    // The first record below ends in 2, and the second has the right version but belongs to s8, so
    // neither is usable.
    Json::Value server;
    ASSERT_TRUE(Json::Reader().parse(R"({"server":"s7","version":"2015101201","versionext":3})", server));
    UserinfoModel::getInstanceModel()->upNowService(server);
    storeTemplate("rollcake", "20151012012", "s7", R"([{"id":"old"}])");  // an older version
    storeTemplate("rollcake", "20151012013", "s8", R"([{"id":"other"}])");  // another server

    auto* scene = TemplateUser::create();
    root->pushSenc(scene, true);
    settle();
    EXPECT_EQ(scene->asked, std::vector<std::string>{"rollcake"}) << "missing for this server and version";
    EXPECT_TRUE(scene->firstId.empty());

    // The download is stored, then announced.
    storeTemplate("rollcake", "20151012013", "s7", R"([{"id":"1"}])");
    TemplateData* arrived = TemplateData::create();
    arrived->setType("rollcake");
    engine::post("upTemplate", arrived);
    EXPECT_EQ(scene->arrived, std::vector<std::string>{"rollcake"});
    EXPECT_EQ(scene->firstId, "1");
    EXPECT_TRUE(scene->hasTemplateData("rollcake"));
    EXPECT_FALSE(scene->hasTemplateData("fish"));
}

TEST_F(ModelScene, AScreenHearsOnlyItsOwnTemplatesAndItsWaitRunsOnce) {
    Json::Value server;
    ASSERT_TRUE(Json::Reader().parse(R"({"server":"s9","version":"2015101201","versionext":4})", server));
    UserinfoModel::getInstanceModel()->upNowService(server);
    auto* scene = TemplateUser::create();
    root->pushSenc(scene, true);
    settle();
    int runs = 0;
    // The first load has already asked for rollcake, so this adds a request for item alone, and
    // the list holds each name once.
    scene->whenTemplatesStored({"rollcake", "item"}, [&] { ++runs; });
    EXPECT_EQ(scene->asked, (std::vector<std::string>{"rollcake", "item"})) << "each missing one asked once";
    auto arrive = [](const char* type) {
        storeTemplate(type, "20151012014", "s9", R"([{"id":"1"}])");
        TemplateData* t = TemplateData::create();
        t->setType(type);
        engine::post("upTemplate", t);
    };
    // It is stored and announced like the others, but this screen never asked for it, so
    // getTemplateSuccess must not run.
    arrive("fish");  // fetched by another screen
    EXPECT_TRUE(scene->arrived.empty());
    arrive("rollcake");
    EXPECT_EQ(scene->arrived, std::vector<std::string>{"rollcake"});
    EXPECT_EQ(runs, 0) << "the item template is still missing";
    arrive("item");
    // A second arrival of the same template must find the wait already finished; the count stays
    // at 1.
    arrive("item");
    EXPECT_EQ(runs, 1);
    int stored = 0;
    // With nothing missing the action runs inside this call, before it returns, and no further
    // request is made.
    scene->whenTemplatesStored({"item"}, [&] { ++stored; });
    EXPECT_EQ(stored, 1) << "stored already: at once";
    EXPECT_EQ(scene->asked.size(), 2u);
}

TEST_F(ModelScene, TheLockGateNeedsTheFunctionTemplateAndALockAboveTheEntrys) {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    Counter shown("showMessage");
    user->setGameFunction(nullptr);
    EXPECT_FALSE(root->canUseFunctionByFunctionId(5));
    ASSERT_EQ(shown.count(), 1u);
    EXPECT_EQ(engine::textOf(shown.payloads[0]), "未获得游戏权值数据模板");

    engine::Ref<TemplateData> functions = TemplateData::create();
    Json::Value list;
    // Id 5 is listed twice to show that the first entry decides: with the second one's lock of 0,
    // a player lock of 10 would open it. The lock "x" is not a number and counts as 0.
    ASSERT_TRUE(Json::Reader().parse(R"([{"id":"5","lock":"10"},{"id":"5","lock":"0"},{"id":"7","lock":"x"}])", list));
    functions->setJson(list);
    user->setGameFunction(functions);
    struct Case {
        int id;
        int lock;
        bool open;
    };
    for (const Case c :
         {Case{5, 11, true}, Case{5, 10, false}, Case{7, 1, true}, Case{7, 0, false}, Case{9, 0, true}}) {
        user->setPlayer_function_lock(c.lock);
        EXPECT_EQ(root->canUseFunctionByFunctionId(c.id), c.open) << "id " << c.id << " lock " << c.lock;
    }
    // Still the one message from the missing template: a function refused by its lock posts none
    // here.
    EXPECT_EQ(shown.count(), 1u);
    user->setGameFunction(nullptr);
}

TEST_F(ModelScene, LogOutForgetsTheAutomaticLoginStopsTheLinksAndOpensTheLoginPage) {
    Loader* b = pushLoader(root);
    UserTable* users = DataBaseManager::sharedDataBaseManager()->getUserTable();
    engine::Ref<engine::Dictionary> account = accountChoosing("小明");
    // Stored as on, so the "0" read back later proves that logging out changed it.
    account->set("autologin", engine::box("1"));
    ASSERT_TRUE(users->addUser(account));
    UserinfoModel::getInstanceModel()->setAccountinfo(account);
    int stops = 0;
    auto& services = PINetwork::getInstance()->services();
    auto keep = services.clearGameData;
    services.clearGameData = [&] { ++stops; };
    b->logOut();
    services.clearGameData = keep;

    EXPECT_EQ(loggedOutName, "tester");
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getAccountinfo(), nullptr);
    // Fetched from the table again, because the object in hand would not show whether the change
    // reached the database.
    engine::Ref<engine::Dictionary> stored(users->getAccountByUserName("tester"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text("autologin"), "0");
    EXPECT_EQ(users->getLastLoginAccountsIsAuto(), nullptr) << "no automatic login at the next start";
    settle();
    EXPECT_EQ(SceneControl::getInstance()->getCurrentScene()->getParentScene(), nullptr) << "the login page is a root";
}

}  // namespace
