/*
 * Decides what the account screens accept and show, using only the arguments, so the rules can be
 * tested without a screen. A form check returns the first refusal it meets, and the message
 * functions turn that into a text key or a fixed text. The other functions cover the countdown,
 * polling, server records, the guide and the list layout.
 */
#include "account/screens/AccountRules.h"

#include <algorithm>
#include <cstdio>

#include "records/JsonRead.h"

namespace account {
namespace {

// Explicit ranges keep the test independent of the locale and well defined for negative char
// values, which bytes of non-ASCII text can have.
bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

bool isValidEmail(std::string_view text) {
    if (text.empty() || !isAsciiLetterOrDigit(text.front())) return false;
    for (char c : text.substr(1)) {
        if (!isAsciiLetterOrDigit(c) && c != '_' && c != '-' && c != '.' && c != '@') return false;
    }
    if (std::count(text.begin(), text.end(), '@') != 1) return false;
    const std::string_view domain = text.substr(text.find('@') + 1);
    const auto dots = std::count(domain.begin(), domain.end(), '.');
    if (dots < 1 || dots > 3) return false;
    if (text.back() == '-' || text.back() == '.') return false;
    for (std::string_view pair : {"@.", ".@", "..", "--", "-@", "@-"}) {
        if (text.find(pair) != std::string_view::npos) return false;
    }
    return true;
}

FormCheck checkLogin(std::string_view email, std::string_view password) {
    if (!isValidEmail(email)) return FormCheck::BadEmail;
    if (password.empty()) return FormCheck::EmptyPassword;
    return FormCheck::Ok;
}

FormCheck checkRegistration(std::string_view email, std::string_view password, std::string_view confirmation) {
    if (!isValidEmail(email)) return FormCheck::BadEmail;
    if (password.empty()) return FormCheck::EmptyPassword;
    // Passwords are compared exactly: Abc and abc are two passwords.
    if (password != confirmation) return FormCheck::PasswordMismatch;
    return FormCheck::Ok;
}

FormCheck checkPasswordChange(std::string_view oldPassword, std::string_view newPassword,
                              std::string_view confirmation) {
    // Emptiness is tested before equality, so three empty boxes are refused as empty rather than
    // accepted as matching.
    if (oldPassword.empty() || newPassword.empty() || confirmation.empty()) return FormCheck::EmptyField;
    if (newPassword != confirmation) return FormCheck::PasswordMismatch;
    return FormCheck::Ok;
}

FormMessage loginFormMessage(FormCheck check) {
    switch (check) {
        case FormCheck::BadEmail: return {true, "LogIn_email_geshibudui"};
        case FormCheck::EmptyPassword: return {true, "LogIn_mimaweikong"};
        case FormCheck::PasswordMismatch: return {false, "两次输入的密码不一样"};
        case FormCheck::EmptyField: return {true, "change_password_isnull"};
        case FormCheck::Ok: break;
    }
    return {true, ""};
}

FormMessage passwordChangeMessage(FormCheck check) {
    switch (check) {
        case FormCheck::EmptyField: return {true, "change_password_isnull"};
        // Only the mismatch differs from the login form: here it is a text key, there a fixed
        // text.
        case FormCheck::PasswordMismatch: return {true, "change_password_mimabuyiyang"};
        default: return loginFormMessage(check);
    }
}

std::string countdownClock(int secondsLeft) {
    secondsLeft = std::max(secondsLeft, 0);
    char text[32];
    // 220 seconds read "03:40". Minutes are not capped at two digits: 6000 seconds read "100:00".
    std::snprintf(text, sizeof text, "%02d:%02d", secondsLeft / 60, secondsLeft % 60);
    return text;
}

// Testing the interval first keeps the remainder from dividing by zero. An interval of 5 is due at
// 5, 10 and 15 seconds, but not at 0.
bool bindPollDue(int elapsed, int interval) { return interval > 0 && elapsed > 0 && elapsed % interval == 0; }

Json::Value usableServers(const Json::Value& servers) {
    Json::Value usable(Json::arrayValue);
    if (!servers.isArray()) return usable;
    for (const Json::Value& server : servers) {
        // The object test comes first, so the member lookup is made on objects only.
        if (server.isObject() && json::member(server, "name").isString()) usable.append(server);
    }
    return usable;
}

Json::Value usableServersInText(std::string_view jsonText) {
    Json::Value parsed;
    if (jsonText.empty() || !json::parse(jsonText, parsed)) return Json::Value(Json::arrayValue);
    return usableServers(parsed);
}

bool guideDue(std::string_view shownVersion, std::string_view nativeVersion) {
    // "0.0.0" makes the guide due even if the running version is also "0.0.0".
    return shownVersion == "0.0.0" || shownVersion != nativeVersion;
}

ServerListLayout layoutServerList(int count, int areaHeight) {
    constexpr int kFirstY = 43, kStep = 106, kHeaderAbove = 100, kBottomMargin = 154, kEmptyHeaderY = -54;
    ServerListLayout layout;
    for (int i = 0; i < count; ++i) layout.buttonY.push_back(kStep * i + kFirstY);
    // Returning here keeps back() off an empty vector and leaves the height at 0 and scrolling
    // off.
    if (count == 0) {
        layout.headerY = kEmptyHeaderY;
        return layout;
    }
    const int last = layout.buttonY.back();
    layout.headerY = last + kHeaderAbove;
    layout.contentHeight = last + kBottomMargin;
    // Three servers sit at 43, 149 and 255, giving a header at 355 and a content height of 409; an
    // area of exactly 409 does not scroll.
    layout.scrolls = layout.contentHeight > areaHeight;
    return layout;
}

}  // namespace account
