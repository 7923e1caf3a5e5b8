/*
 * Turns a request's field dictionary into a signed one, then into the form text that is posted.
 * signFields adds the common fields, builds the base text over the byte-sorted fields and stores
 * its keyed digest as "sig". formBody encodes whatever the dictionary holds at that moment, so it
 * belongs after signing. The settings checks stand apart from that path and return the first
 * problem found, or nothing.
 */
#include "account_service/RequestSigning.h"

#include <algorithm>
#include <cstring>

#include "account_service/AccountSettings.h"
#include "account_service/Encoding.h"
#include "account_service/Sha1.h"
#include "engine/platform/Settings.h"

AccountSettings accountSettingsFromEngine() {
    const auto& s = engine::Settings::shared();
    AccountSettings a;
    a.signingKey = s.get("signing.key");
    a.appId = s.get("app.id", a.appId);
    a.fallbackIp = s.get("device.fallback_ip", a.fallbackIp);
    return a;
}

std::optional<std::string> signingKeyProblem(const std::string& key) {
    if (key.empty()) return "the setting signing.key is missing: give the account service's signing key";
    // The digits fill indexes 0 to 31 and the "&" sits at index 32. The size test runs first, so
    // the loop below never reads past a short key, and it stops at the first wrong character.
    bool shape = key.size() == 33 && key.back() == '&';
    for (std::size_t i = 0; shape && i < 32; ++i) {
        const char c = key[i];
        shape = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }
    if (!shape)
        return "the setting signing.key is malformed: it must be 32 lowercase hexadecimal digits followed by \"&\"";
    return std::nullopt;
}

std::optional<std::string> accountSettingsProblem(const AccountSettings& settings) {
    if (auto problem = signingKeyProblem(settings.signingKey)) return problem;
    if (settings.appId.empty()) return "the setting app.id is empty: give the application id the service knows";
    return std::nullopt;
}

std::vector<std::string> sortedKeys(const engine::Dictionary& fields) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : fields.items()) keys.push_back(k);
    // Byte order, as strcmp compares.
    std::sort(keys.begin(), keys.end(),
              [](const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
    return keys;
}

std::string joinFields(const engine::Dictionary& fields, const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) {
        // The first pair has already put at least "=" into the text, so this test holds from the
        // second pair on: keys a, b with values 1, 2 give "a=1&b=2".
        if (!out.empty()) out += '&';
        out += k;
        out += '=';
        out += fields.text(k);
    }
    return out;
}

std::string signatureBaseText(std::string_view method, std::string_view path, const engine::Dictionary& fields) {
    std::string base(method);
    base += '&';
    base += urlencode(path);
    base += '&';
    // The joined text is encoded as one piece, so its own "&" and "=" cannot be confused with the
    // two bare "&" that separate the three parts.
    base += urlencode(joinFields(fields, sortedKeys(fields)));
    return base;
}

std::string signatureOf(std::string_view baseText, std::string_view key) {
    unsigned char digest[CSHA1::kDigestSize];
    CHMAC_SHA1 hmac;
    hmac.HMAC_SHA1(reinterpret_cast<const unsigned char*>(baseText.data()), baseText.size(),
                   reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    std::string sig = base64_encode(digest, sizeof digest);
    std::string out;
    for (char c : sig) {
        if (c == '+') out += "%2B";
        else out += c;
    }
    return out;
}

void signFields(engine::Dictionary& fields, std::string_view method, std::string_view path, const SigningInput& input) {
    // A "sig" left from an earlier signing would otherwise become part of the text being signed.
    // The new one is set last, because the signature covers only the fields present when the base
    // text is built.
    fields.remove("sig");
    fields.set("appid", engine::box(input.appId));
    fields.set("area", engine::box(input.area));
    fields.set("ts", engine::box(std::to_string(input.ts)));
    fields.set("userip", engine::box(input.userip));
    fields.set("sig", engine::box(signatureOf(signatureBaseText(method, path, fields), input.key)));
}

std::string formBody(const engine::Dictionary& fields) {
    std::string body;
    for (const auto& [key, box] : fields.items()) {
        std::string value = engine::textOf(box.get());
        if (key == "sig") {
            // Encoding the stored text directly would turn "%2B" into "%252B", which decodes to
            // "%2B" and not "+". Each pass removes one occurrence and cannot form another, so the
            // loop ends.
            for (std::size_t at; (at = value.find("%2B")) != std::string::npos;) value.replace(at, 3, "+");
        }
        if (!body.empty()) body += '&';
        body += urlencode(key) + "=" + urlencode(value);
    }
    return body;
}
