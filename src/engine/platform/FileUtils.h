#pragma once
// Files: the search paths that pictures and data are looked up in (the edition's folder
// first), and the writable folder (the setting `data.dir`, else a folder under the user's
// data home) where the database, the user defaults and the logs live.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& shared();

    /// Folders looked in, in order. Relative names are taken from the resource root.
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void addSearchPath(const std::string& path, bool front = false);
    /// The folder relative search paths start from (the built resources by default).
    void setResourceRoot(std::string root);

    /// The full path of `name`: absolute names as they are, else the first search path that
    /// holds it; empty when none does. A name that climbs out of its folder ("..") is
    /// never found.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    std::optional<std::string> readText(const std::string& name) const;

    /// The writable folder, made on first use, ending without a slash.
    std::string writablePath();
    void setWritablePath(std::string path);
    /// `name` inside the writable folder.
    std::string writableFile(const std::string& name);

    static bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }
    static bool makeDirectories(const std::string& path);
    static std::optional<std::string> readWholeFile(const std::string& path);
    /// Writes through a temporary file and a rename, so a reader sees the old or the new.
    static bool writeWholeFile(const std::string& path, const std::string& content);

    void reset();

private:
    std::vector<std::string> searchPaths_;
    std::string root_;
    std::string writable_;
};

}  // namespace engine
