/*
 * Keeps named strings in a map that is filled from a tab-separated file on first access and
 * written back whole by `flush`. The accessors call `ensureLoaded` first, so callers need no
 * separate load step. Changes stay in memory until a flush succeeds. A file that cannot be read
 * properly is renamed rather than overwritten, and whatever entries could be parsed carry on.
 */
#include "engine/platform/UserDefaults.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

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

// A single left-to-right pass, so an escaped backslash followed by `t` comes back as a backslash
// and a `t`, not as a tab. An unknown escape yields its second character, and a lone backslash at
// the end is kept.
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

namespace {
// Moves a settings file that cannot be read aside whole, so that it is never overwritten.
void setAside(const std::string& path, const char* why) {
    std::error_code ec;
    const std::string aside = path + ".damaged-" + std::to_string(Clock::shared().wallSeconds());
    // The `error_code` form reports a failed rename in the log instead of throwing out of a simple
    // read.
    std::filesystem::rename(path, aside, ec);
    if (ec) logf("用户设置文件 %s %s，也无法移开：%s；使用默认设置", path.c_str(), why, ec.message().c_str());
    else logf("用户设置文件 %s %s，已移到 %s；使用默认设置", path.c_str(), why, aside.c_str());
}
}  // namespace

void UserDefaults::ensureLoaded() const {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file also counts as loaded, with no values,
    // and is not tried again until `reload`.
    loaded_ = true;
    values_.clear();
    const std::string path = filePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::optional<std::string> content;
    if (std::filesystem::is_regular_file(path, ec)) content = FileUtils::readWholeFile(path);
    if (!content) {
        setAside(path, "无法读取");
        return;
    }
    // Every line this file is written with holds a tab and no NUL; anything else is damage.
    bool damaged = content->find('\0') != std::string::npos;
    std::size_t i = 0;
    while (i < content->size()) {
        std::size_t e = content->find('\n', i);
        // A last line without a newline is still read.
        if (e == std::string::npos) e = content->size();
        std::string_view line(content->data() + i, e - i);
        auto tab = line.find('\t');
        // Keys are written with their tabs escaped, so the first raw tab is the separator. If a
        // key occurs twice, the later line wins.
        if (tab != std::string_view::npos) values_[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
        else if (!line.empty()) damaged = true;
        i = e + 1;
    }
    if (damaged) {
        // What could be read is kept, in memory and in a fresh file; the old one is set aside.
        setAside(path, "已损坏");
        std::string out;
        for (auto& [k, v] : values_) out += escape(k) + "\t" + escape(v) + "\n";
        if (!values_.empty()) FileUtils::writeWholeFile(path, out);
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

bool UserDefaults::has(std::string_view key) const {
    ensureLoaded();
    return values_.find(key) != values_.end();
}

void UserDefaults::remove(std::string_view key) {
    ensureLoaded();
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        // Removing an absent key leaves `dirty_` as it was.
        dirty_ = true;
    }
}

bool UserDefaults::flush() {
    // Without this, a flush before the first access would write an empty map over the stored
    // values.
    ensureLoaded();
    std::string out;
    for (auto& [k, v] : values_) out += escape(k) + "\t" + escape(v) + "\n";
    bool ok = FileUtils::writeWholeFile(filePath(), out);
    // After a failed write the values stay marked as unsaved.
    if (ok) dirty_ = false;
    else logf("用户设置无法写入 %s", filePath().c_str());
    return ok;
}

void UserDefaults::reload() {
    // The file is not read here but at the next access, from wherever `filePath()` then points.
    // Changes not yet flushed are dropped.
    loaded_ = false;
    dirty_ = false;
    values_.clear();
}

}  // namespace engine
