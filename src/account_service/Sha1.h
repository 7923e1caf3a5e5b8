#pragma once
// SHA-1 (FIPS 180-1) and HMAC over it (RFC 2104): the signature of account-service requests.

#include <cstddef>
#include <cstdint>
#include <string>

class CSHA1 {
public:
    static constexpr std::size_t kDigestSize = 20;
    enum ReportType { REPORT_HEX = 0, REPORT_DIGIT = 1 };

    CSHA1() { Reset(); }
    ~CSHA1() { Reset(); }

    void Reset();
    void Update(const unsigned char* data, std::size_t length);
    /// Completes the message; the digest is then available through GetHash.
    void Final();
    void GetHash(unsigned char* out) const;
    /// Appends the digest: form 0 as upper-case hex pairs, form 1 as decimal numbers, each
    /// separated by one blank.
    void ReportHash(std::string& out, int form = REPORT_HEX) const;
    /// The digest of a whole file; false when no path is given or it cannot be read.
    bool HashFile(const char* path);

private:
    void transform(const unsigned char block[64]);
    std::uint32_t state_[5];
    std::uint64_t bitCount_ = 0;
    unsigned char buffer_[64];
    std::size_t buffered_ = 0;
    unsigned char digest_[kDigestSize];
};

class CHMAC_SHA1 {
public:
    /// HMAC-SHA1 of `text` under `key`; writes 20 bytes to `digest`.
    void HMAC_SHA1(const unsigned char* text, std::size_t textLength, const unsigned char* key, std::size_t keyLength,
                   unsigned char* digest);

private:
    CSHA1 sha_;
};
