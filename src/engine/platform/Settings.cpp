/*
 * Keeps settings as text in one map of given values, layered over a table of built-in defaults.
 * Arguments, files and direct calls all end in `set`, so the value processed last for a key wins.
 * The value readers go through `maybe`, which tries the given values first and the table second.
 * The typed readers parse that text anew on each call and use the caller's fallback when it is
 * empty.
 */
#include "engine/platform/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

Settings& Settings::shared() {
    static Settings s;
    return s;
}

const std::vector<Settings::Known>& Settings::defaults() {
    // Built once, on first use. An empty default still makes a key known: `maybe` returns an empty
    // string for it rather than nothing, and readers that take a fallback then use the caller's.
    static const std::vector<Known> known = {
        {"data.dir", "", "the writable folder: database, user settings, logs (default: a folder under $XDG_DATA_HOME)"},
        {"account.url", "", "the account service's address (empty: the sandbox that ./run starts)"},
        {"signing.key", "", "the key requests to the account service are signed with"},
        {"app.id", "10003", "the application id sent to the account service"},
        {"device.fallback_ip", "127.0.0.1", "the device address sent when none can be found"},
        {"resources.dir", "", "where the pictures and data files are (default: the build's res folder)"},
        {"edition", "0", "0 simplified Chinese, 1 traditional Chinese"},
        {"window.scale", "0.5", "window size as a share of the 720 x 1280 design"},
        {"frame.interval", "0.016666667", "seconds between frames"},
    };
    return known;
}

std::vector<std::string> Settings::parseArguments(const std::vector<std::string>& args,
                                                  std::vector<std::string>* errors) {
    std::vector<std::string> rest;
    auto fail = [&](std::string e) {
        if (errors) errors->push_back(std::move(e));
    };
    auto takePair = [&](const std::string& pair) {
        auto eq = pair.find('=');
        // Only the first `=` splits, so `--set a=b=c` stores `b=c` under `a`, and `a=` stores an
        // empty value. A leading `=` would give an empty key and is refused.
        if (eq == std::string::npos || eq == 0) {
            fail("--set needs key=value, got: " + pair);
            return;
        }
        set(pair.substr(0, eq), pair.substr(eq + 1));
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--set" || a == "--settings") {
            if (i + 1 >= args.size()) {
                fail(a + " needs a value");
                break;
            }
            // The next argument is consumed whatever it looks like, and advancing `i` keeps it out
            // of `rest`.
            const std::string& v = args[++i];
            if (a == "--set") takePair(v);
            else if (!loadFile(v, errors)) fail("cannot read settings file: " + v);
        } else if (a.rfind("--set=", 0) == 0) {
            takePair(a.substr(6));
        } else if (a.rfind("--settings=", 0) == 0) {
            // A file is loaded at its place in the argument order: a `--set` after it overrides
            // the file, and one before it is overridden.
            if (!loadFile(a.substr(11), errors)) fail("cannot read settings file: " + a.substr(11));
        } else {
            rest.push_back(a);
        }
    }
    return rest;
}

namespace {
std::string trim(std::string s) {
    // `\r` is trimmed so that files with CRLF line ends give the same values; `getline` has
    // already taken the newline.
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

bool Settings::loadFile(const std::string& path, std::vector<std::string>* errors) {
    std::error_code ec;
    std::ifstream in;
    // Anything but a regular file, a directory for example, leaves `in` closed, so the next test
    // covers both a wrong kind of path and a failed open.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path);
    if (!in.is_open()) {
        if (errors) errors->push_back(path + ": not a readable file");
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string t = trim(line);
        // `#` starts a comment only as the first character after trimming; `color = #fff` keeps
        // `#fff`.
        if (t.empty() || t[0] == '#') continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) {
            if (errors) errors->push_back(path + ":" + std::to_string(n) + ": expected key = value");
            // A malformed line is reported and skipped, and does not make the load fail.
            continue;
        }
        set(trim(t.substr(0, eq)), trim(t.substr(eq + 1)));
    }
    // The loop ends both at the end of the file and on a read error; `bad()` tells them apart.
    // Values set before the error stay.
    if (in.bad()) {
        if (errors) errors->push_back(path + ": read failed");
        return false;
    }
    return true;
}

void Settings::set(std::string key, std::string value) { given_[std::move(key)] = std::move(value); }

bool Settings::isGiven(std::string_view key) const { return given_.find(key) != given_.end(); }

std::optional<std::string> Settings::maybe(std::string_view key) const {
    // A given value wins even when empty, so `--set app.id=` hides the default `10003`.
    if (auto it = given_.find(key); it != given_.end()) return it->second;
    for (auto& k : defaults())
        if (key == k.key) return std::string(k.fallback);
    return std::nullopt;
}

std::string Settings::get(std::string_view key) const { return maybe(key).value_or(""); }

std::string Settings::get(std::string_view key, std::string_view fallback) const {
    auto v = maybe(key);
    return v && !v->empty() ? *v : std::string(fallback);
}

long long Settings::integer(std::string_view key, long long fallback) const {
    auto v = maybe(key);
    if (!v || v->empty()) return fallback;
    char* end = nullptr;
    long long n = std::strtoll(v->c_str(), &end, 10);
    // The whole text must be a number: `12` gives 12, while `12px` stops at `p` and gives the
    // fallback.
    return end && *end == 0 ? n : fallback;
}

double Settings::real(std::string_view key, double fallback) const {
    auto v = maybe(key);
    if (!v || v->empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    return end && *end == 0 ? d : fallback;
}

bool Settings::flag(std::string_view key, bool fallback) const {
    auto v = maybe(key);
    if (!v || v->empty()) return fallback;
    // Any other non-empty text, such as `off` or `TRUE`, reads as false, not as the fallback.
    return *v == "1" || *v == "true" || *v == "yes" || *v == "on";
}

void Settings::clear() { given_.clear(); }

}  // namespace engine
