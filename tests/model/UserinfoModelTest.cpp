// The user model's operations and their notices, and the small records that carry data.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "records/TemplateData.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

using engine::Dictionary;
using engine::Ref;

namespace {

// Drives the user model against a store in a scratch folder and checks both the values it keeps
// and the notices it sends. The fixture observes five notice names and appends what it hears to
// seen_, so a test calls the model and then compares its getters with that list, which grows until
// a step clears it. The last two tests need no fixture: they check template parsing, answer
// wrappers, number boxes and row lookups.
struct Target : engine::Make<Target> {};

// One heard notice, flattened so that it can be compared after the payload is gone. A payload that
// is not a CCUInt leaves value at 0, and -1 in nowP means that no grid counts were read.
struct Notice {
    std::string name = {};
    std::int64_t value = 0;  // a CCUInt's value
    std::string text = {};  // a text box's text
    std::int64_t nowP = -1;  // for "upItemNum": the used bag grids the model held when it was told
};

class UserModel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        // The process id and test name keep the folders of parallel runs apart.
        dir_ =
            std::filesystem::temp_directory_path() / ("user-model-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        store_ = DataBaseManager::create(StoreOptions{dir_, "qav.db", false});
        user_ = UserinfoModel::create(store_.get());
        target_ = Target::create();
        for (const char* name : {"upUserIngot", "up_power", "upUserConis", "upItemNum", "showMessage"}) {
            engine::NotificationCenter::shared().observe(target_, name,
                                                         [this, n = std::string(name)](engine::Object* o) {
                                                             Notice s{n};
                                                             if (auto* u = dynamic_cast<engine::CCUInt*>(o))
                                                                 s.value = u->value;
                                                             s.text = engine::textOf(o);
                                                             // The model is asked from inside the callback, which
                                                             // catches the counts as an observer finds them at
                                                             // that moment. Reading them after the call could not
                                                             // tell whether they were set before or after the
                                                             // notice.
                                                             if (n == "upItemNum" && user_->getItemGirdsNum())
                                                                 s.nowP = user_->getItemGirdsNum()->number("nowPGrids");
                                                             seen_.push_back(s);
                                                         });
        }
        engine::ReleasePool::shared().drain();
    }
    void TearDown() override {
        target_.reset();
        // The model was made with a plain pointer to the store, so it is released first.
        user_.reset();
        store_.reset();
        engine::ReleasePool::shared().drain();
        std::filesystem::remove_all(dir_);
        engine::setLogToStderr(true);
    }

    std::filesystem::path dir_;
    Ref<DataBaseManager> store_;
    Ref<UserinfoModel> user_;
    Ref<Target> target_;
    std::vector<Notice> seen_;
};

}  // namespace

TEST_F(UserModel, IngotsAndPowerNeverGoBelowZeroAndExtraPowerIsSpentFirst) {
    // Starting power, extra power and the change, then both values expected afterwards. In the
    // first row -5 uses up the 3 extra and takes the other 2 from power, 10 to 8; in the second,
    // the extra covers all of -2 and falls from 3 to 1. A gain goes to power alone: 10 + 4 = 14
    // with the extra still 3.
    struct Case {
        std::int32_t power, extra, change;
        std::int32_t powerAfter, extraAfter;
    };
    const Case cases[] = {
        {10, 3, -5, 8, 0},       {10, 3, -2, 10, 1},
        {10, 3, +4, 14, 3},      {10, 0, -10, 0, 0},
        {2, 1, -9, 0, 0},  // would be -6: travels as an unsigned box, so it stops at 0
        {0, 0, INT32_MIN, 0, 0}, {INT32_MAX, 0, 1, INT32_MAX, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.power) + " " + std::to_string(c.extra) + " " + std::to_string(c.change));
        seen_.clear();
        user_->setPhysical(c.power);
        user_->setExtra_power(c.extra);
        user_->upPowerByChangeNum(c.change);
        EXPECT_EQ(user_->getPhysical(), c.powerAfter);
        EXPECT_EQ(user_->getExtra_power(), c.extraAfter);
        // Exactly one notice: the two setters above are silent, and the change is told once,
        // carrying the power after clamping.
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_EQ(seen_[0].name, "up_power");
        EXPECT_EQ(seen_[0].value, c.powerAfter);
    }

    seen_.clear();
    user_->setIngot(5);
    user_->upIngotByChangeNum(-8);
    EXPECT_EQ(user_->getIngot(), 0);
    user_->setIngot(100);
    // A pending spend is a negative change; clearWillSpend() applies it, 100 - 30 = 70, and zeroes
    // it.
    user_->setWillSpendIngot(-30);
    user_->clearWillSpend();
    EXPECT_EQ(user_->getIngot(), 70);
    EXPECT_EQ(user_->getWillSpendIngot(), 0);
    // This is above INT32_MAX (2147483647) but fits 32 unsigned bits, so a signed step on the way
    // would show as a wrong number.
    user_->upCoins(4000000000u);
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].value, 0);
    EXPECT_EQ(seen_[1].value, 70);
    EXPECT_EQ(seen_[2].name, "upUserConis");
    EXPECT_EQ(seen_[2].value, 4000000000);
}

TEST_F(UserModel, GridCountsAreHeldBeforeTheyAreAnnouncedAndAFullBagIsAtLeastFull) {
    EXPECT_FALSE(user_->packIsFull());  // nothing reported yet: the server decides
    user_->changItmes(1, 1);  // nor is there anything to change
    EXPECT_TRUE(seen_.empty());

    // The arguments are bag total, bag used, warehouse total and warehouse used. The change below
    // adds to the used counts: 38 + 1 = 39 and 7 - 2 = 5.
    user_->upItmeNum(40, 38, 100, 7);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].nowP, 38) << "observers of upItemNum read the new counts";
    user_->changItmes(1, -2);
    EXPECT_EQ(seen_.back().nowP, 39);
    EXPECT_EQ(user_->getItemGirdsNum()->number("nowWGrids"), 5);
    EXPECT_FALSE(user_->packIsFull());

    struct Case {
        int total, now;
        bool full;
    };
    // Full means used >= total, so 41 of 40 is full and so is 0 of 0. Counts reported as zero
    // therefore differ from counts never reported, which read as not full.
    for (const Case c : {Case{40, 39, false}, Case{40, 40, true}, Case{40, 41, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.now) + " of " + std::to_string(c.total));
        user_->upItmeNum(c.total, c.now, 0, 0);
        // upItmeNum() sends a notice of its own, so the list is cleared to leave only what
        // packIsFull() sends.
        seen_.clear();
        EXPECT_EQ(user_->packIsFull(), c.full);
        if (c.full) {
            ASSERT_EQ(seen_.size(), 1u);
            EXPECT_EQ(seen_[0].text, "背包格子已满");
        } else {
            EXPECT_TRUE(seen_.empty());
        }
    }
}

TEST_F(UserModel, BoughtGridsAreCountedUpToTheStoresSizes) {
    user_->addUnlockedGrids(1, 1);  // nothing reported yet
    EXPECT_TRUE(seen_.empty());
    user_->upItmeNum(30, 30, 53, 10);
    user_->addUnlockedGrids(1, 0);
    EXPECT_EQ(seen_.back().nowP, 30);
    EXPECT_EQ(user_->getItemGirdsNum()->number("totalPGrids"), 31);
    // The plain sums are 31 + 10 = 41 and 53 + 5 = 58; the totals must come out as the two limits.
    user_->addUnlockedGrids(10, 5);
    EXPECT_EQ(user_->getItemGirdsNum()->number("totalPGrids"), kPackGridLimit);
    EXPECT_EQ(user_->getItemGirdsNum()->number("totalWGrids"), kWarehouseGridLimit);
    EXPECT_EQ(user_->getItemGirdsNum()->number("nowWGrids"), 10) << "the used grids stay";
}

TEST_F(UserModel, ChoosingAServerMakesItCurrentAndStoresItWithTheAccount) {
    Dictionary* account = Dictionary::create();
    account->set("username", engine::box("lingxiao@yunximen.cn"));
    account->set("passwd", engine::box("fixture-pw"));
    account->set("autologin", engine::box("1"));
    account->set("json", JsonData::create("[]"));
    // The row must exist first: upNowService() puts the chosen server into this account's row,
    // which is read back below.
    ASSERT_TRUE(store_->getUserTable()->addUser(account));
    user_->setAccountinfo(account);

    Json::Value server;
    ASSERT_TRUE(json::parse(R"({"server":"s1","version":"2015101201","versionext":3,"hash_code":"h1"})", server));
    user_->upNowService(server);
    EXPECT_EQ(user_->serverVersion, "2015101201");
    EXPECT_EQ(user_->getTemplateVersion()->value, "2015101201");
    EXPECT_EQ(user_->getVersionext()->value, "3");
    EXPECT_EQ(user_->getServe()->value, "s1");
    // Version and extension are joined without a separator: "2015101201" and 3.
    EXPECT_EQ(user_->templateVersionKey(), "20151012013");

    auto* row = store_->getUserTable()->getAccountByUserName("lingxiao@yunximen.cn");
    ASSERT_NE(row, nullptr);
    Json::Value stored;
    ASSERT_TRUE(json::parse(row->text("nowServer"), stored));
    EXPECT_EQ(json::text(stored, "hash_code"), "h1");

    // Odd records: a negative extension keeps its sign; wrong types read as 0 or empty.
    ASSERT_TRUE(json::parse(R"({"server":7,"version":null,"versionext":"-2"})", server));
    user_->upNowService(server);
    EXPECT_EQ(user_->getVersionext()->value, "-2");
    EXPECT_EQ(user_->getServe()->value, "7");
    EXPECT_EQ(user_->serverVersion, "");
    user_->upNowService(Json::Value());
    EXPECT_EQ(user_->getVersionext()->value, "0");
}

// The next account must never see the last one's player: log-out, a change of server and the
// end of the game links all forget the player's values.
TEST_F(UserModel, ThePlayersValuesAreForgottenOnLogOutServerChangeAndLinkStop) {
    LanguageManage* lookup = LanguageManage::getInstance();
    // Puts non-default values where the checks below look, so that a zero or null afterwards
    // proves a reset. It is run again before each way of leaving the player.
    const auto fill = [&] {
        lookup->set_G_UserInfo(77, "凌霄子", 120);
        lookup->G_UnionLevel = 5;
        lookup->G_Ingot = 999;
        user_->setIngot(999);
        user_->setPhysical(50);
        user_->setIsInGame(true);
        user_->setAccountinfo(Dictionary::create());
        user_->setGameUserInfo(Dictionary::create());
        user_->upItmeNum(40, 1, 0, 0);
    };
    // Both the shared lookup and the model must be emptied. The grid counts go back to null, as
    // before the first report, not to zeros.
    const auto expectForgotten = [&] {
        EXPECT_EQ(lookup->get_G_UserID(), 0);
        EXPECT_EQ(lookup->get_G_UserName(), "");
        EXPECT_EQ(lookup->get_G_UserLevel(), 0);
        EXPECT_EQ(lookup->G_UnionLevel, 0);
        EXPECT_EQ(lookup->G_Ingot, 0);
        EXPECT_EQ(user_->getGameUserInfo(), nullptr);
        EXPECT_EQ(user_->getItemGirdsNum(), nullptr);
    };

    fill();
    user_->cleanData();
    expectForgotten();
    EXPECT_EQ(user_->getAccountinfo(), nullptr);

    // resetGameState() ends the game but not the login, so the account set by fill() stays,
    // whereas cleanData() dropped it.
    fill();
    user_->resetGameState();
    expectForgotten();
    EXPECT_EQ(user_->getIngot(), 0);
    EXPECT_EQ(user_->getPhysical(), 0);
    EXPECT_FALSE(user_->getIsInGame());
    EXPECT_NE(user_->getAccountinfo(), nullptr) << "the account stays logged in";

    fill();
    user_->upNowService(Json::Value(Json::objectValue));
    EXPECT_EQ(lookup->get_G_UserID(), 0);
    EXPECT_EQ(lookup->G_Ingot, 0);
}

TEST(Records, TemplatesAnswersAndUnsignedBoxes) {
    // A template filled from a stored record parses its text; a record without one, or with
    // a text that does not parse, leaves the document null.
    engine::setLogToStderr(false);
    Ref<TemplateData> t = TemplateData::create();
    std::string name = "rollcake";
    t->setType(name);
    name = "changed";
    EXPECT_EQ(t->getType(), "rollcake");
    Dictionary* record = Dictionary::create();
    record->set("json", JsonData::create(R"({"1": {"id": 1} /* comments are allowed */})"));
    // The template works on this very record: the record->set() calls below are seen by the next
    // jieXiJson() without another setData().
    t->setData(record);
    t->jieXiJson();
    EXPECT_EQ(json::number(json::member(t->getJson(), "1"), "id"), 1);
    record->set("json", JsonData::create("{broken"));
    t->jieXiJson();
    // A failed parse replaces the document read before with null, so old rows do not linger.
    EXPECT_TRUE(t->getJson().isNull());
    record->remove("json");
    t->jieXiJson();
    EXPECT_TRUE(t->getJson().isNull());

    // Two observers of one answer see it through the same wrapper.
    Json::Value answer;
    json::parse(R"({"ret":0,"servers":[1,2]})", answer);
    // Both observers must get the address of `answer` itself. The wrapper points at the caller's
    // document, which therefore has to outlive the post.
    Ref<Target> a = Target::create(), b = Target::create();
    std::vector<const Json::Value*> seen;
    for (Target* who : {a.get(), b.get()}) {
        engine::NotificationCenter::shared().observe(
            who, "loginSucess", [&](engine::Object* o) { seen.push_back(dynamic_cast<RequestData*>(o)->jsonValue); });
    }
    engine::post("loginSucess", RequestData::create(answer));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &answer);
    EXPECT_EQ(seen[1], &answer);

    // The unsigned box carries the whole 32-bit range; a negative count arrives in that form.
    EXPECT_EQ(engine::CCUInt::create(4294967295u)->value, 4294967295u);
    EXPECT_EQ(engine::CCUInt::create(static_cast<std::uint32_t>(-1))->value, 4294967295u);
    EXPECT_EQ(engine::CCUChar::create(255)->value, 255);

    // Typed readers over JSON: numbers and texts read either way, anything else as 0 or empty.
    Json::Value doc;
    json::parse(R"({"n":"42","t":7,"o":{},"a":[1],"b":true,"big":1e300})", doc);
    EXPECT_EQ(json::number(doc, "n"), 42);
    EXPECT_EQ(json::text(doc, "t"), "7");
    EXPECT_EQ(json::number(doc, "o"), 0);
    EXPECT_EQ(json::text(doc, "a"), "");
    EXPECT_EQ(json::number(doc, "missing"), 0);
    // 1e300 is a valid JSON number but too large for a built-in integer, so it reads as 0.
    EXPECT_EQ(json::number(doc, "big"), 0);
    EXPECT_EQ(json::number(Json::Value("not an object"), "n"), 0);
    Ref<Dictionary> row = Dictionary::create();
    row->set("json", JsonData::create("[1]"));
    EXPECT_EQ(row->text("json"), "[1]");
    engine::ReleasePool::shared().drain();
    engine::setLogToStderr(true);
}

TEST(Records, ATemplateRowIsFoundByIdInEitherShapeOrIsNothing) {
    Json::Value rows, names;
    // Ids may be texts, numbers or, in the object shape, keys; each is matched against the numeric
    // id asked for.
    json::parse(R"([{"id": "3", "name": "灵石"}, {"id": 4}, {"id": "5", "name": ""}])", rows);
    json::parse(R"({"301": "灵符", "302": {"name": "还魂丹"}, "303": null})", names);
    struct Case {
        const Json::Value* doc;
        std::int64_t id;
        bool found;
        std::string name;
    };
    const Json::Value none, text("not rows");
    // A row can be found and still have no usable name: id 4 has none and id 5 an empty one, so
    // both are named by their id. In the object shape the value may be the name itself (301) or an
    // object holding it (302), while a null value (303) counts as no row.
    const Case cases[] = {
        {&rows, 3, true, "灵石"},    {&rows, 4, true, "4"},       {&rows, 5, true, "5"},  // no name: the id
        {&rows, 9, false, "9"},      {&names, 301, true, "灵符"}, {&names, 302, true, "还魂丹"},
        {&names, 303, false, "303"}, {&names, 9, false, "9"},     {&none, 3, false, "3"},
        {&text, 3, false, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(templateRow(*c.doc, c.id) != nullptr, c.found) << c.id;
        EXPECT_EQ(templateName(*c.doc, c.id), c.name) << c.id;
    }
    // The fourth argument replaces the id as the fallback name.
    EXPECT_EQ(templateName(names, 9, "name", kUnknownName), "未知");
    EXPECT_EQ(templateName(static_cast<const TemplateData*>(nullptr), 7), "7") << "no template at all";
    EXPECT_EQ(templateRow(static_cast<const TemplateData*>(nullptr), 7), nullptr);
}
