/*
 * Turns a text into a printable, authenticated token and back, under one key held for the object's
 * life. seal fills one buffer with nonce, tag and ciphertext, then encodes it; open undoes those
 * steps in reverse and gives up at the first that fails. Both rely on the constructor, which
 * empties the key unless libsodium started and the size fits, so usable() is the one gate.
 */
#include "store/PasswordBox.h"

#include <sodium.h>

#include <cstring>

namespace {
constexpr char kPrefix[] = "sb1:";
bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}  // namespace

PasswordBox::PasswordBox(std::vector<unsigned char> key) : key_(std::move(key)) {
    if (!ready() || key_.size() != kKeySize) key_.clear();
}

PasswordBox::~PasswordBox() {
    if (!key_.empty()) sodium_memzero(key_.data(), key_.size());
}

std::vector<unsigned char> PasswordBox::makeKey(std::size_t size) {
    ready();
    std::vector<unsigned char> key(size);
    randombytes_buf(key.data(), key.size());
    return key;
}

std::string PasswordBox::seal(const std::string& clear) const {
    if (!usable()) return {};
    // A 5-byte password takes 24 + 16 + 5 = 45 bytes, which become 60 Base64 characters, or 64
    // with the prefix.
    std::vector<unsigned char> out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size());
    unsigned char* nonce = out.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), nonce, key_.data());
    std::string text(sodium_base64_encoded_len(out.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), out.data(), out.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts the closing NUL, which would otherwise stay inside the string.
    text.resize(std::strlen(text.c_str()));
    return kPrefix + text;
}

std::optional<std::string> PasswordBox::open(const std::string& sealed) const {
    if (!usable() || sealed.rfind(kPrefix, 0) != 0) return std::nullopt;
    // sizeof counts the literal's NUL, so 5 - 1 skips the four prefix characters.
    const std::string b64 = sealed.substr(sizeof(kPrefix) - 1);
    // Nothing after the prefix holds no nonce; the decoder is never handed an empty buffer.
    if (b64.empty()) return std::nullopt;
    std::vector<unsigned char> bytes(b64.size());
    std::size_t len = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), b64.data(), b64.size(), nullptr, &len, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    std::string clear(len - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                   bytes.data() + crypto_secretbox_NONCEBYTES, len - crypto_secretbox_NONCEBYTES,
                                   bytes.data(), key_.data()) != 0) {
        return std::nullopt;
    }
    return clear;
}
