/*
 * Turns each host request into a static Java call: look the method up, call it, then clear
 * whatever exception it threw so that none stays pending. Ordinary requests repeat the lookup
 * every time, through a StaticMethod that lives for one call. The crash report instead uses a
 * class and method stored by prepareCrashReport, and does nothing until that has succeeded.
 */
#include "hosts/jni/JniHost.h"

#include "hosts/jni/JavaBridge.h"

namespace jni {
namespace {

void callVoid(const char* name) {
    StaticMethod m(kHelperClass, name, "()V");
    if (!m) return;
    m.env()->CallStaticVoidMethod(m.type(), m.method());
    clearException(m.env());
}

}  // namespace

void JniHost::setSateWating(int state) {
    StaticMethod m(kHelperClass, "setSateWating", "(I)V");
    if (!m) return;
    m.env()->CallStaticVoidMethod(m.type(), m.method(), static_cast<jint>(state));
    clearException(m.env());
}

void JniHost::getApplicationInfo() { callVoid("getApplicationInfo"); }

// The Java method takes the two strings first and the number last, so n moves to the end to match
// the signature.
void JniHost::upApplaction(int n, const std::string& a, const std::string& b) {
    StaticMethod m(kHelperClass, "upApplication", "(Ljava/lang/String;Ljava/lang/String;I)V");
    if (!m) return;
    JNIEnv* env = m.env();
    jstring first = javaString(env, a);
    jstring second = javaString(env, b);
    env->CallStaticVoidMethod(m.type(), m.method(), first, second, static_cast<jint>(n));
    clearException(env);
    if (first) env->DeleteLocalRef(first);
    if (second) env->DeleteLocalRef(second);
}

void JniHost::getNetworkState() { callVoid("getNetworkState"); }

void JniHost::closeApp() { callVoid("closeApp"); }

int JniHost::getLanguage() {
    StaticMethod m(kHelperClass, "getLanguage", "()I");
    if (!m) return 0;
    const jint language = m.env()->CallStaticIntMethod(m.type(), m.method());
    // After an exception the returned number means nothing, so 0 stands in for it.
    return clearException(m.env()) ? 0 : language;
}

void JniHost::prepareCrashReport(JNIEnv* env) {
    if (crashMethod_) return;
    jclass type = env->FindClass(kCommonClass);
    if (!type) {
        clearException(env);
        return;
    }
    jmethodID method = env->GetStaticMethodID(type, "nativeCrashed", "(Ljava/lang/String;)V");
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(type);
        return;
    }
    // FindClass returns a local reference, valid only on this thread and for this native call. The
    // global one can be used from whichever thread crashes, and keeps the class loaded so the
    // method ID stays valid.
    crashClass_ = static_cast<jclass>(env->NewGlobalRef(type));
    env->DeleteLocalRef(type);
    // Set last, since a non-null crashMethod_ is the sign that both fields are usable; if the
    // global reference fails, a later call can try again.
    if (crashClass_) crashMethod_ = method;
}

void JniHost::nativeCrashed(const char* fileName) noexcept {
    // The crashing thread may be one the VM has never seen: attach it, or give up quietly.
    if (!crashMethod_) return;
    JNIEnv* env = jni::env();
    if (!env) return;
    jstring name = env->NewStringUTF(fileName);
    if (!name) {
        clearException(env);
        return;
    }
    env->CallStaticVoidMethod(crashClass_, crashMethod_, name);
    clearException(env);
    env->DeleteLocalRef(name);
}

}  // namespace jni
