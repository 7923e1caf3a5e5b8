/*
 * Finds resource files by name, keeps the writable folder, and reads and writes whole files. A
 * lookup tries the search paths in order and then the resource root itself, and the text reader
 * goes through that lookup. The writable folder is worked out once and cached until it is set anew
 * or reset. The paths are plain members without a lock, so callers on several threads must arrange
 * their own order.
 */
#include "engine/platform/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

#ifndef COMPANION_DEFAULT_RESOURCES
#define COMPANION_DEFAULT_RESOURCES "res"
#endif

namespace engine {

FileUtils& FileUtils::shared() {
    static FileUtils f;
    return f;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) searchPaths_.insert(searchPaths_.begin(), path);
    else searchPaths_.push_back(path);
}

void FileUtils::setResourceRoot(std::string root) { root_ = std::move(root); }

namespace {
bool isFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Compares whole segments between slashes: "a/../b" is refused at its second segment, while "a..b"
// is one segment and passes. The loop runs up to and including the size so that the last segment
// is seen too.
bool climbsOut(const std::string& name) {
    std::size_t i = 0;
    while (i <= name.size()) {
        std::size_t j = name.find('/', i);
        if (j == std::string::npos) j = name.size();
        if (name.compare(i, j - i, "..") == 0 && j - i == 2) return true;
        i = j + 1;
    }
    return false;
}

std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a.back() == '/' ? a + b : a + "/" + b;
}
}  // namespace

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isFile(name) ? name : "";
    if (climbsOut(name)) return "";
    std::string root = root_;
    // An explicit root wins; otherwise the setting is asked again on each lookup.
    if (root.empty()) root = Settings::shared().get("resources.dir", COMPANION_DEFAULT_RESOURCES);
    for (const auto& sp : searchPaths_) {
        std::string base = isAbsolute(sp) ? sp : join(root, sp);
        std::string p = join(base, name);
        if (isFile(p)) return p;
    }
    std::string p = join(root, name);
    return isFile(p) ? p : "";
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    std::string p = fullPathFor(name);
    if (p.empty()) return std::nullopt;
    return readWholeFile(p);
}

std::string FileUtils::writablePath() {
    if (writable_.empty()) {
        std::string dir = Settings::shared().get("data.dir");
        if (dir.empty()) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const char* home = std::getenv("HOME");
            // An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the base becomes
            // /home/u/.local/share.
            std::string base = xdg && *xdg ? xdg : std::string(home ? home : "/tmp") + "/.local/share";
            dir = base + "/yunximen-companion";
        }
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        writable_ = dir;
    }
    // Runs on every call, so a folder deleted meanwhile is made again. A failure is only logged,
    // and the path is still returned.
    if (!makeDirectories(writable_)) logf("cannot make the writable folder %s", writable_.c_str());
    return writable_;
}

void FileUtils::setWritablePath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    writable_ = std::move(path);
}

std::string FileUtils::writableFile(const std::string& name) { return join(writablePath(), name); }

// Makes each prefix in turn: "/a/b" gives "", which is skipped, then "/a", then "/a/b". New
// folders are open to the user alone.
bool FileUtils::makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        cur = path.substr(0, j);
        if (!cur.empty()) {
            struct stat st {};
            if (::stat(cur.c_str(), &st) != 0 && ::mkdir(cur.c_str(), 0700) != 0) {
                // mkdir also fails when another process made the folder just after the first stat,
                // so only a path that is still absent is an error.
                if (::stat(cur.c_str(), &st) != 0) return false;
            }
        }
        i = j + 1;
    }
    struct stat st {};
    // The loop accepts anything that exists, so a plain file at the end of the path is caught
    // here.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FileUtils::readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file yields an empty string, not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

bool FileUtils::writeWholeFile(const std::string& path, const std::string& content) {
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename. The temporary file sits beside its
        // target, which keeps the rename within one folder.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

void FileUtils::reset() {
    searchPaths_.clear();
    root_.clear();
    writable_.clear();
}

}  // namespace engine
