#pragma once
// The companion's side of the Java virtual machine: the VM handed over when the library is
// loaded, each thread's environment, static method lookups and the text conversions.

#include <jni.h>

#include <string>

namespace jni {

/// The JNI version the library asks for.
constexpr jint kVersion = JNI_VERSION_1_4;

/// Keeps the VM that loaded the library.
void setVM(JavaVM* vm);
JavaVM* vm();

/// The calling thread's environment, attaching the thread to the VM when it is not attached
/// yet; null without a VM or when attaching fails.
JNIEnv* env();

/// A static method found by class, name and signature. Owns the local reference of the class
/// and deletes it at its end.
class StaticMethod {
public:
    StaticMethod(const char* className, const char* name, const char* signature);
    ~StaticMethod();
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    /// False when there is no environment, or the class or the method cannot be found (the
    /// lookup's exception is cleared).
    explicit operator bool() const { return method_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jclass type() const { return type_; }
    jmethodID method() const { return method_; }

private:
    JNIEnv* env_ = nullptr;
    jclass type_ = nullptr;
    jmethodID method_ = nullptr;
};

/// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);

/// The text of a Java string as UTF-8 (empty for null).
std::string text(JNIEnv* env, jstring value);
/// A new local Java string holding UTF-8 `value` (invalid bytes become U+FFFD).
jstring javaString(JNIEnv* env, const std::string& value);

}  // namespace jni
