#pragma once
// The account screens' rules, free of nodes: what a login, a registration and a password
// change accept, the e-mail address rule, the verification countdown, which server records
// can be listed, when the first-run guide is due, and where the server buttons go.

#include <json/json.h>

#include <string>
#include <string_view>
#include <vector>

namespace account {

/// The e-mail address rule of the login and registration screens: an ASCII letter or digit
/// first, then only letters, digits, "_", "-", "." and "@"; exactly one "@"; one to three "."
/// after it; no "-" or "." last; none of "@.", ".@", "..", "--", "-@", "@-".
bool isValidEmail(std::string_view text);

/// Why a form is refused, or Ok.
enum class FormCheck {
    Ok,
    BadEmail,  // the address breaks the e-mail rule
    EmptyPassword,  // no password (a password of blanks is a password)
    EmptyField,  // a box of the password change is empty
    PasswordMismatch,  // the confirmation differs from the password, letter case counting
};

FormCheck checkLogin(std::string_view email, std::string_view password);
FormCheck checkRegistration(std::string_view email, std::string_view password, std::string_view confirmation);
FormCheck checkPasswordChange(std::string_view oldPassword, std::string_view newPassword,
                              std::string_view confirmation);

/// The text key (or, for the registration mismatch, the fixed text) shown for a refusal.
struct FormMessage {
    bool isKey = true;
    std::string text;
};
/// What the login and registration screens show for a refusal; empty text for Ok.
FormMessage loginFormMessage(FormCheck check);
/// What the password change shows for a refusal; empty text for Ok.
FormMessage passwordChangeMessage(FormCheck check);

/// "mm:ss" of the seconds left (below zero reads as zero), each part at least two digits.
std::string countdownClock(int secondsLeft);
/// Whether the binding is polled after `elapsed` seconds of a code with this poll interval;
/// an interval of 0 or less never polls.
bool bindPollDue(int elapsed, int interval);

/// The servers that can be listed: only an array counts, and of it only the elements that are
/// objects with a text "name". Anything else gives an empty array.
Json::Value usableServers(const Json::Value& servers);
/// The same from the stored JSON text of an account record.
Json::Value usableServersInText(std::string_view jsonText);

/// The guide is shown when the setting "versions" is "0.0.0" or differs from the running
/// application version.
bool guideDue(std::string_view shownVersion, std::string_view nativeVersion);

/// Where the server list's buttons and header go, in the list layer's coordinates.
struct ServerListLayout {
    std::vector<int> buttonY;  // the first server lowest
    int headerY = 0;  // -54 below the top when there is no server
    int contentHeight = 0;  // 0 when there is no server
    bool scrolls = false;  // taller than the area: in a scroll view, opened at the top
};
ServerListLayout layoutServerList(int count, int areaHeight);

}  // namespace account
