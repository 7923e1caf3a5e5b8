/*
 * Catches fatal signals and writes a minidump of the dying process with system calls and fixed
 * buffers, without using the heap. The constructor copies its settings into the one static State,
 * gathers the system facts and installs onFatalSignal. On a signal the handler builds the path,
 * and writeDump sends everything through a Writer: header, blank directory, contexts, stacks and
 * modules, then the directory again with its final offsets. readMaps has to run before modules or
 * stacks are looked up, since both scan its buffer. Afterwards the previous handlers return and
 * the signal is raised again.
 */
#include "bridge/CrashHandler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <cpuid.h>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if !defined(__x86_64__)
#error "the crash handler writes x86-64 thread contexts only"
#endif

namespace crash {
namespace {

// ---- The minidump layout (little-endian, packed to 4 bytes) ----

constexpr std::uint32_t kSignature = 0x504d444d;  // "MDMP"
constexpr std::uint32_t kVersion = 0xa793;
enum StreamType : std::uint32_t { ThreadList = 3, ModuleList = 4, Exception = 6, SystemInfo = 7 };
constexpr std::uint16_t kArchitectureAmd64 = 9;
constexpr std::uint32_t kPlatformLinux = 0x8201;
constexpr std::uint32_t kContextAmd64 = 0x00100000;  // the architecture alone: no register valid
constexpr std::uint32_t kContextAmd64Control = 0x00100001;  // and the stack and instruction pointers
constexpr std::uint32_t kContextAmd64Full = 0x0010000b;  // control, integer, floating point

#pragma pack(push, 4)
struct Location {
    std::uint32_t size = 0, rva = 0;
};
struct Header {
    std::uint32_t signature, version, streamCount, directoryRva, checksum, timestamp;
    std::uint64_t flags;
};
struct DirectoryEntry {
    std::uint32_t type;
    Location location;
};
struct MemoryDescriptor {
    std::uint64_t start;
    Location memory;
};
struct Thread {
    std::uint32_t id, suspendCount, priorityClass, priority;
    std::uint64_t teb;
    MemoryDescriptor stack;
    Location context;
};
struct ExceptionStream {
    std::uint32_t threadId, alignment;
    std::uint32_t code, flags;
    std::uint64_t record, address;
    std::uint32_t parameterCount, unused;
    std::uint64_t parameters[15];
    Location context;
};
struct SystemInfoStream {
    std::uint16_t architecture, level, revision;
    std::uint8_t processors, productType;
    std::uint32_t major, minor, build, platform, versionTextRva;
    std::uint16_t suiteMask, reserved;
    std::uint32_t vendor[3], versionInformation, featureInformation, extendedFeatures;
};
struct FixedFileInfo {
    std::uint32_t words[13];
};
struct Module {
    std::uint64_t base;
    std::uint32_t size, checksum, timestamp, nameRva;
    FixedFileInfo version;
    Location codeView, misc;
    std::uint64_t reserved0, reserved1;
};
struct ContextAmd64 {
    std::uint64_t home[6];
    std::uint32_t flags, mxcsr;
    std::uint16_t cs, ds, es, fs, gs, ss;
    std::uint32_t eflags;
    std::uint64_t dr[6];
    std::uint64_t rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8, r9, r10, r11, r12, r13, r14, r15;
    std::uint64_t rip;
    std::uint8_t floatSave[512];
    std::uint8_t vector[26 * 16];
    std::uint64_t vectorControl, debugControl, lastBranchTo, lastBranchFrom, lastExceptionTo, lastExceptionFrom;
};
#pragma pack(pop)
// Without the 4-byte packing, Module would be padded from 108 bytes to 112, and a reader would
// lose its place in the table from the second entry on. These checks stop the build when a changed
// field alters a size.
static_assert(sizeof(Header) == 32 && sizeof(Thread) == 48 && sizeof(ExceptionStream) == 168);
static_assert(sizeof(SystemInfoStream) == 56 && sizeof(Module) == 108 && sizeof(ContextAmd64) == 1232);

// ---- State set aside at installation ----

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr std::size_t kMapsCapacity = 512 * 1024;
constexpr std::size_t kMaxModules = 1024;
constexpr std::size_t kMaxThreads = 512;
constexpr std::size_t kStackLimit = 64 * 1024;
constexpr std::size_t kAltStackSize = 64 * 1024;

// One mapped file. The path is not terminated and points into state.maps, so a span lasts only
// until readMaps fills that buffer again.
struct ModuleSpan {
    std::uint64_t start, end;
    std::uint64_t headerEnd;  // end of the first mapping, where the ELF headers and notes lie
    const char* path;  // into the maps buffer
    std::size_t pathLength;
};

// One static object, because the handler can neither allocate nor count on much stack: it may be
// running on the 64 KiB set aside for it, and the maps buffer alone is 512 KiB.
struct State {
    std::atomic<bool> installed{false};
    std::atomic<bool> handling{false};
    char directory[4096];
    DumpFilter filter;
    DumpCallback callback;
    void* context;
    struct sigaction previous[kSignalCount];
    void* altStack;
    // system information, read once
    std::uint8_t processors;
    std::uint32_t major, minor, build;
    std::uint32_t vendor[3], versionInformation, featureInformation;
    char versionText[400];
    // crash-time scratch
    char path[4200];
    char maps[kMapsCapacity];
    ModuleSpan modules[kMaxModules];
    std::uint32_t threadIds[kMaxThreads];
    Thread threads[kMaxThreads];
    ContextAmd64 otherContext;
    char entries[8192];  // directory entries of the thread folder
    char line[512];  // one small /proc file
};
State state;

// ---- Async-signal-safe helpers ----

std::size_t length(const char* s) {
    std::size_t n = 0;
    while (s[n]) ++n;
    return n;
}

// Copies what fits and drops the rest. It writes no terminator: callers pass an end one short of
// the buffer and place the zero themselves, so calls can be chained.
char* append(char* at, const char* end, const char* s) {
    while (*s && at < end) *at++ = *s++;
    return at;
}

// Fixed width with leading zeros, highest digit first: 4660 is 0x1234, so 8 digits give 00001234.
// Bits above the requested digits are dropped.
char* appendHex(char* at, const char* end, std::uint64_t v, int digits) {
    for (int i = digits - 1; i >= 0 && at < end; --i) *at++ = "0123456789abcdef"[(v >> (i * 4)) & 0xF];
    return at;
}

// Moves p past the digits it reads, so the caller continues at the first other character. Only
// lower-case digits count, as the kernel prints them; with no digit at all the result is 0 and p
// stays.
std::uint64_t parseHex(const char*& p, const char* end) {
    std::uint64_t v = 0;
    for (; p < end; ++p) {
        const char c = *p;
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) break;
        v = v << 4 | static_cast<std::uint64_t>(d);
    }
    return v;
}

// Appends to the file while counting its own position, from which the dump's offsets are made. The
// first failure sticks: later writes do nothing but still return a position, so callers need not
// check each call and can ask ok() once at the end.
class Writer {
public:
    explicit Writer(int fd) : fd_(fd) {}
    std::uint32_t position() const { return position_; }
    bool ok() const { return ok_; }

    std::uint32_t write(const void* data, std::size_t size) {
        const std::uint32_t at = position_;
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        while (size > 0 && ok_) {
            // The raw call: a checking build's wrapper of write() would object to the copied
            // stack's guard bytes.
            const auto n = static_cast<ssize_t>(::syscall(SYS_write, fd_, bytes, size));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok_ = false;
                break;
            }
            bytes += n;
            size -= static_cast<std::size_t>(n);
            position_ += static_cast<std::uint32_t>(n);
        }
        return at;
    }

    // Patches bytes already written, then returns to the end. position_ is saved and put back
    // because write() advances it; the patched range has to lie within what is already in the
    // file.
    void writeAt(std::uint32_t at, const void* data, std::size_t size) {
        if (::lseek(fd_, at, SEEK_SET) < 0) ok_ = false;
        const std::uint32_t saved = position_;
        position_ = at;
        write(data, size);
        position_ = saved;
        if (::lseek(fd_, saved, SEEK_SET) < 0) ok_ = false;
    }

    void align4() {
        static const std::uint8_t zeros[4] = {};
        if (position_ % 4) write(zeros, 4 - position_ % 4);
    }

    /// A length-prefixed UTF-16 string, converted from UTF-8.
    std::uint32_t string(const char* text, std::size_t size) {
        align4();
        const std::uint32_t at = position_;
        // The count goes out as 0 and is patched at the end, when the UTF-16 length is known. It
        // is in bytes and leaves out the terminator: a path of 9 ASCII characters gives 18 and
        // takes 4 + 18 + 2 = 24 bytes.
        std::uint32_t bytes = 0;
        write(&bytes, 4);
        for (std::size_t i = 0; i < size;) {
            std::uint32_t c = static_cast<std::uint8_t>(text[i]);
            // The lead byte tells how many continuation bytes follow, and the mask keeps its
            // payload. For C3 A9, extra is 1 and c becomes 3; then 3 << 6 | 0x29 gives 0xE9. A
            // sequence cut off by the end of the text yields what was gathered so far.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
            ++i;
            for (; extra > 0 && i < size; --extra, ++i) c = c << 6 | (static_cast<std::uint8_t>(text[i]) & 0x3F);
            if (c >= 0x10000) {
                // A value beyond 16 bits needs a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
                // whose upper ten bits give D83D and lower ten DE00.
                c -= 0x10000;
                const std::uint16_t pair[2] = {static_cast<std::uint16_t>(0xD800 + (c >> 10)),
                                               static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF))};
                write(pair, 4);
                bytes += 4;
            } else {
                const auto unit = static_cast<std::uint16_t>(c);
                write(&unit, 2);
                bytes += 2;
            }
        }
        const std::uint16_t terminator = 0;
        write(&terminator, 2);
        writeAt(at, &bytes, 4);
        return at;
    }

private:
    int fd_;
    std::uint32_t position_ = 0;
    bool ok_ = true;
};

// Reads in as many calls as the kernel needs, keeping one byte for the terminator. Returns 0 when
// the file cannot be opened; the dump is then still written, but without modules and stacks.
std::size_t readMaps() {
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::size_t used = 0;
    while (used < kMapsCapacity - 1) {
        const ssize_t n = ::read(fd, state.maps + used, kMapsCapacity - 1 - used);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    state.maps[used] = '\0';
    return used;
}

// One line of the process's memory map: its address range, whether it may be read, and where
// the rest of the line (from the permissions on) begins.
struct MapsLine {
    const char* end;  // the line's newline, or the end of the text
    std::uint64_t start, stop;
    bool readable;
    const char* rest;
};

// For a line beginning "7f10-7f30 r-xp", start is 0x7f10, stop is 0x7f30 (the first address after
// the mapping) and rest points at the r. Callers go on at end + 1, past the newline.
MapsLine readMapsLine(const char* p, const char* end) {
    MapsLine line{p, 0, 0, false, p};
    while (line.end < end && *line.end != '\n') ++line.end;
    const char* q = p;
    line.start = parseHex(q, line.end);
    if (q < line.end && *q == '-') ++q;
    line.stop = parseHex(q, line.end);
    while (q < line.end && *q == ' ') ++q;
    line.readable = q < line.end && *q == 'r';
    line.rest = q;
    return line;
}

// Finds the mapped file images: each starts at a mapping of file offset 0 and runs over the
// following mappings of the same file.
std::size_t collectModules(std::size_t mapsSize) {
    std::size_t count = 0;
    const char* p = state.maps;
    const char* end = state.maps + mapsSize;
    while (p < end) {
        const MapsLine line = readMapsLine(p, end);
        const char* lineEnd = line.end;
        const char* q = line.rest;
        const std::uint64_t start = line.start;
        const std::uint64_t stop = line.stop;
        const bool readable = line.readable;
        // the offset
        while (q < lineEnd && *q != ' ') ++q;
        while (q < lineEnd && *q == ' ') ++q;
        const std::uint64_t offset = parseHex(q, lineEnd);
        // device and inode, then the path
        for (int field = 0; field < 2; ++field) {
            while (q < lineEnd && *q == ' ') ++q;
            while (q < lineEnd && *q != ' ') ++q;
        }
        while (q < lineEnd && *q == ' ') ++q;
        const char* path = q;
        const std::size_t pathLength = static_cast<std::size_t>(lineEnd - q);
        if (pathLength > 0 && *path == '/') {
            ModuleSpan* last = count ? &state.modules[count - 1] : nullptr;
            // Offset 0 opens a span, and later offsets of the same path stretch it. With mappings
            // 1000-2000 at offset 0 and 2000-5000 at offset 1000, the module runs from 1000 to
            // 5000 while headerEnd stays 2000. Anonymous mappings in between have no path and are
            // passed over without ending the span.
            const bool sameFile = last && last->pathLength == pathLength &&
                                  std::memcmp(last->path, path, pathLength) == 0 && start >= last->end;
            if (sameFile && offset != 0) {
                last->end = stop;
            } else if (offset == 0 && readable && count < kMaxModules) {
                state.modules[count++] = {start, stop, stop, path, pathLength};
            }
        }
        p = lineEnd + 1;
    }
    return count;
}

// Reads the GNU build id from an ELF image mapped at `base`; 0 when there is none.
std::size_t buildId(std::uint64_t base, std::uint64_t end, const std::uint8_t*& id) {
    const auto* image = reinterpret_cast<const std::uint8_t*>(base);
    if (end - base < 64 ||
        std::memcmp(image,
                    "\x7f"
                    "ELF",
                    4) != 0 ||
        image[4] != 2)
        return 0;
    std::uint64_t phoff;
    std::uint16_t phentsize, phnum;
    std::memcpy(&phoff, image + 32, 8);
    std::memcpy(&phentsize, image + 54, 2);
    std::memcpy(&phnum, image + 56, 2);
    if (phoff + std::uint64_t{phentsize} * phnum > end - base || phentsize < 56) return 0;
    std::uint64_t loadBias = 0;
    bool biasKnown = false;
    for (int i = 0; i < phnum && !biasKnown; ++i) {
        const std::uint8_t* ph = image + phoff + std::uint64_t{phentsize} * i;
        std::uint32_t type;
        std::uint64_t offset, vaddr;
        std::memcpy(&type, ph, 4);
        std::memcpy(&offset, ph + 8, 8);
        std::memcpy(&vaddr, ph + 16, 8);
        if (type == 1 /* PT_LOAD */ && offset == 0) {
            // Adding this bias to a linked address gives the address in memory. A segment linked
            // at 0 gives base itself; one linked at 0x400000 and mapped there gives 0.
            loadBias = base - vaddr;
            biasKnown = true;
        }
    }
    if (!biasKnown) return 0;
    for (int i = 0; i < phnum; ++i) {
        const std::uint8_t* ph = image + phoff + std::uint64_t{phentsize} * i;
        std::uint32_t type;
        std::uint64_t vaddr, size;
        std::memcpy(&type, ph, 4);
        std::memcpy(&vaddr, ph + 16, 8);
        std::memcpy(&size, ph + 40, 8);
        if (type != 4 /* PT_NOTE */) continue;
        const std::uint64_t at = loadBias + vaddr;
        if (at < base || at + size > end) continue;
        const auto* note = reinterpret_cast<const std::uint8_t*>(at);
        std::uint64_t off = 0;
        while (off + 12 <= size) {
            std::uint32_t nameSize, descSize, noteType;
            std::memcpy(&nameSize, note + off, 4);
            std::memcpy(&descSize, note + off + 4, 4);
            std::memcpy(&noteType, note + off + 8, 4);
            // A note is a 12-byte head, then the name and the descriptor, each padded to 4 bytes.
            // A build id with nameSize 4 and descSize 20 has its descriptor at 16, and the next
            // note would start at 36.
            const std::uint64_t name = off + 12, desc = name + ((nameSize + 3) & ~3u);
            if (desc + descSize > size) break;
            if (noteType == 3 /* NT_GNU_BUILD_ID */ && nameSize == 4 && std::memcmp(note + name, "GNU", 4) == 0) {
                id = note + desc;
                return descSize;
            }
            off = desc + ((descSize + 3) & ~3u);
        }
    }
    return 0;
}

// The end of the readable mapping that holds `address`, or 0. A stack pointer in a guard page
// (an overflow) finds none, so the stack stays out of the dump: copying from it would fail the
// write, and the whole dump with it.
std::uint64_t readableEnd(std::size_t mapsSize, std::uint64_t address) {
    const char* p = state.maps;
    const char* end = state.maps + mapsSize;
    while (p < end) {
        const MapsLine line = readMapsLine(p, end);
        if (address >= line.start && address < line.stop) return line.readable ? line.stop : 0;
        p = line.end + 1;
    }
    return 0;
}

// The ids of the process's threads, `self` first.
std::size_t listThreads(std::uint32_t self) {
    std::size_t count = 0;
    // The crashing thread goes in first and without the help of /proc, so it is in the dump even
    // when the folder cannot be opened. writeDump relies on index 0 being that thread.
    state.threadIds[count++] = self;
    const int fd = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return count;
    for (;;) {
        // The raw call fills a buffer of our own, where opendir() would allocate. Each record
        // gives its own length at byte 16, which leads to the next one.
        const long n = ::syscall(SYS_getdents64, fd, state.entries, sizeof state.entries);
        if (n <= 0) break;
        for (long at = 0; at < n;) {
            const char* entry = state.entries + at;
            std::uint16_t size;
            std::memcpy(&size, entry + 16, 2);  // after the inode and the offset
            if (size == 0) break;
            std::uint32_t id = 0;
            const char* name = entry + 19;  // after the size and the type
            for (; *name >= '0' && *name <= '9'; ++name) id = id * 10 + static_cast<std::uint32_t>(*name - '0');
            if (*name == '\0' && id != 0 && id != self && count < kMaxThreads) state.threadIds[count++] = id;
            at += size;
        }
    }
    ::close(fd);
    return count;
}

// Where a thread waiting in the kernel stopped, from /proc/self/task/<id>/syscall: its last two
// fields are the stack and instruction pointers. A thread running on a processor reads
// "running", and gives nothing.
bool waitingAt(std::uint32_t id, std::uint64_t& stackPointer, std::uint64_t& instructionPointer) {
    char path[64] = {};
    char* at = append(path, path + sizeof path - 1, "/proc/self/task/");
    // The digits come out lowest first and are copied back in reverse: 1234 is stored as 4, 3, 2,
    // 1. Ten places hold any 32-bit id.
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + id % 10);
        id /= 10;
    } while (id && n < 10);
    while (n > 0 && at < path + sizeof path - 1) *at++ = digits[--n];
    at = append(at, path + sizeof path - 1, "/syscall");
    *at = '\0';
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t got = ::read(fd, state.line, sizeof state.line - 1);
    ::close(fd);
    if (got <= 0 || state.line[0] == 'r') return false;
    const char* end = state.line + got;
    std::uint64_t last[2] = {0, 0};
    int fields = 0;
    // The array last is a two-place window over the 0x fields: each new one pushes the oldest out,
    // so at the end it holds the final two however many arguments came before. The system call
    // number is printed in decimal and is not counted.
    for (const char* p = state.line; p < end;) {
        while (p < end && (*p == ' ' || *p == '\n')) ++p;
        if (p + 2 <= end && p[0] == '0' && p[1] == 'x') {
            p += 2;
            last[0] = last[1];
            last[1] = parseHex(p, end);
            ++fields;
        }
        while (p < end && *p != ' ' && *p != '\n') ++p;
    }
    if (fields < 2) return false;
    stackPointer = last[0];
    instructionPointer = last[1];
    return true;
}

// A thread's stack, from its stack pointer up to the end of its mapping, at most kStackLimit.
MemoryDescriptor writeStack(Writer& out, std::size_t mapsSize, std::uint64_t stackPointer) {
    // The start is recorded even when nothing can be copied; the memory part then stays empty.
    // When the mapping reaches 200 KiB further up, only the 64 KiB nearest the stack pointer go
    // in.
    MemoryDescriptor stack{stackPointer, {}};
    const std::uint64_t stackEnd = readableEnd(mapsSize, stackPointer);
    if (stackEnd > stackPointer) {
        std::uint64_t size = stackEnd - stackPointer;
        if (size > kStackLimit) size = kStackLimit;
        stack.memory = {static_cast<std::uint32_t>(size), out.write(reinterpret_cast<const void*>(stackPointer), size)};
    }
    return stack;
}

// Turns the registers saved by the kernel into the dump's layout. The record is cleared first, so
// whatever is not taken over here (ds, es, ss, the debug and vector fields) reads as 0.
void fillContext(ContextAmd64& c, const ucontext_t* uc) {
    std::memset(&c, 0, sizeof c);
    const greg_t* g = uc->uc_mcontext.gregs;
    c.flags = kContextAmd64Full;
    c.rax = g[REG_RAX], c.rcx = g[REG_RCX], c.rdx = g[REG_RDX], c.rbx = g[REG_RBX];
    c.rsp = g[REG_RSP], c.rbp = g[REG_RBP], c.rsi = g[REG_RSI], c.rdi = g[REG_RDI];
    c.r8 = g[REG_R8], c.r9 = g[REG_R9], c.r10 = g[REG_R10], c.r11 = g[REG_R11];
    c.r12 = g[REG_R12], c.r13 = g[REG_R13], c.r14 = g[REG_R14], c.r15 = g[REG_R15];
    c.rip = g[REG_RIP];
    c.eflags = static_cast<std::uint32_t>(g[REG_EFL]);
    // One 64-bit word packs the selectors 16 bits apiece, cs lowest, then gs, then fs: 0x33 gives
    // cs 0x33 and 0 for the other two.
    const auto segments = static_cast<std::uint64_t>(g[REG_CSGSFS]);
    c.cs = segments & 0xFFFF;
    c.gs = (segments >> 16) & 0xFFFF;
    c.fs = (segments >> 32) & 0xFFFF;
    if (uc->uc_mcontext.fpregs) {
        static_assert(sizeof(*uc->uc_mcontext.fpregs) == 512, "the saved floating point state is an FXSAVE area");
        std::memcpy(c.floatSave, uc->uc_mcontext.fpregs, 512);
        c.mxcsr = uc->uc_mcontext.fpregs->mxcsr;
    }
}

bool writeDump(int fd, int signal, const siginfo_t* info, const ucontext_t* uc) {
    Writer out(fd);
    Header header{kSignature, kVersion, 4, sizeof(Header), 0, static_cast<std::uint32_t>(::time(nullptr)), 0};
    out.write(&header, sizeof header);
    // The directory is reserved as zeros right after the 32-byte header, because its sizes and
    // offsets are known only once the streams are out. Its four entries take 48 bytes, so the
    // crashing thread's context lands at offset 80.
    DirectoryEntry directory[4] = {};
    const std::uint32_t directoryAt = out.write(directory, sizeof directory);

    const auto tid = static_cast<std::uint32_t>(::syscall(SYS_gettid));
    ContextAmd64 context;
    fillContext(context, uc);
    const Location contextAt{sizeof context, out.write(&context, sizeof context)};

    const std::size_t mapsSize = readMaps();
    const std::size_t moduleCount = collectModules(mapsSize);

    // The thread list: the crashing thread with all its registers, then every other thread with
    // the two pointers the kernel shows of it while it waits.
    const std::size_t threadCount = listThreads(tid);
    // The records are gathered in memory while stacks and contexts go to the file, because the
    // table itself has to be one unbroken run after its count.
    state.threads[0] = Thread{tid, 0, 0, 0, 0, writeStack(out, mapsSize, context.rsp), contextAt};
    for (std::size_t i = 1; i < threadCount; ++i) {
        ContextAmd64& other = state.otherContext;
        std::memset(&other, 0, sizeof other);
        // A thread that is not waiting keeps this zeroed context, marked as having no valid
        // registers, and an empty stack, but it still appears in the list.
        other.flags = kContextAmd64;
        MemoryDescriptor stack{};
        std::uint64_t stackPointer = 0, instructionPointer = 0;
        if (waitingAt(state.threadIds[i], stackPointer, instructionPointer)) {
            other.flags = kContextAmd64Control;
            other.rsp = stackPointer;
            other.rip = instructionPointer;
            stack = writeStack(out, mapsSize, stackPointer);
        }
        const Location otherAt{sizeof other, out.write(&other, sizeof other)};
        state.threads[i] = Thread{state.threadIds[i], 0, 0, 0, 0, stack, otherAt};
    }
    // A copied stack can have any length, so the position may be off a multiple of 4 here.
    out.align4();
    const auto threads = static_cast<std::uint32_t>(threadCount);
    // The size covers the count and the table written by the next statement: three threads make 4
    // + 3 * 48 = 148 bytes. Nothing may be written in between.
    directory[0] = {ThreadList, {static_cast<std::uint32_t>(4 + threadCount * sizeof(Thread)), out.write(&threads, 4)}};
    out.write(state.threads, threadCount * sizeof(Thread));

    // Module list: names and build ids first, then the table that points at them.
    Module modules[64];
    std::uint32_t tableAt = 0;
    const std::uint32_t count = static_cast<std::uint32_t>(moduleCount);
    {
        // Strings and code-view records go ahead of the table; written in blocks of 64.
        static Location names[kMaxModules];
        // Static, like the names, so that these 8 KiB arrays do not use up the handler's small
        // stack.
        static Location codeViews[kMaxModules];
        for (std::size_t i = 0; i < moduleCount; ++i) {
            const ModuleSpan& m = state.modules[i];
            names[i] = {0, out.string(m.path, m.pathLength)};
            const std::uint8_t* id = nullptr;
            const std::size_t idSize = buildId(m.start, m.headerEnd, id);
            codeViews[i] = {};
            if (idSize > 0) {
                // The PDB 7.0 record: its signature, a 16-byte GUID taken from the build id,
                // an age of 0 and the file name.
                out.align4();
                std::uint8_t guid[16] = {};
                // A build id longer than 16 bytes is cut; a shorter one is followed by zeros.
                std::memcpy(guid, id, idSize < 16 ? idSize : 16);
                const std::uint32_t signature = 0x53445352, age = 0;
                const std::uint32_t at = out.write(&signature, 4);
                out.write(guid, 16);
                out.write(&age, 4);
                out.write(m.path, m.pathLength);
                const char zero = 0;
                out.write(&zero, 1);
                // The signature, GUID and age take 24 bytes together; a path of 9 characters makes
                // 24 + 9 + 1 = 34.
                codeViews[i] = {static_cast<std::uint32_t>(24 + m.pathLength + 1), at};
            }
        }
        out.align4();
        tableAt = out.write(&count, 4);
        // The table goes out in batches that fit the local array: 150 modules make batches of 64,
        // 64 and 22. Names and code views are finished by now, so the batches follow one another
        // without a gap.
        for (std::size_t first = 0; first < moduleCount; first += 64) {
            const std::size_t n = moduleCount - first < 64 ? moduleCount - first : 64;
            for (std::size_t k = 0; k < n; ++k) {
                const ModuleSpan& m = state.modules[first + k];
                modules[k] = Module{};
                modules[k].base = m.start;
                modules[k].size = static_cast<std::uint32_t>(m.end - m.start);
                modules[k].nameRva = names[first + k].rva;
                modules[k].codeView = codeViews[first + k];
            }
            out.write(modules, n * sizeof(Module));
        }
    }
    directory[1] = {ModuleList, {static_cast<std::uint32_t>(4 + moduleCount * sizeof(Module)), tableAt}};

    ExceptionStream exception{};
    exception.threadId = tid;
    exception.code = static_cast<std::uint32_t>(signal);
    exception.flags = static_cast<std::uint32_t>(info ? info->si_code : 0);
    exception.address = info ? reinterpret_cast<std::uint64_t>(info->si_addr) : 0;
    exception.context = contextAt;
    directory[2] = {Exception, {sizeof exception, out.write(&exception, sizeof exception)}};

    const std::uint32_t versionAt = out.string(state.versionText, length(state.versionText));
    out.align4();
    SystemInfoStream system{};
    system.architecture = kArchitectureAmd64;
    // Both come from the processor's signature: 0x000906EA gives level 6 and revision 0x06EA.
    system.level = static_cast<std::uint16_t>((state.versionInformation >> 8) & 0xF);
    system.revision = static_cast<std::uint16_t>(state.versionInformation & 0xFFFF);
    system.processors = state.processors;
    system.major = state.major, system.minor = state.minor, system.build = state.build;
    system.platform = kPlatformLinux;
    system.versionTextRva = versionAt;
    std::memcpy(system.vendor, state.vendor, sizeof system.vendor);
    system.versionInformation = state.versionInformation;
    system.featureInformation = state.featureInformation;
    directory[3] = {SystemInfo, {sizeof system, out.write(&system, sizeof system)}};

    // Only now does the real directory replace the zeros. A dump cut short before this point has
    // nothing but empty entries in it.
    out.writeAt(directoryAt, directory, sizeof directory);
    return out.ok();
}

// Builds "<directory>/<pid>-<seconds>-<nanoseconds>.dmp" in the scratch path.
void makePath() {
    char* at = state.path;
    const char* end = state.path + sizeof state.path - 1;
    at = append(at, end, state.directory);
    at = append(at, end, "/");
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // All three numbers are hexadecimal: process 4660 begins its file name with 00001234.
    // Nanoseconds stay below 0x3B9ACA00, so eight digits hold them.
    at = appendHex(at, end, static_cast<std::uint64_t>(::getpid()), 8);
    at = append(at, end, "-");
    at = appendHex(at, end, static_cast<std::uint64_t>(now.tv_sec), 8);
    at = append(at, end, "-");
    at = appendHex(at, end, static_cast<std::uint64_t>(now.tv_nsec), 8);
    at = append(at, end, ".dmp");
    *at = '\0';
}

void restorePreviousHandlers() {
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &state.previous[i], nullptr);
}

void onFatalSignal(int signal, siginfo_t* info, void* raw) {
    // The flag is never cleared, so only the first signal gets past it, which leaves the scratch
    // buffers in State to one thread.
    if (state.handling.exchange(true)) {
        // Another thread is writing the dump: wait for the process to end.
        for (;;) ::pause();
    }
    const int savedErrno = errno;
    // Without a filter the dump is always attempted. A filter that returns false skips both the
    // dump and the callback.
    if (!state.filter || state.filter(state.context)) {
        makePath();
        bool written = false;
        const int fd = ::open(state.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            written = writeDump(fd, signal, info, static_cast<const ucontext_t*>(raw));
            // close() stands first in the expression so that it runs even after a failed write,
            // and its own failure marks the dump as not written.
            written = ::close(fd) == 0 && written;
        }
        if (state.callback) state.callback(state.path, state.context, written);
    }
    // Whatever the callback said, the process ends as it would have without us: the previous
    // handlers come back and the signal is delivered again once this handler returns.
    restorePreviousHandlers();
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), signal);
    errno = savedErrno;
}

void readSystemInfo() {
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf() answers -1 on failure, which becomes 1; the field is one byte wide, so larger
    // counts stop at 255.
    state.processors = static_cast<std::uint8_t>(cpus > 255 ? 255 : cpus < 1 ? 1 : cpus);
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(0, &a, &b, &c, &d)) {
        state.vendor[0] = b, state.vendor[1] = d, state.vendor[2] = c;
    }
    if (__get_cpuid(1, &a, &b, &c, &d)) {
        state.versionInformation = a;
        state.featureInformation = d;
    }
    utsname names{};
    state.versionText[0] = '\0';
    if (::uname(&names) == 0) {
        const char* r = names.release;
        // Each call reads one number and steps over the dot or dash after it: 5.15.0-91-generic
        // gives 5, 15 and 0. When the text runs out, as in 6.8, the missing number is 0. The three
        // calls below depend on running in that order.
        auto number = [&r] {
            std::uint32_t v = 0;
            while (*r >= '0' && *r <= '9') v = v * 10 + static_cast<std::uint32_t>(*r++ - '0');
            if (*r == '.' || *r == '-') ++r;
            return v;
        };
        state.major = number(), state.minor = number(), state.build = number();
        char* at = state.versionText;
        const char* end = state.versionText + sizeof state.versionText - 1;
        at = append(at, end, names.sysname);
        at = append(at, end, " ");
        at = append(at, end, names.release);
        at = append(at, end, " ");
        at = append(at, end, names.version);
        at = append(at, end, " ");
        at = append(at, end, names.machine);
        *at = '\0';
    }
}

}  // namespace

ExceptionHandler::ExceptionHandler(const DumpDescriptor& descriptor, DumpFilter filter, DumpCallback callback,
                                   void* context, bool installHandlers, int serverFd) {
    // A caller that asks for no handlers, passes a server descriptor or names a directory of 4096
    // bytes or more gets an object that has changed nothing. The length limit leaves room for the
    // terminator copied below.
    if (!installHandlers || serverFd != -1 || descriptor.directory().size() >= sizeof state.directory) return;
    // One handler can be active at a time, since all would share State; a second one returns here
    // without touching the settings of the first.
    if (state.installed.exchange(true)) return;
    std::memcpy(state.directory, descriptor.directory().c_str(), descriptor.directory().size() + 1);
    state.filter = filter;
    state.callback = callback;
    state.context = context;
    readSystemInfo();

    // The handler runs on a stack of its own, so that a stack overflow can still be dumped.
    state.altStack = ::mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (state.altStack != MAP_FAILED) {
        stack_t altStack{};
        altStack.ss_sp = state.altStack;
        altStack.ss_size = kAltStackSize;
        ::sigaltstack(&altStack, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // While the handler runs, all the signals it serves are blocked in its thread. The one it
    // raises again at the end therefore waits until the handler has returned, and then meets the
    // restored handlers.
    for (int s : kSignals) sigaddset(&action.sa_mask, s);
    // This comes last: from the first sigaction() on a signal may arrive, and the handler reads
    // the settings and system facts prepared above.
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &action, &state.previous[i]);
    installed_ = true;
}

ExceptionHandler::~ExceptionHandler() {
    if (!installed_) return;
    // The handlers go back before installed is cleared. In the other order, a new handler could
    // install itself in between and have its entries overwritten by the old ones.
    restorePreviousHandlers();
    state.installed = false;
}

}  // namespace crash
