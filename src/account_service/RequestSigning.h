#pragma once
// Signing of account-service requests: four added fields, the fields in byte order, a base
// text of method, path and fields, HMAC-SHA1 under the signing key, Base64 as "sig".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

struct SigningInput {
    std::string appId;
    std::string area;  // the edition's language code
    std::int64_t ts = 0;  // seconds since 1970
    std::string userip;
    std::string key;  // the 33 bytes of the signing key
};

/// The dictionary's keys in ascending byte order.
std::vector<std::string> sortedKeys(const engine::Dictionary& fields);
/// key=value pairs joined by "&" in the given order, values as they stand.
std::string joinFields(const engine::Dictionary& fields, const std::vector<std::string>& keys);
/// METHOD & urlencode(path) & urlencode(joined fields).
std::string signatureBaseText(std::string_view method, std::string_view path, const engine::Dictionary& fields);
/// HMAC-SHA1 of the base text under the key, in Base64, "+" written as "%2B".
std::string signatureOf(std::string_view baseText, std::string_view key);
/// Writes "appid", "area", "ts" and "userip" (replacing the caller's), then "sig".
void signFields(engine::Dictionary& fields, std::string_view method, std::string_view path, const SigningInput& input);
/// The body the service receives: every key and value percent-encoded, so that a value holding
/// "&", "=", "+" or "%" reaches the service as typed. The signature is encoded from its Base64
/// text (its "%2B" read back as "+" first); the service decodes the form in the usual way.
std::string formBody(const engine::Dictionary& fields);
