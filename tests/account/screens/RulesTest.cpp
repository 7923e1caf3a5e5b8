// The account screens' rules by table.

#include <gtest/gtest.h>

#include "account/screens/AccountRules.h"

using namespace account;

TEST(EmailRule, AcceptsAndRefusesByTable) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"a@b.cn", true},
        {"ling_xiao-zi@yunximen.cn", true},
        {"a@b.c.d.e", true},  // three dots after the at sign
        {"7@qq.com", true},
        {"a@bcn", false},  // no dot after the at sign
        {"a@b.c.d.e.f", false},  // four dots after it
        {"a.b@cn", false},  // a dot only before it
        {"-a@b.cn", false},  // a hyphen first
        {"a@-b.cn", false},  // a hyphen right after the at sign
        {"a@b..cn", false},  // two dots in a row
        {"a@b.cn.", false},  // a dot last
        {"a@b.cn-", false},  // a hyphen last
        {"a@b@c.cn", false},  // two at signs
        {"a+b@c.cn", false},  // a plus sign
        {"a b@c.cn", false},  // a blank
        {"凌霄@c.cn", false},  // a byte of a non-ASCII character
        {"a@b.c\xe4\xb8\x80", false},
        {"", false},
        {"a.@b.cn", false},
        {"a-@b.cn", false},
        {"a--b@c.cn", false},
        {"a@.b.cn", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidEmail(c.text), c.valid) << c.text;
}

TEST(FormChecks, LoginRegistrationAndPasswordChange) {
    EXPECT_EQ(checkLogin("a@b.cn", "x"), FormCheck::Ok);
    EXPECT_EQ(checkLogin("a@b.cn", "   "), FormCheck::Ok);  // blanks are a password
    EXPECT_EQ(checkLogin("a@b.cn", ""), FormCheck::EmptyPassword);
    EXPECT_EQ(checkLogin("ab.cn", ""), FormCheck::BadEmail);  // the address is checked first

    EXPECT_EQ(checkRegistration("a@b.cn", "Abc123", "Abc123"), FormCheck::Ok);
    EXPECT_EQ(checkRegistration("a@b.cn", "Abc123", "ABC123"), FormCheck::PasswordMismatch);
    EXPECT_EQ(checkRegistration("a@b.cn", "", ""), FormCheck::EmptyPassword);
    EXPECT_EQ(checkRegistration("a@@b.cn", "x", "x"), FormCheck::BadEmail);

    EXPECT_EQ(checkPasswordChange("", "n", "n"), FormCheck::EmptyField);
    EXPECT_EQ(checkPasswordChange("o", "n", ""), FormCheck::EmptyField);
    EXPECT_EQ(checkPasswordChange("o", "Abc", "abc"), FormCheck::PasswordMismatch);
    EXPECT_EQ(checkPasswordChange("o", "Abc", "Abc"), FormCheck::Ok);

    EXPECT_EQ(loginFormMessage(FormCheck::BadEmail).text, "LogIn_email_geshibudui");
    EXPECT_EQ(loginFormMessage(FormCheck::EmptyPassword).text, "LogIn_mimaweikong");
    EXPECT_FALSE(loginFormMessage(FormCheck::PasswordMismatch).isKey);
    EXPECT_FALSE(loginFormMessage(FormCheck::PasswordMismatch).text.empty());
    EXPECT_EQ(passwordChangeMessage(FormCheck::EmptyField).text, "change_password_isnull");
    EXPECT_EQ(passwordChangeMessage(FormCheck::PasswordMismatch).text, "change_password_mimabuyiyang");
}

TEST(Countdown, ClockAndPolls) {
    EXPECT_EQ(countdownClock(220), "03:40");
    EXPECT_EQ(countdownClock(59), "00:59");
    EXPECT_EQ(countdownClock(0), "00:00");
    EXPECT_EQ(countdownClock(-3), "00:00");
    EXPECT_EQ(countdownClock(6000), "100:00");

    std::vector<int> polls;
    for (int s = 1; s <= 20; ++s)
        if (bindPollDue(s, 5)) polls.push_back(s);
    EXPECT_EQ(polls, (std::vector<int>{5, 10, 15, 20}));
    EXPECT_FALSE(bindPollDue(5, 0));
    EXPECT_FALSE(bindPollDue(5, -5));
}

TEST(ServerRecords, OnlyObjectsWithATextNameAreListed) {
    struct Case {
        const char* json;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {R"([{"name":"一区"},{"name":"二区","server":"s2"}])", {"一区", "二区"}},
        {R"([{"name":"一区"}, 7, "s2", null, [], {"server":"s3"}, {"name":5}, {"name":"四区"}])", {"一区", "四区"}},
        {R"({"name":"一区"})", {}},
        {R"("一区")", {}},
        {R"([])", {}},
        {"", {}},
        {"[{\"name\":", {}},  // cut short
    };
    for (const Case& c : cases) {
        const Json::Value usable = usableServersInText(c.json);
        ASSERT_TRUE(usable.isArray()) << c.json;
        std::vector<std::string> names;
        for (const auto& s : usable) names.push_back(s["name"].asString());
        EXPECT_EQ(names, c.names) << c.json;
    }
}

TEST(Guide, DueOnFirstStartAndAfterAnUpdate) {
    EXPECT_TRUE(guideDue("0.0.0", "1.2.0"));
    EXPECT_TRUE(guideDue("0.0.0", "0.0.0"));
    EXPECT_TRUE(guideDue("1.1.0", "1.2.0"));
    EXPECT_FALSE(guideDue("1.2.0", "1.2.0"));
}

TEST(ServerListLayout, ButtonsRiseFromTheBottomAndLongListsScroll) {
    const ServerListLayout three = layoutServerList(3, 1166);
    EXPECT_EQ(three.buttonY, (std::vector<int>{43, 149, 255}));
    EXPECT_EQ(three.headerY, 355);
    EXPECT_EQ(three.contentHeight, 409);
    EXPECT_FALSE(three.scrolls);

    const ServerListLayout many = layoutServerList(12, 1166);
    EXPECT_EQ(many.contentHeight, 106 * 11 + 43 + 154);
    EXPECT_TRUE(many.scrolls);

    const ServerListLayout none = layoutServerList(0, 1166);
    EXPECT_TRUE(none.buttonY.empty());
    EXPECT_EQ(none.headerY, -54);
    EXPECT_FALSE(none.scrolls);
}
