#pragma once
// Settings: key = value pairs from the command line (`--set key=value`, repeatable) and
// settings files (`--settings FILE`, one `key = value` a line, `#` starts a comment). Later
// ones win. Every part of the system reads them here.
//
// Known keys and their defaults are listed in `Settings::defaults()`; code may read others.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    static Settings& shared();

    /// Reads `--set key=value` and `--settings FILE` out of `args` and returns the rest, in
    /// order. Problems (a malformed pair, an unreadable file) go into `errors`.
    std::vector<std::string> parseArguments(const std::vector<std::string>& args,
                                            std::vector<std::string>* errors = nullptr);
    /// Reads a settings file; false when it cannot be read.
    bool loadFile(const std::string& path, std::vector<std::string>* errors = nullptr);

    void set(std::string key, std::string value);
    /// True when the key was given (by an argument, a file or `set`), not only defaulted.
    bool isGiven(std::string_view key) const;
    /// The value, or the default, or empty.
    std::string get(std::string_view key) const;
    std::string get(std::string_view key, std::string_view fallback) const;
    std::optional<std::string> maybe(std::string_view key) const;
    long long integer(std::string_view key, long long fallback = 0) const;
    double real(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;

    /// The keys every build knows, with their defaults and a line on each.
    struct Known {
        const char* key;
        const char* fallback;
        const char* meaning;
    };
    static const std::vector<Known>& defaults();

    /// Forgets every given value (tests).
    void clear();

private:
    std::map<std::string, std::string, std::less<>> given_;
};

}  // namespace engine
