#pragma once
// Where the application keeps the key that protects its saved secrets: the desktop keyring when
// one runs, else a file readable by the owner alone (mode 0600).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SecretKeyStore {
public:
    using Bytes = std::vector<unsigned char>;
    /// Makes a fresh key of the given size (the caller's random source).
    using Generator = std::function<Bytes(std::size_t)>;

    /// `label` names the key in the keyring; `fallbackFile` is used where no keyring answers.
    SecretKeyStore(std::string label, std::filesystem::path fallbackFile, bool tryKeyring = true);

    /// The stored key, or a new one made by `generate` and stored first. None when neither the
    /// keyring nor the file can keep it (or a stored key has the wrong size).
    std::optional<Bytes> loadOrCreate(std::size_t size, const Generator& generate);

    /// Where the key was found or put by the last call ("keyring" or "file").
    const std::string& lastPlace() const { return lastPlace_; }

private:
    std::optional<Bytes> fromKeyring(std::size_t size, const Generator& generate, bool& keyringAnswered);
    std::optional<Bytes> fromFile(std::size_t size, const Generator& generate);

    std::string label_;
    std::filesystem::path file_;
    bool tryKeyring_;
    std::string lastPlace_;
};

}  // namespace engine
