// The calls into the host's Java classes, run in a Java VM that this test starts with the
// host's classes and a recording host on its class path.

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <thread>

#include "hosts/jni/JavaBridge.h"
#include "hosts/jni/JniHost.h"

namespace {

// The VM is started, and used, away from the process's first thread, as the java launcher does.
JavaVM* startVm() {
    // The static local starts the VM once per process, since JNI does not support several in one
    // process. A failed start is remembered as null too, and SetUp then fails each test.
    static JavaVM* vm = [] {
        // The VM option holds a bare pointer into this string, so the string is kept for the life
        // of the process.
        static std::string classPath = std::string("-Djava.class.path=") + COMPANION_HOST_CLASSPATH;
        JavaVMOption options[1] = {{classPath.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        std::thread starter([&] {
            if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) made = nullptr;
        });
        starter.join();
        if (made) jni::setVM(made);
        return made;
    }();
    return vm;
}

/// Runs a static method of the recording host.
std::string events(JNIEnv* env) {
    jni::StaticMethod m("check/RecordingHost", "events", "()Ljava/lang/String;");
    // A visible text instead of an empty one, because a test also expects an empty record and
    // would otherwise pass without the Java class.
    if (!m) return "<no recording host>";
    auto* text = static_cast<jstring>(env->CallStaticObjectMethod(m.type(), m.method()));
    std::string out = jni::text(env, text);
    env->DeleteLocalRef(text);
    return out;
}

// The signature "(IZ)V" means an int and a boolean, returning nothing. Tests call this first and
// then expect a record holding only their own events.
void installRecordingHost(int language) {
    jni::StaticMethod m("check/RecordingHost", "install", "(IZ)V");
    ASSERT_TRUE(m);
    m.env()->CallStaticVoidMethod(m.type(), m.method(), static_cast<jint>(language), JNI_FALSE);
    // A fatal assertion in a helper returns from the helper alone; the calling test goes on, with
    // the failure recorded.
    ASSERT_FALSE(jni::clearException(m.env()));
}

// Tests do their Java work through onVmThread, which sets env for the body it runs. The host
// object is made anew for each test, while the VM is shared.
class JavaHost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(startVm(), nullptr) << "no Java VM"; }
    /// Runs `body` on a thread of its own, attached to the VM.
    template <typename Body>
    void onVmThread(Body body) {
        std::thread worker([&] {
            // A JNIEnv belongs to the thread that obtained it, so it is fetched here, on the
            // worker, and not in SetUp.
            env = jni::env();
            ASSERT_NE(env, nullptr);
            body();
            // A thread must detach before it ends. A fatal assertion inside the body only leaves
            // the body, so this line is still reached.
            jni::vm()->DetachCurrentThread();
        });
        worker.join();
    }
    // Valid only while a body runs in onVmThread; afterwards it refers to a thread that has been
    // detached.
    JNIEnv* env = nullptr;
    jni::JniHost host;
};

TEST_F(JavaHost, EveryRequestArrivesAtItsStaticMethod) {
    onVmThread([&] {
        installRecordingHost(1);
        host.setSateWating(1);
        host.setSateWating(2);
        host.getApplicationInfo();
        host.getNetworkState();
        host.closeApp();
        EXPECT_EQ(host.getLanguage(), 1);
        // The dragon lies outside the 16-bit range of a Java char and needs a surrogate pair, so
        // it tests the text conversion harder than the Chinese characters do. The Java side
        // records the number last.
        host.upApplaction(3, "新版 🐉", "http://127.0.0.1/a.apk");
        EXPECT_EQ(events(env),
                  "busy on|busy off|application info asked|network asked|quit|language asked|"
                  "update 新版 🐉 http://127.0.0.1/a.apk 3");

        // Installing a host with another language must change the answer, so a value remembered
        // from the first call would fail here.
        installRecordingHost(0);
        EXPECT_EQ(host.getLanguage(), 0);
    });
}

TEST_F(JavaHost, ACrashOnAThreadTheVmHasNotSeenIsReportedByName) {
    onVmThread([&] {
        installRecordingHost(0);
        host.nativeCrashed("before.dmp");
        EXPECT_EQ(events(env), "") << "nothing is reported before the crash handler is installed";

        // Preparation happens on an attached thread with a valid env; the crash is then reported
        // from a thread that the test has not attached.
        host.prepareCrashReport(env);
        std::thread crashing([this] { host.nativeCrashed("0000a1b2-65a3c000-00000001.dmp"); });
        crashing.join();
        EXPECT_EQ(events(env), "crashed 0000a1b2-65a3c000-00000001.dmp");

        // Without a machine to reach, the report is skipped without a word.
        JavaVM* machine = jni::vm();
        // The pointer is put back straight after the call, because events and the detaching in
        // onVmThread still need the VM.
        jni::setVM(nullptr);
        host.nativeCrashed("unreported.dmp");
        jni::setVM(machine);
        EXPECT_EQ(events(env), "crashed 0000a1b2-65a3c000-00000001.dmp");
    });
}

TEST_F(JavaHost, AMissingClassOrMethodIsSkippedQuietly) {
    onVmThread([&] {
        // Three ways to miss: an unknown class, a known method with the wrong signature, and an
        // unknown method in a known class.
        for (const auto& [type, name, signature] : {std::tuple{"com/brantle/helper/Missing", "closeApp", "()V"},
                                                    std::tuple{jni::kHelperClass, "closeApp", "(I)V"},
                                                    std::tuple{jni::kHelperClass, "noSuchMethod", "()V"}}) {
            jni::StaticMethod m(type, name, signature);
            EXPECT_FALSE(m) << type << "." << name << signature;
            // With an exception pending, most JNI calls are not allowed, so one left behind would
            // break whatever Java call came next.
            EXPECT_FALSE(env->ExceptionCheck()) << "the lookup's exception is cleared";
        }
    });
}

TEST_F(JavaHost, TextsCrossInBothDirections) {
    onVmThread([&] {
        // Malformed UTF-8 comes back with U+FFFD, the bytes ef bf bd. A lone ff gives one; e4 b8,
        // the first two bytes of a three-byte character, gives two, one for each byte.
        struct Case {
            std::string given, back;
        } cases[] = {
            {"", ""},
            {"plain", "plain"},
            {"云溪门", "云溪门"},
            {"龍 🐉 emoji", "龍 🐉 emoji"},
            {"bad \xff byte", "bad \xef\xbf\xbd byte"},
            {"cut \xe4\xb8", "cut \xef\xbf\xbd\xef\xbf\xbd"},
        };
        for (const auto& c : cases) {
            jstring java = jni::javaString(env, c.given);
            ASSERT_NE(java, nullptr);
            EXPECT_EQ(jni::text(env, java), c.back) << c.given;
            env->DeleteLocalRef(java);
        }
        // A null Java string reads as empty text, so callers need not test for it first.
        EXPECT_EQ(jni::text(env, nullptr), "");
    });
}

}  // namespace
