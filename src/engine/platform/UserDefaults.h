#pragma once
// User defaults: a few named values kept in a small file in the writable folder
// ("UserDefault.txt", one `key<TAB>value` a line, escaped). `flush()` writes it at once;
// otherwise it is written when the application goes to the background or ends.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class UserDefaults {
public:
    static UserDefaults& shared();

    std::string string(std::string_view key, std::string_view fallback = "") const;
    void setString(std::string_view key, std::string_view value);
    bool has(std::string_view key) const;
    void remove(std::string_view key);

    bool flush();
    /// Forgets what is in memory and reads the file again (the writable folder changed).
    void reload();
    std::string filePath() const;

private:
    void ensureLoaded() const;
    mutable bool loaded_ = false;
    mutable std::map<std::string, std::string, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
