#pragma once
// What the account client takes from the settings: the signing key ("signing.key"), the
// application id ("app.id") and the address sent when the device's own cannot be found
// ("device.fallback_ip").

#include <optional>
#include <string>

struct AccountSettings {
    std::string signingKey;  // 32 lowercase hexadecimal digits followed by "&"
    std::string appId = "10003";
    std::string fallbackIp = "127.0.0.1";
};

/// The values given to the application (`--set`, `--settings`), with their defaults.
AccountSettings accountSettingsFromEngine();

/// Why a signing key cannot be used, naming the setting; none when it is well formed. The
/// message never repeats the key.
std::optional<std::string> signingKeyProblem(const std::string& key);

/// Why the application cannot talk to the account service with these settings (a missing or
/// malformed signing key, an empty application id), naming the setting; none when they do.
/// Start-up stops on a problem.
std::optional<std::string> accountSettingsProblem(const AccountSettings& settings);
