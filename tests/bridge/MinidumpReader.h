/*
 * Parses a minidump held in memory into plain structures that a test can compare. Reading starts
 * at the header, goes on to the stream directory, and from there to the thread, module, exception
 * and system streams, whose records point to contexts and names elsewhere in the file. Positions
 * are offsets from the start of the file, and numbers are taken in the machine's own byte order. A
 * stream that is absent leaves its fields at their defaults, so a test should check the directory
 * before relying on them. Damaged input is mostly reported by an exception.
 */
#pragma once
// A small reader of the dumps the crash handler writes, enough to check them from the outside.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dumpcheck {

struct Module {
    std::uint64_t base = 0;
    std::uint32_t size = 0;
    std::string name;
    std::string codeViewSignature;  // "RSDS" when a build id was found
    // The 16 bytes after the signature; empty when the module has no large enough record.
    std::vector<std::uint8_t> guid;
};

// The stack pointer, instruction pointer and flags come from the thread's separate context record;
// the other values stand in the thread list itself.
struct Thread {
    std::uint32_t id = 0;
    std::uint64_t stackStart = 0;
    std::uint32_t stackSize = 0;
    std::uint32_t contextSize = 0;
    std::uint32_t contextFlags = 0;
    std::uint64_t rsp = 0, rip = 0;
};

struct Dump {
    std::uint32_t version = 0;
    // Keyed by type, so if a type occurred twice the later directory entry would replace the
    // earlier.
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> streams;  // type -> (size, rva)
    std::vector<Thread> threads;
    std::vector<Module> modules;
    std::uint32_t exceptionThread = 0, exceptionCode = 0, exceptionFlags = 0;
    std::uint64_t exceptionAddress = 0;
    std::uint32_t contextFlags = 0;
    std::uint64_t rip = 0, rsp = 0;
    std::uint16_t architecture = 0;
    std::uint32_t platform = 0, processors = 0;
    std::string osVersion;
};

class Reader {
public:
    explicit Reader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Copies a value out of the bytes, which works at unaligned offsets where a pointer cast would
    // not be allowed. T must be trivially copyable. The offset is 64 bits wide, so a 32-bit
    // position near its maximum does not wrap before the comparison.
    template <class T>
    T at(std::uint64_t offset) const {
        if (offset + sizeof(T) > bytes_.size()) throw std::runtime_error("read past the end of the dump");
        T v;
        std::memcpy(&v, bytes_.data() + offset, sizeof v);
        return v;
    }

    // The leading length counts bytes, not characters, and excludes itself: "libc" has length 8,
    // with its units at rva + 4, 6, 8 and 10. A unit outside ASCII becomes one '?', so a character
    // stored as a surrogate pair gives two.
    std::string utf16(std::uint32_t rva) const {
        const auto length = at<std::uint32_t>(rva);
        std::string out;
        for (std::uint32_t i = 0; i < length; i += 2) {
            const auto unit = at<std::uint16_t>(rva + 4 + i);
            if (unit < 0x80) out += static_cast<char>(unit);
            else out += '?';
        }
        return out;
    }

    Dump read() const {
        Dump d;
        if (at<std::uint32_t>(0) != 0x504d444d) throw std::runtime_error("not a minidump");
        // Only the low 16 bits are kept for comparison; the upper half of the field is dropped.
        d.version = at<std::uint32_t>(4) & 0xFFFF;
        const auto count = at<std::uint32_t>(8);
        const auto directory = at<std::uint32_t>(12);
        for (std::uint32_t i = 0; i < count; ++i) {
            // A directory entry is 12 bytes: type, size, position. Entry 2 thus starts 24 bytes
            // into the directory. The ull suffix makes the sum 64 bits wide.
            const std::uint64_t e = directory + i * 12ull;
            d.streams[at<std::uint32_t>(e)] = {at<std::uint32_t>(e + 4), at<std::uint32_t>(e + 8)};
        }
        if (auto s = stream(d, 3)) {
            const auto n = at<std::uint32_t>(*s);
            for (std::uint32_t i = 0; i < n; ++i) {
                // Thread records of 48 bytes follow a 4-byte count, so the second one starts at 4
                // + 48 = 52 bytes into the stream.
                const std::uint64_t t = *s + 4 + i * 48ull;
                // The values fill the members in declaration order, so reordering Thread would
                // silently mix them up. The flags and both pointers stay zero until the context is
                // read below.
                Thread thread{at<std::uint32_t>(t), at<std::uint64_t>(t + 24), at<std::uint32_t>(t + 32),
                              at<std::uint32_t>(t + 40)};
                const auto contextRva = at<std::uint32_t>(t + 44);
                thread.contextFlags = at<std::uint32_t>(contextRva + 0x30);
                thread.rsp = at<std::uint64_t>(contextRva + 0x98);
                thread.rip = at<std::uint64_t>(contextRva + 0xF8);
                d.threads.push_back(thread);
            }
        }
        if (auto s = stream(d, 4)) {
            const auto n = at<std::uint32_t>(*s);
            for (std::uint32_t i = 0; i < n; ++i) {
                // Module records are 108 bytes after the same kind of count, which puts the second
                // at byte 112.
                const std::uint64_t m = *s + 4 + i * 108ull;
                Module module;
                module.base = at<std::uint64_t>(m);
                module.size = at<std::uint32_t>(m + 8);
                module.name = utf16(at<std::uint32_t>(m + 20));
                const auto cvSize = at<std::uint32_t>(m + 76), cvRva = at<std::uint32_t>(m + 80);
                // The signature and the 16 identifier bytes take 20, and 4 more belong to the
                // record. A smaller one, or none, leaves both members empty, which is how a test
                // sees that no build id was found.
                if (cvSize >= 24) {
                    module.codeViewSignature.assign(reinterpret_cast<const char*>(bytes_.data() + cvRva), 4);
                    module.guid.assign(bytes_.begin() + cvRva + 4, bytes_.begin() + cvRva + 20);
                }
                d.modules.push_back(module);
            }
        }
        // This stream holds a single record with no count before it. Its context uses the same
        // three offsets as a thread's, so the crashed thread's values can be compared with the
        // thread list.
        if (auto s = stream(d, 6)) {
            d.exceptionThread = at<std::uint32_t>(*s);
            d.exceptionCode = at<std::uint32_t>(*s + 8);
            d.exceptionFlags = at<std::uint32_t>(*s + 12);
            d.exceptionAddress = at<std::uint64_t>(*s + 24);
            const auto contextRva = at<std::uint32_t>(*s + 164);
            d.contextFlags = at<std::uint32_t>(contextRva + 0x30);
            d.rsp = at<std::uint64_t>(contextRva + 0x98);
            d.rip = at<std::uint64_t>(contextRva + 0xF8);
        }
        if (auto s = stream(d, 7)) {
            d.architecture = at<std::uint16_t>(*s);
            d.processors = at<std::uint8_t>(*s + 6);
            d.platform = at<std::uint32_t>(*s + 20);
            d.osVersion = utf16(at<std::uint32_t>(*s + 24));
        }
        return d;
    }

    // A file that cannot be opened yields no bytes, so the first read throws instead of returning
    // an empty dump. The result owns its data and outlives the temporary reader.
    static Dump fromFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Reader(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})).read();
    }

private:
    // Gives the position of a stream, the second half of the stored pair, or nothing when the dump
    // lacks that type.
    static std::optional<std::uint32_t> stream(const Dump& d, std::uint32_t type) {
        auto it = d.streams.find(type);
        if (it == d.streams.end()) return std::nullopt;
        return it->second.second;
    }
    std::vector<std::uint8_t> bytes_;
};

}  // namespace dumpcheck
