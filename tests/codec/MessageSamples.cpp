/*
 * Builds test messages from the catalogue's field lists and moves them between four forms: a
 * neutral tree of nodes, raw bytes, engine dictionaries and codec dictionaries. Generator fills a
 * tree from a seed; wire and frame turn it into the expected bytes; toEngine and toCodec produce
 * the input for the two packers. fromEngine and fromCodec rebuild a tree from decoded
 * dictionaries, so a test can compare it with the one it started from. Each step walks the same
 * field list recursively, and a tree must be used with the fields it was made from, since members
 * are looked up by name and a missing one throws.
 */
#include "MessageSamples.h"

namespace samples {

using messages::Field;
using messages::Kind;
using messages::members;

namespace {

// Zero marks a kind that is not a plain number; isScalar relies on that.
int widthOf(Kind k) {
    switch (k) {
        case Kind::U8: return 1;
        case Kind::U16: return 2;
        case Kind::U32: return 4;
        case Kind::U64: return 8;
        default: return 0;
    }
}

// Eight bytes are handled apart because shifting a 64-bit value by 64 is undefined. Two bytes give
// (1 << 16) - 1 = 65535.
std::uint64_t maxOf(Kind k) {
    const int w = widthOf(k);
    return w == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * w)) - 1;
}

// Writes the highest byte first and drops whatever lies above `width`: 258 in two bytes becomes 1,
// 2.
void put(Bytes& out, std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool isScalar(Kind k) { return widthOf(k) > 0; }

}  // namespace

std::uint64_t Generator::number(Kind kind) {
    const std::uint64_t max = maxOf(kind);
    switch (shape_) {
        case Shape::Least: return 0;
        case Shape::Most: return max;
        case Shape::Random: break;
    }
    // Besides zero and the maximum, the edges include the two values around the sign bit, 127 and
    // 128 for one byte, where a signed read would go wrong. The last entry is an arbitrary number
    // cut to the width. Random shape makes two draws per number, and changing that shifts all
    // later values of a seed.
    const std::uint64_t edges[] = {0, 1, max, max - 1, max / 2, max / 2 + 1, rng_() & max};
    return edges[rng_() % std::size(edges)];
}

std::string Generator::text(int depth) {
    if (shape_ == Shape::Least) return {};
    if (shape_ == Shape::Most) {
        // The last character takes three bytes in UTF-8, so the text is exactly 65535 bytes, the
        // most a two-byte count can state. Deeper texts stay at 200 bytes because list elements
        // repeat them.
        std::string s = depth == 0 ? std::string(65535 - 3, 'x') + "仙" : std::string(200, 'y');
        return s;
    }
    // Mixes one-byte and three-byte characters, so byte length and character count differ. There
    // is no zero byte among them, as the codecs' string form cannot carry one. Up to 11 pieces are
    // joined, and none is a valid result.
    static const char* pieces[] = {"a", "Z", "9", " ", "仙", "界", "~", "\x7f"};
    std::string s;
    const std::size_t n = rng_() % 12;
    for (std::size_t i = 0; i < n; ++i) s += pieces[rng_() % std::size(pieces)];
    return s;
}

std::size_t Generator::count(int depth) {
    switch (shape_) {
        case Shape::Least: return 0;
        // 300 does not fit in one byte, so both bytes of the list count get used. Nested lists
        // stop at 2 to keep the message from multiplying in size.
        case Shape::Most: return depth == 0 ? 300 : 2;
        case Shape::Random: return rng_() % 4;
    }
    return 0;
}

// Members and list elements are generated one level deeper, so only the message's own fields get
// the long texts and lists. Records and wrappers are treated alike here; they differ only in the
// codec dictionaries.
Node Generator::value(const Field& f, int depth) {
    Node n;
    if (isScalar(f.kind)) {
        n.number = number(f.kind);
    } else if (f.kind == Kind::String) {
        n.text = text(depth);
    } else if (f.kind == Kind::List) {
        const std::size_t c = count(depth);
        for (std::size_t i = 0; i < c; ++i) n.elements.push_back(record(members(f), depth + 1));
    } else {
        n = record(members(f), depth + 1);
    }
    return n;
}

Node Generator::record(Fields fields, int depth) {
    Node n;
    // Values are drawn in catalogue order, which makes a tree repeatable for a given seed, shape
    // and field list.
    for (const Field& f : fields) n.members[std::string(f.name)] = value(f, depth);
    return n;
}

void wire(const Node& message, Fields fields, Bytes& out) {
    // The field list sets the order of the bytes. The member map cannot, because it sorts by name.
    for (const Field& f : fields) {
        const Node& v = message.members.at(std::string(f.name));
        if (isScalar(f.kind)) {
            put(out, v.number, widthOf(f.kind));
        } else if (f.kind == Kind::String) {
            put(out, v.text.size(), 2);
            out.insert(out.end(), v.text.begin(), v.text.end());
        } else if (f.kind == Kind::List) {
            put(out, v.elements.size(), 2);
            for (const Node& e : v.elements) wire(e, members(f), out);
        } else {
            // Records and wrappers write only their members, with no count or marker, so a wrapper
            // is invisible in the bytes.
            wire(v, members(f), out);
        }
    }
}

Bytes frame(int moduleId, int actionId, const Bytes& fields) {
    Bytes out;
    // The length covers the two id bytes and the fields but not its own four bytes: a 5-byte body
    // gives length 7 and a frame of 11 bytes.
    put(out, fields.size() + 2, 4);
    out.push_back(static_cast<std::uint8_t>(moduleId));
    out.push_back(static_cast<std::uint8_t>(actionId));
    out.insert(out.end(), fields.begin(), fields.end());
    return out;
}

namespace {

// A list is bare when its elements have a single member named "value" that is a number. A list of
// strings does not qualify, even under that name.
bool isBareList(const Field& f) {
    return f.kind == Kind::List && f.count == 1 && members(f)[0].name == "value" && isScalar(members(f)[0].kind);
}

engine::Object* engineScalar(const Node& v, Kind kind) {
    switch (kind) {
        case Kind::U8: return engine::CocoData<unsigned char>::create(static_cast<unsigned char>(v.number));
        case Kind::U16: return engine::CocoData<short>::create(static_cast<short>(v.number));
        // The engine boxes for two and four bytes are signed. The casts keep the bit pattern, so
        // 0xFFFFFFFF is stored as -1 and read() later masks it back.
        case Kind::U32: return engine::CocoData<int>::create(static_cast<int>(static_cast<std::uint32_t>(v.number)));
        case Kind::U64: return engine::CocoData<unsigned long long>::create(v.number);
        default: return engine::CocoData<std::string>::create(v.text);
    }
}

engine::Object* nested(engine::Dictionary* d, bool request) {
    // The cast gives both branches of the conditional the same pointer type, which it needs to
    // compile.
    return request ? static_cast<engine::Object*>(engine::CocoData<engine::Dictionary*>::create(d)) : d;
}

codec::ObjectRef codecScalar(const Node& v, Kind kind) {
    switch (kind) {
        case Kind::U8: return codec::CCUChar::create(static_cast<std::uint8_t>(v.number));
        case Kind::U16: return codec::CCUShort::create(static_cast<std::uint16_t>(v.number));
        case Kind::U32: return codec::CCUInt::create(static_cast<std::uint32_t>(v.number));
        case Kind::U64: return codec::CCULong::create(v.number);
        default: return codec::String::create(v.text);
    }
}

// Declared ahead because codecValue and fillCodec call each other for nested fields.
void fillCodec(codec::Dictionary& into, const Node& message, Fields fields);

codec::ObjectRef codecValue(const Field& f, const Node& v) {
    if (isScalar(f.kind) || f.kind == Kind::String) return codecScalar(v, f.kind);
    if (f.kind == Kind::List) {
        auto a = codec::Array::create();
        for (const Node& e : v.elements) {
            if (isBareList(f)) {
                a->add(codecScalar(e.members.at("value"), members(f)[0].kind));
            } else {
                auto d = codec::Dictionary::create();
                fillCodec(*d, e, members(f));
                a->add(d);
            }
        }
        return a;
    }
    auto d = codec::Dictionary::create();
    fillCodec(*d, v, members(f));
    return d;
}

void fillCodec(codec::Dictionary& into, const Node& message, Fields fields) {
    for (const Field& f : fields) {
        const Node& v = message.members.at(std::string(f.name));
        // A wrapper's members go straight into the surrounding dictionary and the wrapper's own
        // name is never set, which is the layout the compiled codecs use.
        if (f.kind == Kind::Wrapper) fillCodec(into, v, members(f));
        else into.set(f.name, codecValue(f, v));
    }
}

// The number a decoded box holds, if it is the box this kind decodes into.
template <class Box>
bool read(const Box* b, std::uint64_t mask, Node& out) {
    // The callers pass the result of a dynamic_cast, so null means the key is missing or its box
    // has another type.
    if (!b) return false;
    // Widening a negative short or int fills the upper bits with ones, and the mask removes them:
    // a short of -1 becomes 65535 again.
    out.number = static_cast<std::uint64_t>(b->value) & mask;
    return true;
}

std::size_t keysOf(Fields fields) {
    std::size_t n = 0;
    // A wrapper counts as the keys inside it. Two plain fields and a wrapper with three members
    // make 5 keys, not 3.
    for (const Field& f : fields) n += f.kind == Kind::Wrapper ? keysOf(members(f)) : 1;
    return n;
}

}  // namespace

engine::Dictionary* toEngine(const Node& message, Fields fields, bool request) {
    auto* d = engine::Dictionary::create();
    for (const Field& f : fields) {
        const Node& v = message.members.at(std::string(f.name));
        if (isScalar(f.kind) || f.kind == Kind::String) {
            d->set(std::string(f.name), engineScalar(v, f.kind));
        } else if (f.kind == Kind::List) {
            // The engine side has lists as dictionaries keyed "0", "1" and so on, in element
            // order. Bare lists hold the number boxes directly under those keys.
            auto* list = engine::Dictionary::create();
            for (std::size_t j = 0; j < v.elements.size(); ++j) {
                const Node& e = v.elements[j];
                engine::Object* element = isBareList(f) ? engineScalar(e.members.at("value"), members(f)[0].kind)
                                                        : toEngine(e, members(f), request);
                list->set(std::to_string(j), element);
            }
            d->set(std::string(f.name), nested(list, request));
        } else {
            // Nested dictionaries are built with the same `request` flag, so a request has boxes
            // at every level and a reply at none.
            d->set(std::string(f.name), nested(toEngine(v, members(f), request), request));
        }
    }
    return d;
}

codec::Ref<codec::Dictionary> toCodec(const Node& message, Fields fields) {
    auto d = codec::Dictionary::create();
    fillCodec(*d, message, fields);
    return d;
}

bool fromEngine(const engine::Dictionary& d, Fields fields, Node& out, std::string& problem) {
    // The loop below only finds missing or mistyped fields. Comparing the sizes first is what
    // catches a key the catalogue does not know.
    if (d.size() != fields.size()) {
        problem = "holds " + std::to_string(d.size()) + " keys for " + std::to_string(fields.size()) + " fields";
        return false;
    }
    for (const Field& f : fields) {
        const std::string name(f.name);
        const engine::Object* o = d.get(name);
        Node v;
        bool ok = false;
        switch (f.kind) {
            case Kind::U8: ok = read(dynamic_cast<const engine::CocoData<unsigned char>*>(o), 0xFF, v); break;
            case Kind::U16: ok = read(dynamic_cast<const engine::CocoData<short>*>(o), 0xFFFF, v); break;
            case Kind::U32: ok = read(dynamic_cast<const engine::CocoData<int>*>(o), 0xFFFFFFFF, v); break;
            case Kind::U64: ok = read(dynamic_cast<const engine::CocoData<unsigned long long>*>(o), ~0ULL, v); break;
            case Kind::String:
                if (auto* s = dynamic_cast<const engine::CocoData<std::string>*>(o)) {
                    v.text = s->value;
                    ok = true;
                }
                break;
            case Kind::List:
                if (auto* list = dynamic_cast<const engine::Dictionary*>(o)) {
                    ok = true;
                    for (std::size_t j = 0; ok && j < list->size(); ++j) {
                        // Decoded elements are expected as dictionaries even in a bare list, with
                        // the number under "value". toEngine's bare form is therefore input for
                        // packing only and is not accepted here.
                        auto* e = list->dict(std::to_string(j));
                        Node element;
                        ok = e && fromEngine(*e, members(f), element, problem);
                        v.elements.push_back(std::move(element));
                    }
                }
                break;
            default:
                // Wrappers take this branch too: on the engine side they are dictionaries of their
                // own.
                if (auto* r = dynamic_cast<const engine::Dictionary*>(o)) ok = fromEngine(*r, members(f), v, problem);
                break;
        }
        if (!ok) {
            // Each level puts its field name in front of the inner reason, so the final text reads
            // as a path from the outermost field to the one that failed.
            problem = "\"" + name + "\" " + (problem.empty() ? "is missing or of another type" : problem);
            return false;
        }
        out.members[name] = std::move(v);
    }
    return true;
}

namespace {
// Makes no size check, because for a wrapper `d` is the surrounding dictionary and holds other
// fields' keys as well. fromCodec checks the size once per real dictionary before calling this.
bool fromCodecFields(const codec::Dictionary& d, Fields fields, Node& out, std::string& problem) {
    for (const Field& f : fields) {
        const std::string name(f.name);
        const codec::Object* o = d.get(name);
        Node v;
        bool ok = false;
        switch (f.kind) {
            case Kind::U8: ok = read(dynamic_cast<const codec::CCUChar*>(o), 0xFF, v); break;
            case Kind::U16: ok = read(dynamic_cast<const codec::CCUShort*>(o), 0xFFFF, v); break;
            case Kind::U32: ok = read(dynamic_cast<const codec::CCUInt*>(o), 0xFFFFFFFF, v); break;
            case Kind::U64: ok = read(dynamic_cast<const codec::CCULong*>(o), ~0ULL, v); break;
            case Kind::String:
                if (auto* s = dynamic_cast<const codec::String*>(o)) {
                    v.text = s->value;
                    ok = true;
                }
                break;
            case Kind::List:
                if (auto* a = dynamic_cast<const codec::Array*>(o)) {
                    ok = true;
                    for (const auto& item : a->items) {
                        // As on the engine side, each decoded element must be a dictionary; a null
                        // or other type ends the list with a failure.
                        auto* e = dynamic_cast<const codec::Dictionary*>(item.get());
                        Node element;
                        ok = e && fromCodec(*e, members(f), element, problem);
                        if (!ok) break;
                        v.elements.push_back(std::move(element));
                    }
                }
                break;
            case Kind::Wrapper: ok = fromCodecFields(d, members(f), v, problem); break;  // read in place
            default:
                if (auto* r = dynamic_cast<const codec::Dictionary*>(o)) ok = fromCodec(*r, members(f), v, problem);
                break;
        }
        if (!ok) {
            problem = "\"" + name + "\" " + (problem.empty() ? "is missing or of another type" : problem);
            return false;
        }
        out.members[name] = std::move(v);
    }
    return true;
}
}  // namespace

bool fromCodec(const codec::Dictionary& d, Fields fields, Node& out, std::string& problem) {
    // Uses keysOf instead of the number of fields, since flattened wrappers change how many keys a
    // correct dictionary has.
    if (d.size() != keysOf(fields)) {
        problem = "holds " + std::to_string(d.size()) + " keys for " + std::to_string(keysOf(fields)) + " fields";
        return false;
    }
    return fromCodecFields(d, fields, out, problem);
}

}  // namespace samples
