/*
 * Computes SHA-1 over data fed in pieces, and a keyed digest made of two such hashes. Update
 * gathers bytes into a 64-byte buffer and passes each full block to transform, which folds it into
 * the five state words. Final pads the message and writes the digest. A caller goes through Reset,
 * any number of Update calls, Final and then GetHash; the digest stays readable until the next
 * Final.
 */
#include "account_service/Sha1.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {
// Needs bits from 1 to 31, since shifting a 32-bit value by 32 is undefined; the calls here use 1,
// 5 and 30.
std::uint32_t rol(std::uint32_t v, int bits) { return (v << bits) | (v >> (32 - bits)); }
}  // namespace

void CSHA1::Reset() {
    state_[0] = 0x67452301;
    state_[1] = 0xEFCDAB89;
    state_[2] = 0x98BADCFE;
    state_[3] = 0x10325476;
    state_[4] = 0xC3D2E1F0;
    bitCount_ = 0;
    buffered_ = 0;
    std::memset(buffer_, 0, sizeof buffer_);
}

void CSHA1::transform(const unsigned char block[64]) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
        // Assembles each word high byte first whatever the host's byte order: bytes 01 02 03 04
        // give 0x01020304.
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) w[i] = rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        // The sum is meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
        const std::uint32_t t = rol(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rol(b, 30);
        b = a;
        a = t;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
}

void CSHA1::Update(const unsigned char* data, std::size_t length) {
    bitCount_ += static_cast<std::uint64_t>(length) * 8;
    while (length > 0) {
        // Takes no more than the buffer has room for: with 60 bytes held and 10 arriving, 4
        // complete the block and the other 6 start the next one.
        const std::size_t take = std::min(length, sizeof buffer_ - buffered_);
        std::memcpy(buffer_ + buffered_, data, take);
        buffered_ += take;
        data += take;
        length -= take;
        if (buffered_ == sizeof buffer_) {
            transform(buffer_);
            buffered_ = 0;
        }
    }
}

void CSHA1::Final() {
    // Saved before padding, because the Update calls below also raise bitCount_ and the trailer
    // must hold the message's own length.
    const std::uint64_t bits = bitCount_;
    unsigned char pad = 0x80;
    Update(&pad, 1);
    // Zeros run until 8 bytes of a block remain for the length. A 60-byte message reaches 61 with
    // the 0x80, so 3 zeros close that block and 56 more open another.
    pad = 0;
    while (buffered_ != 56) Update(&pad, 1);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    Update(length, 8);
    for (int i = 0; i < 20; ++i) digest_[i] = static_cast<unsigned char>(state_[i / 4] >> (24 - 8 * (i % 4)));
    // Clear the running state; the digest stays for GetHash.
    unsigned char keep[kDigestSize];
    std::memcpy(keep, digest_, sizeof keep);
    Reset();
    std::memcpy(digest_, keep, sizeof keep);
}

void CSHA1::GetHash(unsigned char* out) const { std::memcpy(out, digest_, kDigestSize); }

void CSHA1::ReportHash(std::string& out, int form) const {
    if (form != REPORT_HEX && form != REPORT_DIGIT) {
        out += "Error: Unknown report type!";
        return;
    }
    char part[8];
    for (std::size_t i = 0; i < kDigestSize; ++i) {
        if (i) out += ' ';
        std::snprintf(part, sizeof part, form == REPORT_HEX ? "%02X" : "%u", static_cast<unsigned>(digest_[i]));
        out += part;
    }
}

bool CSHA1::HashFile(const char* path) {
    if (!path) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    Reset();
    std::vector<char> chunk(8000);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and ends the loop, but its bytes still count: a
        // 20000-byte file arrives as 8000, 8000 and 4000.
        const auto n = in.gcount();
        if (n > 0) Update(reinterpret_cast<const unsigned char*>(chunk.data()), static_cast<std::size_t>(n));
    }
    Final();
    return true;
}

void CHMAC_SHA1::HMAC_SHA1(const unsigned char* text, std::size_t textLength, const unsigned char* key,
                           std::size_t keyLength, unsigned char* digest) {
    unsigned char block[64] = {};
    // A key longer than one block is replaced by its 20-byte digest; a shorter one is used as it
    // is. Either way zeros fill the rest, so a 33-byte key is followed by 31 of them.
    if (keyLength > sizeof block) {
        sha_.Reset();
        sha_.Update(key, keyLength);
        sha_.Final();
        sha_.GetHash(block);
    } else {
        std::memcpy(block, key, keyLength);
    }
    unsigned char pad[64];
    for (int i = 0; i < 64; ++i) pad[i] = block[i] ^ 0x36;
    unsigned char inner[CSHA1::kDigestSize];
    sha_.Reset();
    sha_.Update(pad, sizeof pad);
    sha_.Update(text, textLength);
    sha_.Final();
    sha_.GetHash(inner);
    // The second pass reuses sha_, which is why the first digest was copied to inner before this
    // point.
    for (int i = 0; i < 64; ++i) pad[i] = block[i] ^ 0x5C;
    sha_.Reset();
    sha_.Update(pad, sizeof pad);
    sha_.Update(inner, sizeof inner);
    sha_.Final();
    sha_.GetHash(digest);
}
