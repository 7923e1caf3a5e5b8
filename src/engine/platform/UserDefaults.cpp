#include "engine/platform/UserDefaults.h"

#include <cstdlib>

#include "engine/platform/FileUtils.h"

namespace engine {

UserDefaults& UserDefaults::shared() {
    static UserDefaults u;
    return u;
}

namespace {
// Tabs, newlines and backslashes are escaped so that a value cannot break the line format.
std::string escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

std::string UserDefaults::filePath() const { return FileUtils::shared().writableFile("UserDefault.txt"); }

void UserDefaults::ensureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    auto content = FileUtils::readWholeFile(filePath());
    if (!content) return;
    std::size_t i = 0;
    while (i < content->size()) {
        std::size_t e = content->find('\n', i);
        if (e == std::string::npos) e = content->size();
        std::string_view line(content->data() + i, e - i);
        auto tab = line.find('\t');
        if (tab != std::string_view::npos) values_[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
        i = e + 1;
    }
}

std::string UserDefaults::string(std::string_view key, std::string_view fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    ensureLoaded();
    values_[std::string(key)] = std::string(value);
    dirty_ = true;
}

bool UserDefaults::boolean(std::string_view key, bool fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return it->second == "true" || it->second == "1";
}

void UserDefaults::setBoolean(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

long long UserDefaults::integer(std::string_view key, long long fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    long long v = std::strtoll(it->second.c_str(), &end, 10);
    return end && *end == 0 && !it->second.empty() ? v : fallback;
}

void UserDefaults::setInteger(std::string_view key, long long value) { setString(key, std::to_string(value)); }

bool UserDefaults::has(std::string_view key) const {
    ensureLoaded();
    return values_.find(key) != values_.end();
}

void UserDefaults::remove(std::string_view key) {
    ensureLoaded();
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

bool UserDefaults::flush() {
    ensureLoaded();
    std::string out;
    for (auto& [k, v] : values_) out += escape(k) + "\t" + escape(v) + "\n";
    bool ok = FileUtils::writeWholeFile(filePath(), out);
    if (ok) dirty_ = false;
    return ok;
}

void UserDefaults::reload() {
    loaded_ = false;
    dirty_ = false;
    values_.clear();
}

}  // namespace engine
