#pragma once
// A new empty folder of this process's own under the temp directory, removed with all it
// holds when the object ends. Kept in a static, it lasts until the process ends normally;
// a process that crashes leaves it behind for a look.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ScratchFolder {
public:
    /// Makes "<temp>/<tag>-XXXXXX". When that fails `path()` is empty and `error()` says why.
    explicit ScratchFolder(std::string_view tag);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }
    /// Leaves the folder in place when the object ends (it holds something to look at).
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    std::string error_;
    bool kept_ = false;
};

}  // namespace engine
