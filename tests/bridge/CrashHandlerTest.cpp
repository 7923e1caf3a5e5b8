// The crash handler, seen from outside: a child process crashes, the parent reads its dump.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "MinidumpReader.h"
#include "bridge/HostBridge.h"
#include "bridge/NativeEntry.h"

#if defined(__SANITIZE_ADDRESS__)
// The crash handler under test owns the fatal signals, not the address checker.
extern "C" const char* __asan_default_options() {
    // The address checker's runtime calls this function by name at start-up, so the options hold
    // without an environment variable. Each zero leaves one signal to the handler under test.
    return "handle_segv=0:handle_sigbus=0:handle_abort=0:handle_sigfpe=0:handle_sigill=0";
}
#endif

namespace fs = std::filesystem;
using namespace app;

namespace {

// Writes the reported file name into a pipe: the only thing a dying process may still do.
class PipeHost final : public app::HostBridge {
public:
    explicit PipeHost(int fd) : fd_(fd) {}
    // Runs inside the signal handler, where allocating or locking could hang the process. The
    // length is therefore counted by hand and the bytes go out through write, which POSIX permits
    // in a handler. There is nobody left to tell about a failed write, so its result is dropped.
    void nativeCrashed(const char* name) noexcept override {
        std::size_t n = 0;
        while (name[n]) ++n;
        (void)!::write(fd_, name, n);
    }

private:
    int fd_;
};

// Address 16 lies in the first page, which Linux normally leaves unmapped, so writing there raises
// SIGSEGV. The same 16 is expected later as the dump's exception address. Being volatile, the
// value is unknown to the compiler, which must emit a real write.
volatile std::uintptr_t badAddress = 16;

[[gnu::noinline]] void writeThroughBadPointer() { *reinterpret_cast<volatile int*>(badAddress) = 1; }

// With at least 512 bytes per frame, 2^30 levels would need 512 GiB, so the stack runs out long
// before the limit is met. Reading the limit from a volatile keeps the compiler from working out
// how the recursion ends.
volatile int depthLimit = 1 << 30;

[[gnu::noinline]] int recurse(int depth) {
    // The volatile array forces each level to occupy real stack, and using it after the inner call
    // keeps the compiler from turning the recursion into a loop.
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth >= depthLimit) return frame[0];
    return recurse(depth + 1) + frame[0];
}

// One way to die and the signal it must end with. The test also compares the cause pointer to
// recognise the bad write, for which it can check more.
struct Crash {
    const char* what;
    int signal;
    void (*cause)();
};

/// A new directory under the temporary folder, removed again however the test ends.
struct ScratchDirectory {
    explicit ScratchDirectory(const char* tag) {
        // mkdtemp replaces the X characters in place, so it needs a writable string and not a
        // literal. The pointer it returns is into that string, and the path member takes a copy
        // before the string ends.
        std::string pattern = (fs::temp_directory_path() / (std::string("dumps-") + tag + "-XXXXXX")).string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchDirectory() { fs::remove_all(path); }
    fs::path path;
};

std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    return out;
}

std::string selfPath() {
    char buffer[PATH_MAX] = {};
    // readlink adds no terminating zero, so the returned count sets the length of the string. On
    // failure the result is empty.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

TEST(CrashHandler, AFatalSignalLeavesAReadableDumpInTheFirstDirectoryAndReportsItsName) {
    const Crash crashes[] = {
        {"bad write", SIGSEGV, writeThroughBadPointer},
        {"abort", SIGABRT, [] { std::abort(); }},
        {"stack overflow", SIGSEGV, [] { (void)recurse(0); }},
    };
    for (const auto& crash : crashes) {
        SCOPED_TRACE(crash.what);
        // Fresh directories for each crash make the file counts below exact: a dump left by one
        // case cannot be counted in the next.
        const ScratchDirectory firstDirectory("first"), secondDirectory("second");
        const fs::path &first = firstDirectory.path, &second = secondDirectory.path;
        // The pipe is made before the fork so that both processes hold it. The child keeps the
        // writing end for its host and the parent reads the other.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves this block only through a signal or _exit. Returning would run the rest
        // of the tests twice and remove the parent's scratch directories through the copied
        // destructors.
        if (child == 0) {
            ::close(fds[0]);
            // A core limit of zero keeps the kernel from writing core files for these intended
            // crashes.
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            static PipeHost host(fds[1]);
            app::installHost(&host);
            initNative(first.string() + "/");  // the trailing separator is dropped
            initNative(second.string());  // a later call does not move the dumps
            // The log path does follow the second call, unlike the dump directory. Exit status 3
            // tells the parent that this did not hold.
            if (logfilePath() != second.string()) ::_exit(3);
            // A second thread, waiting in the kernel when the first one crashes.
            static int never[2];
            // Nothing is written to this pipe and its writing end stays open, so the thread's read
            // blocks until the process dies.
            if (::pipe(never) != 0) ::_exit(5);
            // Destroying a thread object that is still joinable calls std::terminate. As a static
            // it is left alone, because neither a fatal signal nor _exit runs static destructors.
            static std::thread waiting([] {
                char byte;
                (void)!::read(never[0], &byte, 1);
            });
            ::usleep(20000);
            // A cause that returns leads to exit status 4, which the parent reports as a missing
            // signal.
            crash.cause();
            ::_exit(4);
        }
        ::close(fds[1]);
        // The loop ends when read returns 0, which needs the last writing end to be closed. That
        // is why the parent closes its own copy first; the child's copy goes when it dies.
        std::string reported;
        char buffer[256];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            reported.append(buffer, static_cast<std::size_t>(n));
        ::close(fds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A normal exit means the child never crashed as planned: 3 is a wrong log path, 4 a cause
        // that returned, 5 a failed pipe.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), crash.signal) << "the process still dies of its own signal";

        const auto dumps = filesIn(first);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_TRUE(filesIn(second).empty());
        EXPECT_EQ(reported, dumps[0].filename().string());
        EXPECT_EQ(dumps[0].extension(), ".dmp");
        // Masking with perms::all compares the nine access bits, so the dump must be readable and
        // writable by its owner and by nobody else (mode 0600).
        EXPECT_EQ(fs::status(dumps[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

        const auto dump = dumpcheck::Reader::fromFile(dumps[0].string());
        EXPECT_EQ(dump.version, 0xa793u);
        for (std::uint32_t type : {3u, 4u, 6u, 7u}) EXPECT_TRUE(dump.streams.count(type)) << "stream " << type;

        EXPECT_EQ(dump.exceptionCode, static_cast<std::uint32_t>(crash.signal));
        // On Linux the first thread's id equals the process id, and the child crashes on its first
        // thread, so the fork result serves as the expected thread id.
        EXPECT_EQ(dump.exceptionThread, static_cast<std::uint32_t>(child));
        const bool badWrite = crash.cause == writeThroughBadPointer;
        // Only the bad write has an address known beforehand; where the stack runs out differs
        // from run to run.
        if (badWrite) {
            EXPECT_EQ(dump.exceptionAddress, 16u);
        }
        EXPECT_EQ(dump.contextFlags, 0x0010000bu);

        // The crashed thread is expected first and the waiting one second; the checks below rely
        // on that order.
        ASSERT_EQ(dump.threads.size(), 2u);
        EXPECT_EQ(dump.threads[0].id, static_cast<std::uint32_t>(child));
        EXPECT_EQ(dump.threads[0].contextFlags, 0x0010000bu);
        EXPECT_EQ(dump.threads[0].stackStart, dump.rsp);
        // After a stack overflow the stack pointer can lie where no memory is readable, so a saved
        // stack is demanded for the bad write alone.
        if (badWrite) {
            EXPECT_GT(dump.threads[0].stackSize, 0u);
        }
        EXPECT_EQ(dump.threads[0].contextSize, 1232u);
        const auto& waiting = dump.threads[1];
        EXPECT_NE(waiting.id, dump.threads[0].id);
        // The flags differ from the crashed thread's 0x0010000b because less is recorded for a
        // thread that did not take the signal.
        EXPECT_EQ(waiting.contextFlags, 0x00100001u) << "the waiting thread's two pointers";
        EXPECT_EQ(waiting.stackStart, waiting.rsp);
        EXPECT_GT(waiting.stackSize, 0u);

        // The instruction pointer lies in a listed module; the test program is listed with its build id.
        bool ripInModule = false;
        const dumpcheck::Module* self = nullptr;
        bool libc = false;
        for (const auto& m : dump.modules) {
            // A module covers base up to but not including base + size, so an address on the
            // boundary belongs to the next one.
            ripInModule |= dump.rip >= m.base && dump.rip < m.base + m.size;
            if (m.name == selfPath()) self = &m;
            libc |= m.name.find("libc.so") != std::string::npos;
        }
        EXPECT_TRUE(ripInModule);
        EXPECT_TRUE(libc);
        bool waitingInLibc = false;
        for (const auto& m : dump.modules)
            waitingInLibc |=
                m.name.find("libc.so") != std::string::npos && waiting.rip >= m.base && waiting.rip < m.base + m.size;
        EXPECT_TRUE(waitingInLibc) << "a thread waiting in read() stopped inside the C library";
        ASSERT_NE(self, nullptr);
        EXPECT_EQ(self->codeViewSignature, "RSDS");
        // The bad write faults in a function of this program, so its instruction pointer must fall
        // in this module. An abort raises its signal from within the C library.
        if (badWrite) {
            EXPECT_TRUE(dump.rip >= self->base && dump.rip < self->base + self->size);
        }

        EXPECT_EQ(dump.architecture, 9);
        EXPECT_EQ(dump.platform, 0x8201u);
        EXPECT_GE(dump.processors, 1u);
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(dump.osVersion.rfind("Linux ", 0), 0u) << dump.osVersion;
    }
}

TEST(CrashHandler, AnEmptyDirectoryInstallsNothingAndTheNextOneCounts) {
    const ScratchDirectory scratch("after-empty");
    const fs::path& dir = scratch.path;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        // The first directory given normally wins. If the empty one counted as first, the next
        // call would be ignored and no dump would appear in the scratch directory.
        initNative("");
        initNative(dir.string());
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // No host is installed in this child, so this also shows that a dump is written without anyone
    // to report it to.
    EXPECT_EQ(filesIn(dir).size(), 1u);
}

TEST(CrashHandler, DirectoryAndReportedNameFollowTheSeparators) {
    // At most one trailing separator is removed, of either kind: "/data/logs//" keeps one of its
    // two slashes.
    struct Case {
        const char* given;
        const char* directory;
    } directories[] = {
        {"/data/logs/", "/data/logs"},
        {"/data/logs", "/data/logs"},
        {"C:\\logs\\", "C:\\logs"},
        {"/data/logs//", "/data/logs/"},
        {"", ""},
    };
    for (const auto& c : directories) EXPECT_EQ(dumpDirectoryFor(c.given), c.directory) << c.given;

    // The name is what follows the last separator, slash or backslash, even when a path mixes
    // them. A path without a separator gives the fixed name crash.dmp, not the path itself.
    struct Name {
        const char* path;
        const char* name;
    } names[] = {
        {"/data/logs/1f-2a.dmp", "1f-2a.dmp"},
        {"C:\\logs\\a.dmp", "a.dmp"},
        {"mixed/dir\\b.dmp", "b.dmp"},
        {"no-separator.dmp", "crash.dmp"},
        {"", "crash.dmp"},
    };
    for (const auto& n : names) EXPECT_STREQ(dumpFileName(n.path), n.name) << n.path;
}
