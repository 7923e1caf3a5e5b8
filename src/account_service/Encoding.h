#pragma once
// Percent-encoding and Base64 as the account service reads them.

#include <cstddef>
#include <string>
#include <string_view>

/// The two hexadecimal digits of a byte, high nibble first, upper case.
std::string char2hex(unsigned char byte);
/// Every byte but A-Z, a-z, 0-9, "-", ".", "_" and "~" becomes "%" and two upper-case digits.
std::string urlencode(std::string_view text);

/// Base64 with "=" completion and no line breaks.
std::string base64_encode(const unsigned char* bytes, std::size_t length);
/// Stops at the first "=" or at the first character outside the alphabet.
std::string base64_decode(std::string_view text);
/// Base64 with a line break (CR LF) after every 76 characters of complete groups.
std::string base64EncodeWrapped(const unsigned char* bytes, std::size_t length);
