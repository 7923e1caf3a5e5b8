// The account roads a player takes, by touch, against the sandbox account service.

#include <netinet/in.h>
#include <sys/socket.h>

#include "AccountJourney.h"
#include "account/screens/AccountRecord.h"
#include "account/screens/AccountRules.h"
#include "account/screens/LogInScene.h"
#include "account/screens/LoginNavigationScene.h"
#include "account/screens/SelectServerScene.h"
#include "account/screens/VerificationCodeScene.h"
#include "account/screens/WelcomeScene.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Notifications.h"
#include "engine/runtime/Startup.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "store/Tables.h"
#include "widget/choice/RadioButton.h"
#include "widget/guide/GuideLayer.h"

using engine::Dictionary;

using journey::AccountJourney;

namespace {
const std::string kUser = "lingxiao@yunximen.cn";
const std::string kPassword = "qingyun88";

UserTable* users() { return DataBaseManager::sharedDataBaseManager()->getUserTable(); }

std::size_t storedAccounts() {
    engine::Array* all = users()->getAllUser();
    return all ? all->size() : 0;
}

BasicScene* current() { return SceneControl::getInstance()->getCurrentScene(); }

std::string field(const sandbox::ReceivedRequest& r, const std::string& name) {
    auto it = r.fields.find(name);
    return it == r.fields.end() ? std::string("(missing)") : it->second;
}
}  // namespace

class Account : public AccountJourney {
protected:
    /// From a fresh start to the login screen, then a login as typed.
    void logInFromTheLoginScreen(const std::string& user, const std::string& password, bool remember) {
        expectText("记住密码");
        type("请输入您的邮箱帐号", user);
        type("至少输入6位密码", password);
        if (remember) {
            auto* login = dynamic_cast<LogInScene*>(current());
            ASSERT_NE(login, nullptr);
            auto* radio = login->rememberChoice();
            // The box stands level with its words.
            const auto words = probe().findTarget("记住密码");
            ASSERT_TRUE(words.has_value());
            EXPECT_NEAR(radio->offButton()->worldBoundingBox().center().y, words->world.center().y, 3);
            probe().tapAt(radio->worldBoundingBox().center());
            frames(2);
            ASSERT_TRUE(radio->getSelect());
        }
        tap("登陆");
    }
};

TEST_F(Account, FirstStartRegistersTheDeviceAndOpensTheLoginScreenUnderTheGuide) {
    engine::UserDefaults::shared().setString("versions", "0.0.0");
    hosts::machineHost().setNetworkType(0);
    startCompanion();
    expectText("没有可用网络");
    EXPECT_EQ(count("/v1/device/register"), 0u);

    app::reportNetworkState(1, "wifi");
    auto update = received("/v1/device/app_update");
    ASSERT_TRUE(update);
    EXPECT_EQ(field(*update, "appid"), "10003");
    EXPECT_EQ(field(*update, "version"), "400");
    auto device = received("/v1/device/register");
    ASSERT_TRUE(device);
    EXPECT_EQ(field(*device, "appname"), "QAVMobileAssistant(android)");
    EXPECT_EQ(field(*device, "appversion"), hosts::MachineHost::kAppVersion);
    EXPECT_NE(field(*device, "deviceuid"), "(missing)");
    EXPECT_EQ(field(*device, "ts").find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(device->fields.count("sig"), 0u);

    wait(1);
    ASSERT_NE(dynamic_cast<LogInScene*>(current()), nullptr);
    EXPECT_EQ(count("/v1/users/login"), 0u);
    EXPECT_EQ(count("/v1/device/register"), 1u);
    EXPECT_EQ(count("/v1/device/app_update"), 1u);
    // The guide covers the login screen once for this version.
    EXPECT_EQ(engine::UserDefaults::shared().string("versions"), hosts::MachineHost::kAppVersion);
    auto guideShown = [] {
        bool shown = false;
        for (const auto& child : current()->children()) shown |= dynamic_cast<UserGuide*>(child.get()) != nullptr;
        return shown;
    };
    EXPECT_TRUE(guideShown());
    for (int page = 0; page < 4; ++page) {
        probe().swipe(engine::Probe::Direction::Left);
        frames(30);
    }
    frames(10);
    EXPECT_FALSE(guideShown());
    // The words of 记住密码 toggle the choice as its box does.
    tap("记住密码");
    frames(2);
    EXPECT_TRUE(dynamic_cast<LogInScene*>(current())->rememberChoice()->getSelect());
}

TEST_F(Account, AFailedOrUnansweredUpdateCheckStillLeadsOn) {
    sandbox().scriptAnswer("/v1/device/app_update", 500, "");
    startCompanion();
    expectText("记住密码");
    ASSERT_NE(dynamic_cast<LogInScene*>(current()), nullptr);
}

TEST_F(Account, RegisteringANewAccountLeadsThroughTheCodeToTheServerList) {
    expectText("记住密码");
    tap("注册");
    expectText("请确认您的密码");

    // Refusals are said, and send nothing.
    struct Refusal {
        const char* email;
        const char* password;
        const char* confirmation;
        const char* shown;
    };
    const Refusal refusals[] = {
        {"xin ke@yunximen.cn", "Abc123", "Abc123", "邮箱格式不对"},
        {"xinke@yunximen.cn", "", "", "密码不能为空"},
        {"xinke@yunximen.cn", "Abc123", "ABC123", "两次输入的密码不一样"},
    };
    for (const Refusal& r : refusals) {
        auto* scene = current();
        for (int tag : {9, 10, 12}) scene->childByTag<engine::EditBox>(tag)->setText("");
        if (*r.email) type("请输入您的邮箱", r.email);
        if (*r.password) type("至少输入6位密码", r.password);
        if (*r.confirmation) type("请确认您的密码", r.confirmation);
        tap("注册");
        expectText(r.shown, 1);
        wait(1.6);
    }
    EXPECT_EQ(count("/v1/users/register"), 0u);

    current()->childByTag<engine::EditBox>(12)->setText("");
    type("请确认您的密码", "Abc123");
    tap("注册");
    auto sent = received("/v1/users/register");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->signatureValid);
    EXPECT_EQ(field(*sent, "username"), "xinke@yunximen.cn");
    EXPECT_EQ(field(*sent, "passwd"), "Abc123");
    EXPECT_EQ(field(*sent, "passwd2"), "Abc123");

    expectText("7H3K9Q");
    expectText("倒计时03:40");
    auto* code = dynamic_cast<VerificationCodeScene*>(current());
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->getCanGoBack());
    // Registered without 记住密码: the name is kept, the password is not.
    Dictionary* row = users()->getAccountByUserName("xinke@yunximen.cn");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text("autologin"), "0");
    EXPECT_EQ(row->text("passwd"), "");

    // The sandbox reports the binding at the second poll (10 s), then lists one server.
    expectText("服务器列表", 15);
    expectText("一区 青云峰");
    EXPECT_EQ(count("/v1/users/get_bind_notice"), 2u);
    auto info = sandbox().last("/v1/users/get_info");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->signatureValid);
    row = users()->getAccountByUserName("xinke@yunximen.cn");
    const Json::Value listed = account::usableServersInText(jsonTextOf(row->get("json")));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["name"].asString(), "一区 青云峰");
}

TEST_F(Account, AWrongPasswordShowsTheServicesMessageAndStoresNothing) {
    logInFromTheLoginScreen(kUser, "not-the-password", false);
    expectText("用户名或密码错误");
    auto sent = received("/v1/users/login");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->signatureValid);
    EXPECT_EQ(field(*sent, "devicetoken"), "not-the-password");
    EXPECT_NE(dynamic_cast<LogInScene*>(current()), nullptr);
    EXPECT_EQ(storedAccounts(), 0u);

    // The form itself refuses before anything is sent.
    const std::size_t before = count("/v1/users/login");
    auto* login = dynamic_cast<LogInScene*>(current());
    login->passwordBox()->setText("");
    tap("登陆");
    expectText("密码不能为空", 1);
    login->userNameBox()->setText("lingxiao@yunximen");
    login->passwordBox()->setText("x");
    tap("登陆");
    expectText("邮箱格式不对", 1);
    wait(1);
    EXPECT_EQ(count("/v1/users/login"), before);
}

TEST_F(Account, ARememberedAccountLogsInByItselfOnTheSecondStart) {
    logInFromTheLoginScreen(kUser, kPassword, true);
    expectText("选择服务器");
    auto* page = dynamic_cast<LoginNavigationScene*>(current());
    ASSERT_NE(page, nullptr);
    // The account page is the root: back has nothing to return to.
    EXPECT_EQ(page->getParentScene(), nullptr);
    expectText(kUser);
    Dictionary* row = users()->getAccountByUserName(kUser);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text("autologin"), "1");
    EXPECT_EQ(row->text("passwd"), kPassword);

    startCompanion();
    auto sent = received("/v1/users/login");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->signatureValid);
    EXPECT_EQ(field(*sent, "username"), kUser);
    EXPECT_EQ(field(*sent, "passwd"), kPassword);
    EXPECT_EQ(field(*sent, "devicetoken"), kPassword);
    expectText("选择服务器");
    EXPECT_NE(dynamic_cast<LoginNavigationScene*>(current()), nullptr);

    // Neither the log nor anything on screen ever showed the password.
    for (const std::string& line : engine::LogTail::shared().last(2000))
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(Account, WithoutRememberingTheNextStartOpensTheLoginScreenWithTheName) {
    logInFromTheLoginScreen(kUser, kPassword, false);
    expectText("选择服务器");
    Dictionary* row = users()->getAccountByUserName(kUser);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text("autologin"), "0");
    EXPECT_EQ(row->text("passwd"), "");
    // The password stays in memory for this run's credential renewal.
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getAccountinfo()->text("passwd"), kPassword);

    startCompanion();
    expectText("记住密码");
    expectText(kUser);
    EXPECT_EQ(count("/v1/users/login"), 0u);
}

TEST_F(Account, FormDelimitersInAPasswordTravelIntact) {
    logInFromTheLoginScreen("fuhao@yunximen.cn", "yun&xi=men+1%", false);
    expectText("选择服务器");
    auto sent = received("/v1/users/login");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->signatureValid);
    EXPECT_EQ(field(*sent, "passwd"), "yun&xi=men+1%");
    EXPECT_EQ(sent->fields.count("xi"), 0u);  // no field made out of the password
}

TEST_F(Account, ChangingThePasswordLetsTheNextStartLogInWithTheNewOne) {
    logInFromTheLoginScreen(kUser, kPassword, true);
    expectText("选择服务器");
    tap("修改密码");
    expectText("请确认您的新密码");

    struct Refusal {
        const char* oldPassword;
        const char* newPassword;
        const char* confirmation;
        const char* shown;
    };
    const Refusal refusals[] = {
        {"", "Abc", "Abc", "信息不能为空"},
        {kPassword.c_str(), "Abc", "abc", "新密码两次输入不一样"},
    };
    for (const Refusal& r : refusals) {
        for (int tag : {10, 11, 12}) current()->childByTag<engine::EditBox>(tag)->setText("");
        if (*r.oldPassword) type("请输入您的原始密码", r.oldPassword);
        type("请输入您的新密码", r.newPassword);
        type("请确认您的新密码", r.confirmation);
        tap("保存");
        expectText(r.shown, 1);
        wait(1.6);
    }
    EXPECT_EQ(count("/v1/account/edit_passwd"), 0u);

    current()->childByTag<engine::EditBox>(12)->setText("");
    type("请确认您的新密码", "Abc");
    tap("保存");
    auto sent = received("/v1/account/edit_passwd");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->signatureValid);
    EXPECT_EQ(field(*sent, "username"), kUser);
    EXPECT_EQ(field(*sent, "passwd"), kPassword);
    EXPECT_EQ(field(*sent, "newpasswd"), "Abc");
    EXPECT_EQ(field(*sent, "newpasswd2"), "Abc");
    expectText("注销登陆");
    EXPECT_NE(dynamic_cast<LoginNavigationScene*>(current()), nullptr);
    EXPECT_EQ(users()->getAccountByUserName(kUser)->text("passwd"), "Abc");

    // A repeated answer pops nothing more and stores nothing.
    BasicScene* page = current();
    engine::post("changePasswordSuccess", RequestData::create(Json::Value(Json::objectValue)));
    engine::post("registerSucess", RequestData::create(Json::Value(Json::objectValue)));
    frames(30);
    EXPECT_EQ(current(), page);
    EXPECT_EQ(users()->getAccountByUserName(kUser)->text("passwd"), "Abc");
    EXPECT_EQ(storedAccounts(), 1u);

    startCompanion();
    auto again = received("/v1/users/login");
    ASSERT_TRUE(again);
    EXPECT_EQ(field(*again, "passwd"), "Abc");
    expectText("选择服务器");
}

TEST_F(Account, BindingThroughAVerificationCodeThenChoosingAServer) {
    logInFromTheLoginScreen("xinren@yunximen.cn", "xinren123", false);
    expectText("7H3K9Q");
    auto code = received("/v1/account/verify_code");
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->signatureValid);
    EXPECT_EQ(field(*code, "username"), "xinren@yunximen.cn");
    auto* verification = dynamic_cast<VerificationCodeScene*>(current());
    ASSERT_NE(verification, nullptr);
    EXPECT_TRUE(verification->getCanGoBack());  // after a manual login back returns to the login screen

    // The binding procedure and back: the countdown stops and a new code is asked for.
    tap("查看绑定流程");
    frames(30);
    EXPECT_EQ(verification->expires(), 0);
    for (int i = 0; i < 2; ++i) {
        probe().swipe(engine::Probe::Direction::Left);
        frames(30);
    }
    probe().tapAt({360, 182});  // the back button on the last page of the procedure
    expectText("倒计时03:40");
    EXPECT_EQ(count("/v1/account/verify_code"), 2u);

    expectText("服务器列表", 15);
    expectText("一区 青云峰");
    // Without a network the choice is refused and nothing changes.
    UserinfoModel::getInstanceModel()->setIngot(88);
    auto* list = dynamic_cast<SelectServerScene*>(current());
    ASSERT_NE(list, nullptr);
    UserinfoModel::getInstanceModel()->setHasNetwork(false);
    tap("一区 青云峰");
    expectText("没有可用网络", 1);
    EXPECT_EQ(current(), list);
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getIngot(), 88);
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getAccountinfo()->text("nowServer"), "");

    UserinfoModel::getInstanceModel()->setHasNetwork(true);
    wait(1.6);
    tap("一区 青云峰");
    frames(40);
    EXPECT_EQ(current()->getParentScene(), nullptr);  // the new root
    expectText("功能大厅");
    Json::Value chosen;
    ASSERT_TRUE(json::parse(UserinfoModel::getInstanceModel()->getAccountinfo()->text("nowServer"), chosen));
    EXPECT_EQ(json::text(chosen, "server"), "s1");
    // The hub logs into the chosen server with its record.
    app.waitUntil([&] { return server.count("assistant_login") > 0; }, 5);
    EXPECT_THAT(server.last("assistant_login"), journey::HasField("player_name", "凌霄子"));
    EXPECT_THAT(server.last("assistant_login"), journey::HasField("hash_code", "5d1f0c3a9e7b4a26b1f8d0e2c4a6b8d0"));
}

TEST_F(Account, LoggingOutReturnsToTheLoginScreen) {
    logInFromTheLoginScreen(kUser, kPassword, true);
    expectText("注销登陆");
    tap("注销登陆");
    expectText("记住密码");
    expectText(kUser);
    EXPECT_NE(dynamic_cast<LogInScene*>(current()), nullptr);
    EXPECT_EQ(users()->getAccountByUserName(kUser)->text("autologin"), "0");
    EXPECT_EQ(users()->getLastLoginAccountsIsAuto(), nullptr);
}

// Odd answers leave the screen usable, say so, and store nothing.
TEST_F(Account, RefusedEmptyAndCutShortLoginAnswersStoreNothing) {
    struct Odd {
        int status;
        const char* body;
    };
    const Odd odd[] = {{500, ""},
                       {200, ""},
                       {200, R"({"ret":0,"servers":[{"name":"一区")"},
                       {200, R"({"ret":1,"msg":"服务维护中"})"},
                       {200, R"({"ret":0,"servers":{"name":"一区"}})"}};
    expectText("记住密码");
    type("请输入您的邮箱帐号", kUser);
    type("至少输入6位密码", kPassword);
    for (const Odd& o : odd) {
        SCOPED_TRACE(o.body);
        sandbox().scriptAnswer("/v1/users/login", o.status, o.body);
        tap("登陆");
        wait(0.5);
        auto* scene = current();
        if (std::string(o.body).find("servers\":{") != std::string::npos) {
            // A server list that is not a list reads as no servers: the code screen.
            EXPECT_NE(dynamic_cast<VerificationCodeScene*>(scene), nullptr);
            continue;
        }
        EXPECT_NE(dynamic_cast<LogInScene*>(scene), nullptr);
        EXPECT_TRUE(scene->childByTag<MessageLayer>(QAVModelScene::kMessageTag)->isVisible());
        EXPECT_EQ(storedAccounts(), 0u);
        wait(1.6);
    }
}

TEST_F(Account, ARepeatedOrLateLoginAnswerChangesNothing) {
    logInFromTheLoginScreen(kUser, kPassword, false);
    expectText("选择服务器");
    BasicScene* page = current();
    Json::Value answer;
    answer["ret"] = 0;
    answer["servers"] = Json::Value(Json::arrayValue);
    engine::post("loginSucess", RequestData::create(answer));
    frames(30);
    EXPECT_EQ(current(), page);
    EXPECT_NE(jsonTextOf(users()->getAccountByUserName(kUser)->get("json")), "");
}

TEST_F(Account, AnAutomaticLoginWithoutAnswerFallsBackToTheLoginScreen) {
    // A remembered account, and a service that takes the connection but never answers.
    Dictionary* saved = Dictionary::create();
    saved->set("username", engine::box(kUser));
    saved->set("passwd", engine::box(kPassword));
    saved->set("autologin", engine::box("1"));
    saved->set("nowServer", engine::box(""));
    users()->addUser(saved);

    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    // The update check is answered; the login goes to the silent service.
    startCompanion();
    received("/v1/device/app_update");
    engine::Settings::shared().set("account.url", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    expectText("记住密码", 40);
    EXPECT_NE(dynamic_cast<LogInScene*>(current()), nullptr);

    // The answer that comes after all is not acted upon.
    Json::Value late;
    late["ret"] = 0;
    engine::post("loginSucess", RequestData::create(late));
    frames(30);
    EXPECT_NE(dynamic_cast<LogInScene*>(current()), nullptr);
    ::close(silent);
}

TEST_F(Account, AfterARegistrationTheCodeScreensBackButtonLogsOut) {
    expectText("记住密码");
    tap("注册");
    type("请输入您的邮箱", "xinke@yunximen.cn");
    type("至少输入6位密码", "Abc123");
    type("请确认您的密码", "Abc123");
    tap("注册");
    expectText("7H3K9Q");
    tap("登陆");  // the back button, titled for where it leads
    expectText("记住密码");
    auto* login = dynamic_cast<LogInScene*>(current());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getParentScene(), nullptr);
    EXPECT_EQ(login->userNameBox()->text(), "xinke@yunximen.cn");
}

TEST_F(Account, TheGuideComesOnceAfterAnUpdateThenTheAccountPage) {
    Dictionary* saved = Dictionary::create();
    saved->set("username", engine::box(kUser));
    saved->set("passwd", engine::box(kPassword));
    saved->set("autologin", engine::box("1"));
    saved->set("nowServer", engine::box(""));
    users()->addUser(saved);
    engine::UserDefaults::shared().setString("versions", "1.3.9");

    startCompanion();
    ASSERT_TRUE(received("/v1/users/login"));
    wait(1);
    auto* welcome = dynamic_cast<WelcomeScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(welcome, nullptr);  // the guide shows over the start screen
    EXPECT_EQ(engine::UserDefaults::shared().string("versions"), hosts::MachineHost::kAppVersion);
    for (int page = 0; page < 4; ++page) {
        probe().swipe(engine::Probe::Direction::Left);
        frames(30);
    }
    expectText("选择服务器");
    EXPECT_NE(dynamic_cast<LoginNavigationScene*>(current()), nullptr);
}

TEST_F(Account, AnAutomaticLoginWithoutServersOpensTheCodeScreenThatLogsOut) {
    Dictionary* saved = Dictionary::create();
    saved->set("username", engine::box("xinren@yunximen.cn"));
    saved->set("passwd", engine::box("xinren123"));
    saved->set("autologin", engine::box("1"));
    saved->set("nowServer", engine::box(""));
    users()->addUser(saved);
    startCompanion();
    expectText("7H3K9Q");
    auto* code = dynamic_cast<VerificationCodeScene*>(current());
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->getCanGoBack());
    tap("登陆");
    expectText("记住密码");
    EXPECT_EQ(users()->getAccountByUserName("xinren@yunximen.cn")->text("autologin"), "0");
}

TEST(AccountLog, NamesTheRecordWithoutItsPasswordOrTheGameLoginCodes) {
    Json::Value servers(Json::arrayValue);
    servers.append(Json::Value(Json::objectValue));
    servers[0]["name"] = "一区 青云峰";
    servers[0]["hash_code"] = "5d1f0c3a9e7b4a26b1f8d0e2c4a6b8d0";
    Dictionary* record = account::makeAccountRecord(kUser, kPassword, true, servers);
    record->set("nowServer", engine::box(R"({"name":"一区 青云峰","hash_code":"5d1f0c3a9e7b4a26b1f8d0e2c4a6b8d0"})"));
    const std::string line = account::describeForLog(*record);
    EXPECT_NE(line.find(kUser), std::string::npos);
    EXPECT_NE(line.find("autologin=1"), std::string::npos);
    EXPECT_EQ(line.find(kPassword), std::string::npos);
    EXPECT_EQ(line.find("5d1f0c3a"), std::string::npos);
}

TEST_F(Account, ACodeThatIsNeverBoundRunsOutAndPollsOnItsInterval) {
    for (int i = 0; i < 5; ++i) sandbox().scriptAnswer("/v1/users/get_bind_notice", 200, R"({"ret":2,"msg":"未绑定"})");
    sandbox().scriptAnswer("/v1/account/verify_code", 200, R"({"ret":0,"token":"K2M4","expires":12,"interval":5})");
    logInFromTheLoginScreen(kUser, kPassword, false);
    expectText("生成验证码");
    tap("生成验证码");
    expectText("倒计时00:12");
    expectText("K2M4");
    wait(1);
    expectText("倒计时00:11", 1);
    wait(11.2);
    expectText("倒计时 00:00", 1);
    auto* code = dynamic_cast<VerificationCodeScene*>(current());
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->counting());
    EXPECT_FALSE(probe().isVisible("K2M4"));
    app.waitUntil([&] { return count("/v1/users/get_bind_notice") >= 2; }, 2);
    wait(6);
    EXPECT_EQ(count("/v1/users/get_bind_notice"), 2u);  // at 5 s and 10 s, none after the end
    // The "not bound yet" code is silent for the poll.
    EXPECT_FALSE(probe().isVisible("未绑定"));

    tap("重新生成");
    expectText("倒计时03:40");
    EXPECT_EQ(count("/v1/account/verify_code"), 2u);
}
