#pragma once
// The bodies of the link's fuzz targets, shared with the test that replays their findings.

#include <cstddef>
#include <cstdint>

namespace linkfuzz {

/// A byte stream as the socket would cut it into packets (first byte: the header form),
/// each packet unpacked and its reply decoded by its template.
int framing(const std::uint8_t* data, std::size_t size);
/// A reply body decoded by the template of one catalogue action (first two bytes choose it).
int templateDecoder(const std::uint8_t* data, std::size_t size);

}  // namespace linkfuzz
