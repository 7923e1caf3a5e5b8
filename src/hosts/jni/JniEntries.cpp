// The library's entries as the host's Java classes declare them. The host calls the renderer's
// entries on its renderer thread, which is the companion's main thread; the reports and
// `initNative` may come from any of its threads.

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/HostBridge.h"
#include "bridge/HostReports.h"
#include "bridge/NativeEntry.h"
#include "bridge/Renderer.h"
#include "engine/controls/Keypad.h"
#include "engine/core/Log.h"
#include "engine/runtime/Startup.h"
#include "hosts/jni/JavaBridge.h"
#include "hosts/jni/JniApplication.h"
#include "hosts/jni/JniHost.h"

namespace {

// Key codes as the host reports them.
constexpr jint kKeyBack = 4;
constexpr jint kKeyMenu = 82;

jni::JniHost& phoneHost() {
    // Never destroyed: the crash handler may still call it while the process ends.
    static auto* host = new jni::JniHost();
    return *host;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setVM(vm);
    app::installHost(&phoneHost());
    app::setApplicationMaker([] { return std::make_unique<jni::JniApplication>(); });
    return jni::kVersion;
}

// The main activity: where crash dumps go.
JNIEXPORT void JNICALL Java_com_brantle_CompanionActivity_initNative(JNIEnv* env, jobject, jstring directory) {
    phoneHost().prepareCrashReport(env);
    app::initNative(jni::text(env, directory));
}

// The engine's renderer: the host's settings, before anything starts, as the other hosts take
// them on their command line ("--set key=value", "--settings FILE").
JNIEXPORT void JNICALL Java_com_brantle_engine_EngineRenderer_nativeSettings(JNIEnv* env, jclass,
                                                                             jobjectArray arguments) {
    std::vector<std::string> texts{"companion"};
    const jsize count = arguments ? env->GetArrayLength(arguments) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto* item = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        texts.push_back(jni::text(env, item));
        if (item) env->DeleteLocalRef(item);
    }
    std::vector<char*> argv;
    for (auto& t : texts) argv.push_back(t.data());
    const auto start = engine::prepareProcess(static_cast<int>(argv.size()), argv.data(), false);
    for (const auto& e : start.errors) engine::logf("settings: %s", e.c_str());
    for (const auto& a : start.rest) engine::logf("settings: unknown argument %s", a.c_str());
}

// The engine's renderer: its surface is ready (the first time, or again after the graphics
// context was lost), it draws a frame, a key went down, the activity paused or resumed.
JNIEXPORT void JNICALL Java_com_brantle_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    app::rendererStart(width, height);
}

JNIEXPORT void JNICALL Java_com_brantle_engine_EngineRenderer_nativeFrame(JNIEnv*, jclass) { app::rendererFrame(); }

JNIEXPORT void JNICALL Java_com_brantle_engine_EngineRenderer_nativeKey(JNIEnv*, jclass, jint keyCode) {
    if (keyCode == kKeyBack) engine::KeypadDispatcher::shared().backPressed();
    else if (keyCode == kKeyMenu) engine::KeypadDispatcher::shared().menuPressed();
}

JNIEXPORT void JNICALL Java_com_brantle_engine_EngineRenderer_nativePause(JNIEnv*, jclass) { app::rendererPause(); }

JNIEXPORT void JNICALL Java_com_brantle_engine_EngineRenderer_nativeResume(JNIEnv*, jclass) { app::rendererResume(); }

// The host's two reports.
JNIEXPORT void JNICALL Java_com_brantle_helper_JNIQAVHelper_sendApplicationInfo(JNIEnv* env, jclass, jstring json) {
    app::reportApplicationInfo(jni::text(env, json));
}

JNIEXPORT void JNICALL Java_com_brantle_helper_JNIQAVHelper_netWorkState(JNIEnv* env, jclass, jint type,
                                                                         jstring message) {
    app::reportNetworkState(type, jni::text(env, message));
}

}  // extern "C"
