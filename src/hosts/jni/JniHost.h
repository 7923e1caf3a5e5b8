#pragma once
// The phone host as the companion sees it: each request is a call of a static method of the
// host's Java classes. A method that cannot be found is skipped; the language is then 0.

#include <jni.h>

#include "bridge/HostBridge.h"

namespace jni {

/// The host's Java classes and the methods the companion calls on them.
inline constexpr const char* kHelperClass = "com/brantle/helper/JNIQAVHelper";
inline constexpr const char* kCommonClass = "com/brantle/utils/JniCommon";

class JniHost final : public app::HostBridge {
public:
    void setSateWating(int state) override;
    void getApplicationInfo() override;
    void upApplaction(int n, const std::string& a, const std::string& b) override;
    void getNetworkState() override;
    void closeApp() override;
    int getLanguage() override;
    void nativeCrashed(const char* fileName) noexcept override;

    /// Finds the crash report's method ahead, on a thread of the host that knows the host's
    /// classes, so that a crash costs only the name's Java string. Later calls keep the first.
    void prepareCrashReport(JNIEnv* env);

private:
    jclass crashClass_ = nullptr;  // a global reference, kept for the process's life
    jmethodID crashMethod_ = nullptr;
};

}  // namespace jni
