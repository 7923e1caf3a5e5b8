#pragma once
// The template codec: a request dictionary of value boxes to bytes, and a reply's bytes to a
// dictionary of value boxes, field by field as the template's item list says.
//
// Decoded types: "byte" CocoData<char>, "enum" CocoData<unsigned char>, "short"
// CocoData<short>, "int" CocoData<int>, "long" CocoData<unsigned long long>, "string"
// CocoData<std::string>; a list is a Dictionary keyed "0", "1", ... of element dictionaries,
// a record a Dictionary of its members; a fight result's fields join their siblings. The
// integers are held in their entries as numbers and get their boxes when first asked for.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "link/ProtocolTemplate.h"

namespace gamelink {

/// Appends the encoding of `fields` under `items` to `out`. On failure (a missing or
/// unreadable box, a text or list too long for its 16-bit count, an unknown type) it returns
/// false, says why in `problem`, and `out` is left as it was.
bool packItems(const ItemList& items, const engine::Dictionary* fields, std::vector<std::uint8_t>& out,
               std::string* problem = nullptr);

struct DecodeResult {
    std::size_t bytesLeft = 0;
    /// False when a value or a count ran past the end: decoding stopped there, and what was
    /// decoded before it stays in the reply.
    bool complete = true;
    std::string stoppedAt;  // the field that did not fit
};

/// Decodes `items` from `data` into `reply`. `fights` supplies fight result templates (none:
/// such fields read nothing).
DecodeResult processPackage(engine::Dictionary& reply, const ItemList& items, std::span<const std::uint8_t> data,
                            TemplateStore* fights = nullptr);
/// The same with a whole reply template, which knows whether its fields have distinct names.
DecodeResult processPackage(engine::Dictionary& reply, const ProtocolTemplate& replyTemplate,
                            std::span<const std::uint8_t> data, TemplateStore* fights = nullptr);

}  // namespace gamelink
