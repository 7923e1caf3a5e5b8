/*
 * Makes a uniquely named folder when the object is built and removes it with its contents at the
 * end, unless it is to be kept.
 */
#include "engine/platform/ScratchFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {

ScratchFolder::ScratchFolder(std::string_view tag) {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    std::string pattern = (temp / (std::string(tag) + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer with a closing
    // zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error_ = "cannot make a folder " + pattern + ": " + std::strerror(errno);
        return;
    }
    path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty() || kept_) return;
    // Errors during removal are ignored, since a destructor has nobody to report to.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
