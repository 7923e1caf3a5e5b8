#pragma once
// Seals saved passwords with a secret box (XSalsa20-Poly1305) under the store's key, so the
// database file never holds one in clear text.

#include <optional>
#include <string>
#include <vector>

class PasswordBox {
public:
    static constexpr std::size_t kKeySize = 32;
    /// A key of the wrong size gives a box that seals nothing (every call fails).
    explicit PasswordBox(std::vector<unsigned char> key);
    PasswordBox(const PasswordBox&) = delete;
    PasswordBox& operator=(const PasswordBox&) = delete;
    ~PasswordBox();

    bool usable() const { return key_.size() == kKeySize; }
    /// "sb1:" and the Base64 of nonce and sealed bytes; empty when the box is unusable.
    std::string seal(const std::string& clear) const;
    /// The clear password, or none when the text was not sealed under this key.
    std::optional<std::string> open(const std::string& sealed) const;

    /// A fresh random key.
    static std::vector<unsigned char> makeKey(std::size_t size);

private:
    std::vector<unsigned char> key_;
};
