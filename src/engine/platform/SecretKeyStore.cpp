/*
 * Fetches a stored key of a given size, or generates and stores one at first use. loadOrCreate
 * asks the desktop keyring first and turns to a file when the keyring is not to be tried, has no
 * session bus or fails. The keyring holds the key as hex text under the label, the file as raw
 * bytes. A key is returned only once it has been read back whole or stored, so callers must be
 * ready for an empty result.
 */
#include "engine/platform/SecretKeyStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

const SecretSchema* schema() {
    // The attribute list ends at the entry with the null name.
    static const SecretSchema s = {
        "org.yunximen.companion.StoreKey",
        SECRET_SCHEMA_NONE,
        {{"label", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

// Two lower-case digits per byte, high half first: 0xA7 gives 10 and 7, so "a7".
std::string toHex(const SecretKeyStore::Bytes& b) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : b) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// The strict inverse of toHex: exactly two digits per byte and no capitals. "a7" gives 10 * 16 + 7
// = 167. The text must not be null.
std::optional<SecretKeyStore::Bytes> fromHex(const char* text, std::size_t size) {
    std::string s(text);
    if (s.size() != size * 2) return std::nullopt;
    SecretKeyStore::Bytes out(size);
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < size; ++i) {
        const int hi = nibble(s[2 * i]), lo = nibble(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace

SecretKeyStore::SecretKeyStore(std::string label, std::filesystem::path fallbackFile, bool tryKeyring)
    : label_(std::move(label)), file_(std::move(fallbackFile)), tryKeyring_(tryKeyring) {}

std::optional<SecretKeyStore::Bytes> SecretKeyStore::loadOrCreate(std::size_t size, const Generator& generate) {
    // A keyring needs a session bus; without one, asking would only wait or fail.
    if (tryKeyring_ && std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        // Tells the two kinds of empty result apart: false means the keyring could not serve and
        // the file may be used, true means it holds something unfit. Falling back in the second
        // case would leave two different keys in two places.
        bool answered = false;
        auto key = fromKeyring(size, generate, answered);
        if (key) {
            lastPlace_ = "keyring";
            return key;
        }
        if (answered) return std::nullopt;  // the keyring runs but holds a key we cannot use
    }
    auto key = fromFile(size, generate);
    if (key) lastPlace_ = "file";
    return key;
}

std::optional<SecretKeyStore::Bytes> SecretKeyStore::fromKeyring(std::size_t size, const Generator& generate,
                                                                 bool& answered) {
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "label", label_.c_str(), nullptr);
    if (error) {
        logf("密钥环不可用: %s", error->message);
        g_error_free(error);
        return std::nullopt;
    }
    // No error means the lookup worked, and a null result then simply means that no key is stored
    // yet.
    answered = true;
    if (found) {
        auto key = fromHex(found, size);
        secret_password_free(found);
        if (!key) logLine("密钥环中的密钥格式不对");
        return key;
    }
    Bytes fresh = generate(size);
    const std::string hex = toHex(fresh);
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label_.c_str(), hex.c_str(),
                                                       nullptr, &error, "label", label_.c_str(), nullptr);
    if (error) {
        logf("密钥环保存失败: %s", error->message);
        g_error_free(error);
        answered = false;  // let the file take it
        // The fresh key is dropped here; fromFile generates its own if it needs one.
        return std::nullopt;
    }
    if (!stored) {
        answered = false;
        return std::nullopt;
    }
    return fresh;
}

std::optional<SecretKeyStore::Bytes> SecretKeyStore::fromFile(std::size_t size, const Generator& generate) {
    const std::string path = file_.string();
    // O_NOFOLLOW refuses a symbolic link as the last part of the path.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat st {};
        // Asks the open descriptor, so the check and the read concern the same file. Any right for
        // group or others disqualifies it: 0640 & 077 leaves 040, while 0600 leaves 0. The owner
        // must be the current user.
        if (::fstat(fd, &st) != 0 || (st.st_mode & 077) != 0 || st.st_uid != ::getuid()) {
            ::close(fd);
            logf("密钥文件权限不对，不使用: %s", path.c_str());
            return std::nullopt;
        }
        Bytes key(size);
        const ssize_t n = ::read(fd, key.data(), size);
        char extra;
        // Reading one byte more must meet the end of the file, so a longer file is refused as well
        // as a shorter one.
        const ssize_t more = ::read(fd, &extra, 1);
        ::close(fd);
        if (n != static_cast<ssize_t>(size) || more != 0) {
            logf("密钥文件长度不对: %s", path.c_str());
            return std::nullopt;
        }
        return key;
    }
    // Write the new key under a temporary name first, so that a crash never leaves half a key.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // A leftover from an interrupted run is removed first, or O_EXCL would make the open fail.
    const std::string tmp = path + ".new";
    ::unlink(tmp.c_str());
    // Mode 0600 is what the permission check asks for when the key is next read.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        logf("无法创建密钥文件: %s", path.c_str());
        return std::nullopt;
    }
    Bytes fresh = generate(size);
    // fsync comes before the rename, so the final name does not point at data still waiting to
    // reach the disk.
    const bool ok = ::write(fd, fresh.data(), fresh.size()) == static_cast<ssize_t>(fresh.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        logf("无法写入密钥文件: %s", path.c_str());
        return std::nullopt;
    }
    return fresh;
}

}  // namespace engine
