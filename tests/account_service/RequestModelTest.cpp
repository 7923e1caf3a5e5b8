// The account client against the sandbox service over real sockets.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "AccountSandbox.h"
#include "account_service/RequestModel.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/platform/Settings.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "records/TemplateData.h"
#include "store/DataBaseManager.h"

using engine::Dictionary;
using engine::Ref;

namespace {

// Thirty-two lowercase hex digits and a closing "&", the shape signingKeyProblem accepts. Sandbox
// and client_ both get this key, so the signatures they compute agree.
const std::string kKey = "0123456789abcdef0123456789abcdef&";
const std::string kUser = "lingxiao@yunximen.cn";
const std::string kPassword = "qingyun88";

struct Target : engine::Make<Target> {};

struct Seen {
    std::string name;
    std::string text;  // the message, the template type, or the size of "servers"
};

class AccountClient : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("account-client-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        auto config = sandbox::defaultAccountSandboxConfig();
        config.signingKey = kKey;
        config.gamePort = 9100;
        sandbox_ = std::make_unique<sandbox::AccountSandbox>(config);
        // The sandbox has to be up before its base URL goes into the settings. If it fails to
        // start, googletest skips the test body but still calls TearDown, which can call stop()
        // because sandbox_ is already set.
        ASSERT_TRUE(sandbox_->start());
        engine::Settings::shared().set("account.url", sandbox_->baseUrl());

        store_ = DataBaseManager::create(StoreOptions{dir_, "qav.db", false});
        user_ = UserinfoModel::create(store_.get());
        user_->setHasNetwork(true);
        client_ = makeClient(kKey);
        target_ = Target::create();
        // Only these names reach seen_. A notification posted under another name leaves no trace
        // in names() or message(), so a new one has to be added here before a test can expect it.
        for (const char* name : {"showWating", "hideWaiting", "showMessage", "loginSucess", "loginFail",
                                 "registerSucess", "versionInfo", "verifictionCodeSucess", "bindNoticeSuccess",
                                 "getUserInfoSuccess", "changePasswordSuccess", "getHasCodeSucess", "upTemplate"}) {
            engine::NotificationCenter::shared().observe(
                target_, name, [this, n = std::string(name)](engine::Object* o) {
                    // The object's plain text is the default, and the two casts replace it for the
                    // richer records: a login answer with three servers is recorded as "3", a
                    // template as its type. Casting a null object yields null and leaves the text
                    // as it was.
                    Seen s{n, engine::textOf(o)};
                    if (auto* r = dynamic_cast<RequestData*>(o))
                        s.text = std::to_string(json::member(r->answer(), "servers").size());
                    if (auto* t = dynamic_cast<TemplateData*>(o)) s.text = t->getType();
                    seen_.push_back(s);
                });
        }
        engine::ReleasePool::shared().drain();
    }
    void TearDown() override {
        target_.reset();
        client_.reset();
        engine::ReleasePool::shared().drain();
        sandbox_->stop();
        // The cap belongs to the shared HttpClient and would outlive the fixture. Resetting it
        // here keeps a small cap set by one test out of the next.
        engine::HttpClient::shared().setBodyCap(engine::HttpClient::kDefaultBodyCap);
        std::filesystem::remove_all(dir_);
    }

    Ref<RequestModel> makeClient(const std::string& key) {
        return Ref<RequestModel>(
            RequestModel::create(store_.get(), user_.get(), AccountSettings{key, "10003", "127.0.0.1"}));
    }

    /// Runs the main queue until every request has completed.
    void settle() {
        // Draining comes before the count is read, because an answer handled on the main queue may
        // start a follow-up request. With upTamplete the address answer leads to the file request,
        // and one settle() covers both.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            engine::MainQueue::shared().drain();
            if (engine::HttpClient::shared().pending() == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // FAIL returns from settle() alone; the calling test goes on with its own checks.
        FAIL() << "requests did not complete";
    }

    void login(const std::string& user, const std::string& password, RequestModel* client = nullptr) {
        Dictionary* f = Dictionary::create();
        f->set("username", engine::box(user));
        f->set("passwd", engine::box(password));
        f->set("devicetoken", engine::box(password));
        (client ? client : client_.get())->requestBySig("/v1/users/login", "POST", f, 0, true);
        settle();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& s : seen_) out.push_back(s.name);
        return out;
    }
    // Gives the first message shown since seen_ was last cleared. The tests read an empty result
    // as "no message".
    std::string message() const {
        for (auto& s : seen_)
            if (s.name == "showMessage") return s.text;
        return {};
    }

    std::filesystem::path dir_;
    std::unique_ptr<sandbox::AccountSandbox> sandbox_;
    Ref<DataBaseManager> store_;
    Ref<UserinfoModel> user_;
    Ref<RequestModel> client_;
    Ref<Target> target_;
    std::vector<Seen> seen_;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(AccountClient, LoginIsSignedAndItsAnswerReachesTheObservers) {
    login(kUser, kPassword);
    EXPECT_EQ(names(), (Names{"showWating", "hideWaiting", "loginSucess"}));
    EXPECT_EQ(seen_.back().text, "3");
    auto got = sandbox_->last("/v1/users/login");
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->signatureValid);
    // The first three come from login(); the client adds the other five before it sends.
    for (const char* k : {"username", "passwd", "devicetoken", "appid", "area", "ts", "userip", "sig"})
        EXPECT_TRUE(got->fields.count(k)) << k;
    EXPECT_EQ(got->fields["appid"], "10003");
    EXPECT_EQ(got->fields["area"], "zh-cn");
}

TEST_F(AccountClient, ValuesTravelAsTheyStandAndStillVerify) {
    // Text that stray decoding would alter: "+" could become a space and "%2B" a "+", while the
    // last "%" starts no valid escape. Neither value holds "&", which separates the fields of the
    // body.
    const std::string password = "p=w+1%2B 中%";
    login("a=b+c%20d 中", password);
    auto got = sandbox_->last("/v1/users/login");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->fields["username"], "a=b+c%20d 中");
    // Comparing inside EXPECT_TRUE keeps the value out of the failure output; EXPECT_EQ would
    // print both sides.
    EXPECT_TRUE(got->fields["passwd"] == password) << "the password arrived changed";
    EXPECT_TRUE(got->signatureValid);
}

TEST_F(AccountClient, AWrongKeyIsRefusedWithTheSignatureCode) {
    // The sandbox still checks with kKey, so this client's signature cannot match. The refusal
    // shows the same text as the ret -3 row in the table of answers below.
    auto other = makeClient("ffffffffffffffffffffffffffffffff&");
    login(kUser, kPassword, other.get());
    EXPECT_EQ(message(), "请签名sig校验实效");
    EXPECT_EQ(names().back(), "loginFail");
}

TEST_F(AccountClient, WithoutNetworkNothingIsSent) {
    user_->setHasNetwork(false);
    login(kUser, kPassword);
    // Neither the busy indicator nor loginFail appears: the request ends before either is posted,
    // with the message as its one notification.
    EXPECT_EQ(names(), (Names{"showMessage"}));
    EXPECT_EQ(message(), "没有可用网络");
    EXPECT_TRUE(sandbox_->received().empty());
}

TEST_F(AccountClient, AnswersBecomeNotificationsOrTexts) {
    struct Case {
        int status;
        std::string body;
        std::string shown;  // empty: nothing shown
        std::string last;  // the last notification
    };
    const std::string six = "json 解析失败";
    // A missing ret and the string "0" both count as success. ret 1 shows the service's msg, -1
    // puts a fixed text and a space before it, and -2 to -5 show fixed texts whatever msg says. An
    // unlisted code such as 77 shows msg unchanged, "%s" included, or a general text if msg is
    // absent. A body that is no JSON object, or whose ret cannot be read as a number, gives the
    // parse text; status 500 and an empty body give the general one.
    const std::vector<Case> cases = {
        {200, R"({"ret":0,"msg":"","servers":[{"name":"一区"}]})", "", "loginSucess"},
        {200, R"({"msg":"no ret at all"})", "", "loginSucess"},
        {200, R"({"ret":"0","msg":""})", "", "loginSucess"},
        {200, R"({"ret":1,"msg":"用户名或密码错误"})", "用户名或密码错误", "loginFail"},
        {200, R"({"ret":-1,"msg":"x"})", std::string("请求参数无效。错误消息里会给出具体哪个参数不合法") + " x",
         "loginFail"},
        {200, R"({"ret":-2,"msg":"x"})", "API不存在，使用了错的API名称", "loginFail"},
        {200, R"({"ret":-3,"msg":"x"})", "请签名sig校验实效", "loginFail"},
        {200, R"({"ret":-4,"msg":"x"})", "访问频率超限", "loginFail"},
        {200, R"({"ret":-5,"msg":"x"})", "API不存在，使用了错的API名称", "loginFail"},
        {200, R"({"ret":77,"msg":"100%s %d %n"})", "100%s %d %n", "loginFail"},
        {200, R"({"ret":77})", "数据获取失败", "loginFail"},
        {200, "<html>busy</html>", six, "loginFail"},
        {200, R"({"ret":0,"ms)", six, "loginFail"},
        {200, R"([0,1])", six, "loginFail"},
        {200, R"({"ret":"zero"})", six, "loginFail"},
        {500, R"({"ret":0})", "数据获取失败", "loginFail"},
        {200, "", "数据获取失败", "loginFail"},
    };
    for (const auto& c : cases) {
        // Each row needs an empty seen_, since message() returns the first match and would repeat
        // an earlier row's text.
        seen_.clear();
        sandbox_->scriptAnswer("/v1/users/login", c.status, c.body);
        login(kUser, kPassword);
        SCOPED_TRACE(c.body);
        EXPECT_EQ(message(), c.shown);
        ASSERT_FALSE(seen_.empty());
        EXPECT_EQ(seen_.back().name, c.last);
        const auto all = names();
        // Whatever the outcome, the busy indicator is taken down once: neither left up nor hidden
        // twice.
        EXPECT_EQ(std::count(all.begin(), all.end(), "hideWaiting"), 1);
    }
    EXPECT_EQ(store_->getUserTable()->getlastLogin(), nullptr);  // answers alone store nothing
}

TEST_F(AccountClient, TheBindPollShowsNoBusyIndicatorAndStaysQuietOnUnlistedCodes) {
    Dictionary* f = Dictionary::create();
    f->set("username", engine::box(kUser));
    // With the last argument false, showWating is not posted, though hideWaiting still is. The
    // first poll finds no binding yet, and that stays without a message.
    client_->requestBySig("/v1/users/get_bind_notice", "POST", f, 5, false);
    settle();
    EXPECT_EQ(names(), (Names{"hideWaiting"}));  // the sandbox binds on the second poll
    f = Dictionary::create();
    f->set("username", engine::box(kUser));
    client_->requestBySig("/v1/users/get_bind_notice", "POST", f, 5, false);
    settle();
    EXPECT_EQ(names().back(), "bindNoticeSuccess");
}

TEST_F(AccountClient, EveryRequestKindIsAnswered) {
    // The kind, not the path, selects the closing notification: the login path ends in loginSucess
    // for kind 0 and in getHasCodeSucess for kind 10. An empty note means that hideWaiting is the
    // last thing posted.
    struct Case {
        std::string path;
        int kind;
        bool isSigned;
        std::vector<std::pair<const char*, std::string>> fields;
        std::string note;
    };
    // The order matters: edit_passwd changes the account's password to "n1", and the login row
    // after it signs in with "n1".
    const std::vector<Case> cases = {
        {"/v1/users/register",
         1,
         true,
         {{"username", "new@yunximen.cn"}, {"passwd", "abc123"}, {"passwd2", "abc123"}},
         "registerSucess"},
        {"/v1/device/register", 2, false, {{"appid", "10003"}, {"appversion", "1.0"}, {"ts", "1"}}, ""},
        {"/v1/device/app_update", 3, false, {{"appid", "10003"}, {"version", "400"}}, "versionInfo"},
        {"/v1/account/verify_code", 4, true, {{"username", kUser}}, "verifictionCodeSucess"},
        {"/v1/users/get_info", 6, true, {{"username", kUser}}, "getUserInfoSuccess"},
        {"/v1/account/edit_passwd",
         7,
         true,
         {{"username", kUser}, {"passwd", kPassword}, {"newpasswd", "n1"}, {"newpasswd2", "n1"}},
         "changePasswordSuccess"},
        {"/v1/users/login",
         10,
         true,
         {{"username", kUser}, {"passwd", "n1"}, {"devicetoken", "n1"}},
         "getHasCodeSucess"},
    };
    for (const auto& c : cases) {
        seen_.clear();
        Dictionary* f = Dictionary::create();
        for (auto& [k, v] : c.fields) f->set(k, engine::box(v));
        if (c.isSigned) client_->requestBySig(c.path, "POST", f, c.kind, true);
        else client_->requestNoSig(sandbox_->baseUrl() + c.path, std::nullopt, f, c.kind, true);
        settle();
        SCOPED_TRACE(c.path);
        EXPECT_EQ(message(), "");
        EXPECT_EQ(names().back(), c.note.empty() ? "hideWaiting" : c.note);
        auto got = sandbox_->last(c.path);
        ASSERT_TRUE(got);
        // An unsigned request must arrive with as many fields as the caller gave, so the client
        // has added no signature, time or address to it.
        EXPECT_EQ(got->fields.count("sig") > 0, c.isSigned);
        if (c.isSigned) EXPECT_TRUE(got->signatureValid);
        else EXPECT_EQ(got->fields.size(), c.fields.size());
    }
}

TEST_F(AccountClient, ATemplateIsFiledUnderTheServerOfTheRequest) {
    Dictionary* account = Dictionary::create();
    account->set("username", engine::box(kUser));
    user_->setAccountinfo(account);
    Json::Value s1, s3;
    // version and versionext joined as text form the version the template is filed under:
    // "2015101201" and 3 give "20151012013".
    json::parse(R"({"server":"s1","version":"2015101201","versionext":3})", s1);
    json::parse(R"({"server":"s3","version":"2016030101","versionext":1})", s3);
    user_->upNowService(s1);
    // Server and version have to be fixed when the request starts. The answer is handled during
    // settle(), when s3 is already current, and reading the current server then would file the
    // template under s3.
    client_->upTamplete("gamefunction");
    user_->upNowService(s3);  // the player moves on before the answer arrives
    settle();
    EXPECT_EQ(names().back(), "upTemplate");
    EXPECT_EQ(seen_.back().text, "gamefunction");
    auto cdn = sandbox_->last("/v1/game/cdn_template");
    ASSERT_TRUE(cdn);
    EXPECT_EQ(cdn->fields["version"], "2015101201");
    EXPECT_EQ(cdn->fields["type"], "gamefunction");
    EXPECT_TRUE(cdn->signatureValid);
    auto* templates = store_->getTemplatesTable();
    EXPECT_NE(templates->getTmplate("gamefunction", "20151012013", "s1"), nullptr);
    EXPECT_EQ(templates->getTmplate("gamefunction", "20160301011", "s3"), nullptr);
}

TEST_F(AccountClient, ATemplateFromAnOddAddressOrTooLargeIsNotFetched) {
    Dictionary* account = Dictionary::create();
    account->set("username", engine::box(kUser));
    user_->setAccountinfo(account);
    Json::Value s1;
    json::parse(R"({"server":"s1","version":"2015101201","versionext":3})", s1);
    user_->upNowService(s1);
    // A file scheme, a bare path, an empty text and an ftp address. Each attempt ends after the
    // address request, with no file request, no message and no upTemplate.
    for (const std::string items : {"file:///etc/passwd", "/templates/gamefunction.json", "", "ftp://127.0.0.1/x"}) {
        sandbox_->scriptAnswer("/v1/game/cdn_template", 200, R"({"ret":0,"msg":"","items":")" + items + "\"}");
        client_->upTamplete("gamefunction");
        settle();
    }
    engine::HttpClient::shared().setBodyCap(120);  // room for the address answer, not for the file
    // The scripted addresses are used up, so the sandbox answers with its own one, and the file
    // that follows exceeds the cap.
    client_->upTamplete("gamefunction");
    settle();
    engine::HttpClient::shared().setBodyCap(engine::HttpClient::kDefaultBodyCap);
    EXPECT_EQ(message(), "");
    // This time the file itself is scripted, not its address. Its JSON lacks the closing part, and
    // this is the one case in the test that shows a message.
    sandbox_->scriptAnswer("/templates/gamefunction.json", 200, R"({"1": {"id": 1}, "2")");  // cut short
    client_->upTamplete("gamefunction");
    settle();
    EXPECT_EQ(message(), "json 解析失败");
    for (auto& s : seen_) EXPECT_NE(s.name, "upTemplate");
    EXPECT_EQ(store_->getTemplatesTable()->getTmplate("gamefunction", "20151012013", "s1"), nullptr);
    // Four refused addresses, then twice an address and its file (too large, then cut short).
    EXPECT_EQ(sandbox_->received().size(), 8u);
}

TEST_F(AccountClient, APasswordStaysOutOfEveryLogLine) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it has to be removed before the test ends. No check
    // in between returns early from the test, so the reset below is reached.
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    engine::setLogToStderr(false);
    const std::string secret = "Zq7-secret-Pw";
    Dictionary* record = Dictionary::create();
    record->set("username", engine::box(kUser));
    record->set("passwd", engine::box(secret));
    record->set("autologin", engine::box("1"));
    store_->getUserTable()->addUser(record);
    store_->getUserTable()->getLastLoginAccountsIsAuto();
    login(kUser, secret);  // refused by the service
    sandbox_->scriptAnswer("/v1/users/login", 500, "");
    login(kUser, secret);  // transport failure
    sandbox_->scriptAnswer("/v1/users/login", 200, "{broken");
    login(kUser, secret);  // not JSON
    engine::setLogSink(nullptr);
    engine::setLogToStderr(true);
    // With no lines at all, the loop below would pass without testing anything.
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // The failure text leaves out the line itself, since printing it would put the password
        // into the test output.
        if (line.find(secret) != std::string::npos) ADD_FAILURE() << "a log line holds the password";
    }
    EXPECT_FALSE(seen_.empty());
    for (const auto& s : seen_) {
        if (s.text.find(secret) != std::string::npos) ADD_FAILURE() << "the notice " << s.name << " holds the password";
    }
}
