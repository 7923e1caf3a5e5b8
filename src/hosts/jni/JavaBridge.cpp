/*
 * Holds the process's one VM pointer and gives native code what it needs to call Java: an
 * environment for the current thread, a scoped static method lookup and text conversion both ways.
 * A lookup goes through env(), which attaches the thread if need be, so setVM has to come first.
 * Failed lookups and conversions clear their Java exception and leave a null or empty result for
 * the caller to test.
 */
#include "hosts/jni/JavaBridge.h"

#include <atomic>
#include <cstdint>

namespace jni {
namespace {
// Atomic because env() may read it on a different thread from the one that stored it.
std::atomic<JavaVM*> g_vm{nullptr};
}

void setVM(JavaVM* vm) { g_vm.store(vm); }
JavaVM* vm() { return g_vm.load(); }

JNIEnv* env() {
    JavaVM* machine = vm();
    if (!machine) return nullptr;
    void* found = nullptr;
    const jint state = machine->GetEnv(&found, kVersion);
    if (state == JNI_OK) return static_cast<JNIEnv*>(found);
    // Only a detached thread can be helped by attaching; another result, such as an unsupported
    // version, gives null.
    if (state != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
    if (machine->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
    return attached;
}

StaticMethod::StaticMethod(const char* className, const char* name, const char* signature) : env_(jni::env()) {
    if (!env_) return;
    type_ = env_->FindClass(className);
    if (!type_) {
        // With an exception pending, most further JNI calls are not allowed, so it is cleared
        // before returning. method_ stays null, which makes the object test false.
        clearException(env_);
        return;
    }
    method_ = env_->GetStaticMethodID(type_, name, signature);
    if (!method_) clearException(env_);
}

StaticMethod::~StaticMethod() {
    // A thread attached from native code has no Java caller whose return would free local
    // references, so the class is released here.
    if (env_ && type_) env_->DeleteLocalRef(type_);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Converts from UTF-16 by hand because JNI's own UTF calls use modified UTF-8, which writes
// characters above U+FFFF as two encoded surrogates.
std::string text(JNIEnv* env, jstring value) {
    if (!value) return {};
    const jsize units = env->GetStringLength(value);
    const jchar* chars = env->GetStringChars(value, nullptr);
    if (!chars) {
        clearException(env);
        return {};
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(units));
    auto put = [&out](std::uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (jsize i = 0; i < units; ++i) {
        const std::uint32_t unit = chars[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && i + 1 < units && chars[i + 1] >= 0xDC00 && chars[i + 1] < 0xE000) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
            // and the extra ++i skips the low half.
            put(0x10000 + ((unit - 0xD800) << 10) + (chars[i + 1] - 0xDC00u));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            put(0xFFFD);  // a lone surrogate
        } else {
            put(unit);
        }
    }
    env->ReleaseStringChars(value, chars);
    return out;
}

jstring javaString(JNIEnv* env, const std::string& value) {
    std::u16string units;
    units.reserve(value.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    const std::size_t size = value.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        std::uint32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < size;
        for (int k = 1; valid && k <= extra; ++k) {
            // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
            const unsigned char next = bytes[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) valid = false;
            else c = c << 6 | (next & 0x3F);
        }
        if (!valid) {
            units += u'\uFFFD';
            // Only one byte is skipped, so a good character right after a broken sequence is still
            // read.
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (c >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    jstring out = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!out) clearException(env);
    return out;
}

}  // namespace jni
