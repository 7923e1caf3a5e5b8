#pragma once
// Sample messages for checking the two codec paths against each other: a plain tree of values
// shaped by the catalogue, seeded random content with each width's edges, the bytes the
// catalogue says such a message takes, and conversions to and from the dictionaries of the
// template path (engine boxes) and of the compiled codecs (their own boxes).

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "codec/Boxes.h"
#include "engine/core/Value.h"
#include "messages/Catalogue.h"

namespace samples {

using Bytes = std::vector<std::uint8_t>;
using Fields = std::span<const messages::Field>;

/// One value: a number, a text, the elements of a list, or the members of a record, list
/// element or message. A list of bare values keeps each value as the element's member "value",
/// the name the catalogue gives it.
struct Node {
    std::uint64_t number = 0;
    std::string text;
    std::vector<Node> elements;
    std::map<std::string, Node> members;
    bool operator==(const Node&) const = default;
};

enum class Shape {
    Least,  // zeros, empty texts, empty lists
    Most,  // every width's maximum, a 65535-byte text at the top, long lists
    Random,  // each value one of the width's edges or anything in between
};

class Generator {
public:
    Generator(std::uint64_t seed, Shape shape) : rng_(seed), shape_(shape) {}
    Node message(Fields fields) { return record(fields, 0); }

private:
    Node record(Fields fields, int depth);
    Node value(const messages::Field& f, int depth);
    std::uint64_t number(messages::Kind kind);
    std::string text(int depth);
    std::size_t count(int depth);

    std::mt19937_64 rng_;
    Shape shape_;
};

/// The bytes of a message's fields, written straight from the catalogue.
void wire(const Node& message, Fields fields, Bytes& out);
/// A request frame in the one-byte id form: length, module id, action id, the fields.
Bytes frame(int moduleId, int actionId, const Bytes& fields);

/// The template path's dictionary of a message. Requests hand lists and records over in
/// dictionary boxes, as the builders do.
engine::Dictionary* toEngine(const Node& message, Fields fields, bool request);
/// The compiled codecs' request dictionary: wrappers flattened, bare lists as arrays of boxes.
codec::Ref<codec::Dictionary> toCodec(const Node& message, Fields fields);

/// Reads a decoded dictionary back into a tree, checking every box's type and that no key is
/// left over; false with the reason in `problem` otherwise.
bool fromEngine(const engine::Dictionary& d, Fields fields, Node& out, std::string& problem);
bool fromCodec(const codec::Dictionary& d, Fields fields, Node& out, std::string& problem);

}  // namespace samples
