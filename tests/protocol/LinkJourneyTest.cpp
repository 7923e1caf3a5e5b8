// Journeys over real sockets to the sandbox game host: connect, the game login, a request
// and its reply dispatched, the cross-server link, and the loss of a link.

#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../link/TestTemplates.h"
#include "GameHost.h"
#include "engine/core/Notifications.h"
#include "link/PINetwork.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"

using namespace std::chrono_literals;
using engine::CocoData;
using engine::Dictionary;

namespace {

struct FakeScene : LinkScene {
    std::vector<std::pair<SOCKETTYPE, bool>> events;
    std::function<void(SOCKETTYPE)> onUp;
    void didConnectToHost(SOCKETTYPE t) override {
        events.emplace_back(t, true);
        if (onUp) onUp(t);
    }
    void didDisonnectToHost(SOCKETTYPE t) override { events.emplace_back(t, false); }
    int count(SOCKETTYPE t, bool up) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::make_pair(t, up)));
    }
};

sandbox::GameHost::Options hostOptions(const std::string& name, const std::string& data) {
    sandbox::GameHost::Options o;
    o.name = name;
    o.dataFiles = {data};
    return o;
}

struct Journey : ::testing::TestWithParam<std::tuple<const char*, bool>> {
    sandbox::GameHost game{hostOptions("game", SANDBOX_GAME_DATA_DIR)};
    sandbox::GameHost cross{hostOptions("cross", std::string(SANDBOX_GAME_DATA_DIR) + "/cross")};
    FakeScene scene;
    std::string version = "2016010101";
    std::string server;
    int level = 88;
    std::vector<std::string> shown;
    engine::Ref<engine::Object> observer{engine::Dictionary::create()};
    int otherLogins = 0;
    PINetwork* link = PINetwork::getInstance();

    void SetUp() override {
        version = std::get<0>(GetParam());
        game.setHeaderForm(gamelink::headerFormFor(version));
        cross.setHeaderForm(gamelink::headerFormFor(version));
        game.setCompress(std::get<1>(GetParam()));
        cross.setCompress(std::get<1>(GetParam()));
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(cross.start());
        game.setVariable("cross.host", "127.0.0.1");
        game.setVariable("cross.port", std::to_string(cross.port()));
        server = R"({"api_server": "127.0.0.1", "api_port": ")" + std::to_string(game.port()) +
                 R"(", "player_name": "qingyun", "hash_code": "h4sh", "time": "1767225600", "version": ")" + version +
                 "\"}";
        auto& s = link->services();
        s = {};
        s.currentScene = [this] { return &scene; };
        s.serverVersion = [this] { return version; };
        s.chosenServer = [this] { return server; };
        s.showText = [this](std::string_view key) { shown.emplace_back(key); };
        s.playerLevel = [this] { return level; };
        Module_Mobile::getInstance()->processors().clear();
        Module_St_mobile::getInstance()->processors().clear();
        engine::NotificationCenter::shared().observe(observer, "accountOtherLogin",
                                                     [this](engine::Object*) { ++otherLogins; });
        // The model scene's part: log in when the main link comes up.
        scene.onUp = [](SOCKETTYPE t) {
            if (t == SOCKET_MAIN)
                Module_Mobile::getInstance()->sendAssistant_login(engine::box("qingyun"), engine::box("h4sh"),
                                                                  engine::box("1767225600"));
        };
    }
    void TearDown() override {
        link->_purgeRelease();
        link->services() = {};
        game.stop();
        cross.stop();
        engine::ReleasePool::shared().drain();
    }
};

}  // namespace

TEST_P(Journey, LoginThenPlayerInformation) {
    auto* mobile = Module_Mobile::getInstance();
    int loginResult = -1;
    std::string nickname;
    std::string faction;
    mobile->processors().add("assistant_login", [&](Dictionary& reply) {
        loginResult = reply.u8("result");
        EXPECT_EQ(reply.u32("player_id"), 10086u);
        Module_Mobile::getInstance()->sendGet_player_info();
        return 0;
    });
    mobile->processors().add("get_player_info", [&](Dictionary& reply) {
        nickname = reply.text("nickname");
        EXPECT_EQ(reply.u64("coins"), 356000u);
        auto rows = reply.list("player_total_info");
        if (!rows.empty()) faction = rows[0]->text("faction_name");
        return 0;
    });

    link->connectToHost();
    EXPECT_EQ(scene.count(SOCKET_MAIN, true), 1);
    ASSERT_TRUE(linktest::pumpUntil([&] { return !nickname.empty(); }));
    EXPECT_EQ(loginResult, 0);
    EXPECT_EQ(nickname, "青云子");
    EXPECT_EQ(faction, "云溪剑阁");

    engine::Ref<Dictionary> sent(game.last("assistant_login"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->text("player_name"), "qingyun");
    EXPECT_EQ(sent->text("hash_code"), "h4sh");
    EXPECT_EQ(sent->text("time"), "1767225600");

    // Connecting again while up asks nothing of the scene.
    link->connectToHost();
    EXPECT_EQ(scene.events.size(), 1u);
}

TEST_P(Journey, TheCrossServerLinkOpensFromItsLoginInformation) {
    level = 120;
    Module_St_mobile::getInstance()->processors().add("get_st_login_info", [&](Dictionary& reply) {
        PINetwork::getInstance()->connectToSTHost(reply);
        return 0;
    });
    scene.onUp = [](SOCKETTYPE t) {
        if (t == SOCKET_XIANJIE)
            Module_St_mobile::getInstance()->sendSt_login(engine::box("云溪一区"), engine::boxInt(10086),
                                                          engine::box("青云子"), engine::boxInt(1767225600),
                                                          engine::box("c0ffee42"));
    };
    link->connectToHost();
    Module_St_mobile::getInstance()->sendGet_st_login_info();
    ASSERT_TRUE(linktest::pumpUntil([&] { return cross.count("st_login") == 1; }));
    EXPECT_EQ(game.count("get_st_login_info"), 1u);  // action 0 rides the main link
    EXPECT_EQ(scene.count(SOCKET_XIANJIE, true), 1);
    EXPECT_TRUE(link->getXianjieSocket()->getIsConnect());
    ASSERT_TRUE(linktest::pumpUntil([&] { return cross.count("get_player_st_union_info") == 1; }));

    // Other module 200 requests go on the cross-server link.
    Module_St_mobile::getInstance()->sendBuy_sttb_bless();
    Module_St_mobile::getInstance()->sendGet_st_union_donate(engine::boxInt(500));
    ASSERT_TRUE(linktest::pumpUntil([&] { return cross.count("st_union_donate") == 1; }));
    EXPECT_EQ(cross.count("buy_sttb_bless"), 1u);
    EXPECT_EQ(game.count("buy_sttb_bless"), 0u);
    engine::Ref<Dictionary> donated(cross.last("st_union_donate"));
    EXPECT_EQ(donated->i32("coin"), 500);
}

TEST_P(Journey, LosingTheLinkIsReportedOnce) {
    link->connectToHost();
    ASSERT_TRUE(linktest::pumpUntil([&] { return game.count("assistant_login") == 1; }));
    game.dropClients();
    ASSERT_TRUE(linktest::pumpUntil([&] { return scene.count(SOCKET_MAIN, false) == 1; }));
    linktest::pumpFrames(5);
    EXPECT_EQ(scene.count(SOCKET_MAIN, false), 1);
    EXPECT_FALSE(link->getSocket()->getIsConnect());

    // A request made now is refused with a message and a way back to the account page.
    Module_Mobile::getInstance()->sendGet_player_info();
    Module_Mobile::getInstance()->sendGet_player_info();
    EXPECT_EQ(shown, (std::vector<std::string>{"socket_model_server_cut", "socket_model_server_cut"}));
    EXPECT_EQ(otherLogins, 2);

    // And the link comes back on the next connect.
    link->connectToHost();
    ASSERT_TRUE(linktest::pumpUntil([&] { return game.count("assistant_login") == 2; }));
}

INSTANTIATE_TEST_SUITE_P(HeaderForms, Journey,
                         ::testing::Values(std::tuple<const char*, bool>{"2015101201", false},
                                           std::tuple<const char*, bool>{"2016010101", false},
                                           std::tuple<const char*, bool>{"2015101201", true},
                                           std::tuple<const char*, bool>{"2016010101", true}));

using Connecting = Journey;

TEST_P(Connecting, AnUnusableServerRecordIsAFailedConnect) {
    const std::string port = std::to_string(game.port());
    const std::string deep(5000, '[');  // past the reader's nesting limit
    const std::string records[] = {
        "",
        deep,
        "not json",
        R"({"api_server": "127.0.0.1", "api_port": "70000"})",
        R"({"api_server": "127.0.0.1", "api_port": "0"})",
        R"({"api_server": "127.0.0.1", "api_port": "-1"})",
        R"({"api_server": "", "api_port": "4000"})",
        R"({"api_port": "4000"})",
    };
    for (const std::string& record : records) {
        scene.events.clear();
        server = record;
        link->connectToHost();
        EXPECT_EQ(scene.events, (std::vector<std::pair<SOCKETTYPE, bool>>{{SOCKET_MAIN, false}})) << record;
    }
    // A port given as a number is read too.
    scene.events.clear();
    server = R"({"api_server": "127.0.0.1", "api_port": )" + port + "}";
    link->connectToHost();
    EXPECT_EQ(scene.count(SOCKET_MAIN, true), 1);
}

TEST_P(Connecting, AFailedCrossServerConnectSendsNothingMore) {
    level = 150;
    link->connectToHost();
    ASSERT_TRUE(linktest::pumpUntil([&] { return game.count("assistant_login") == 1; }));
    engine::Ref<Dictionary> info(Dictionary::create());
    info->set("server_host", engine::box("127.0.0.1"));
    info->set("port", CocoData<short>::create(0));
    link->connectToSTHost(*info);
    EXPECT_EQ(scene.count(SOCKET_XIANJIE, false), 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(otherLogins, 0);
}

INSTANTIATE_TEST_SUITE_P(Default, Connecting, ::testing::Values(std::tuple<const char*, bool>{"2016010101", false}));

TEST(Ports, AreReadAsUnsigned16Bits) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> port;
    } cases[] = {{"4000", 4000},      {" 65535 ", 65535}, {"65536", std::nullopt}, {"70000", std::nullopt},
                 {"0", std::nullopt}, {"", std::nullopt}, {"-5", std::nullopt},    {"12ab", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(parsePort(c.text), c.port) << c.text;
}

TEST(SandboxData, TwoFilesAnsweringOneRequestAreRefusedAtStart) {
    const auto dir = std::filesystem::temp_directory_path() / ("sandbox-overlap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write("bag.json", R"({ "replies": { "get_player_pack_item_list": {}, "add_pack_grid": {} } })");
    write("shop.json", R"({ "replies": { "buy_lucky_store_item": {}, "add_pack_grid": { "result": 14 } } })");

    sandbox::GameHost host(hostOptions("game", dir.string()));
    const std::string refused = host.dataError();
    EXPECT_NE(refused.find("bag.json"), std::string::npos) << refused;
    EXPECT_NE(refused.find("shop.json"), std::string::npos) << refused;
    EXPECT_NE(refused.find("add_pack_grid"), std::string::npos) << refused;
    EXPECT_FALSE(host.start());

    // Apart, each file serves.
    std::filesystem::remove(dir / "shop.json");
    sandbox::GameHost apart(hostOptions("game", dir.string()));
    EXPECT_EQ(apart.dataError(), "");
    EXPECT_TRUE(apart.start());
    apart.stop();
    std::filesystem::remove_all(dir);
}
