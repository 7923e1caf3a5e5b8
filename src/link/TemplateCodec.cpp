#include "link/TemplateCodec.h"

#include <algorithm>

#include "link/LinkLimits.h"
#include "link/PacketFormat.h"

namespace gamelink {
namespace {

using engine::Dictionary;
using engine::Object;

// A list or record value: a dictionary, or a box holding one.
const Dictionary* nestedOf(const Object* o) {
    if (auto* d = dynamic_cast<const Dictionary*>(o)) return d;
    if (auto* b = dynamic_cast<const engine::CocoData<Dictionary*>*>(o)) return b->value;
    return nullptr;
}

int scalarWidth(FieldType t) {
    switch (t) {
        case FieldType::Byte:
        case FieldType::Enum: return 1;
        case FieldType::Short: return 2;
        case FieldType::Int: return 4;
        case FieldType::Long: return 8;
        default: return 0;
    }
}

struct Encoder {
    std::vector<std::uint8_t>& out;
    std::string problem;

    bool fail(std::string why) {
        problem = std::move(why);
        return false;
    }

    bool items(const ItemList& list, const Dictionary& fields, int depth) {
        for (const auto& item : list) {
            if (!value(item, fields.get(item.name), depth)) return false;
        }
        return true;
    }

    // Encodes one item whose value is `v` (looked up by the caller).
    bool value(const TemplateItem& item, const Object* v, int depth) {
        if (depth > kMaxTemplateDepth) return fail("nesting too deep at \"" + item.name + "\"");
        switch (item.type) {
            case FieldType::Byte:
            case FieldType::Enum:
            case FieldType::Short:
            case FieldType::Int:
            case FieldType::Long: {
                auto n = engine::integerOf(v);
                if (!n) return fail("no number for \"" + item.name + "\"");
                writeBigEndian(out, static_cast<std::uint64_t>(*n), scalarWidth(item.type));
                return true;
            }
            case FieldType::String: {
                auto* b = dynamic_cast<const engine::ValueBox*>(v);
                auto text = b ? b->asText() : std::nullopt;
                if (!text) return fail("no text for \"" + item.name + "\"");
                if (text->size() > kMaxWireCount) return fail("text too long for \"" + item.name + "\"");
                writeBigEndian(out, text->size(), 2);
                out.insert(out.end(), text->begin(), text->end());
                return true;
            }
            case FieldType::Record: {
                auto* nested = nestedOf(v);
                if (!nested) return fail("no record for \"" + item.name + "\"");
                return items(item.members, *nested, depth + 1);
            }
            case FieldType::List: {
                auto* nested = nestedOf(v);
                if (!nested) return fail("no list for \"" + item.name + "\"");
                std::size_t count = nested->size();
                if (count > kMaxWireCount) return fail("list too long for \"" + item.name + "\"");
                writeBigEndian(out, count, 2);
                for (std::size_t j = 0; j < count; ++j) {
                    const Object* element = nested->get(engine::indexKey(j));
                    if (!element) return fail("list \"" + item.name + "\" lacks element " + std::to_string(j));
                    if (!listElement(item, element, depth + 1)) return false;
                }
                return true;
            }
            case FieldType::None: return true;
            default: return fail("cannot encode \"" + item.name + "\" of type \"" + item.typeName + "\"");
        }
    }

    // Element j of a list: with one member per element it is that member's box; an element
    // that is a dictionary of its members is encoded member by member.
    bool listElement(const TemplateItem& list, const Object* element, int depth) {
        const Dictionary* asDict = nestedOf(element);
        bool byName = asDict && (list.members.size() > 1 ||
                                 (list.members.size() == 1 && asDict->has(list.members.front().name)));
        if (byName) return items(list.members, *asDict, depth);
        for (const auto& member : list.members) {
            if (!value(member, element, depth)) return false;
        }
        return true;
    }
};

struct Decoder {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
    TemplateStore* fights;
    DecodeResult result;

    std::size_t left() const { return data.size() - pos; }

    bool stop(const std::string& field) {
        result.complete = false;
        result.stoppedAt = field;
        return false;
    }

    std::uint64_t take(int width) {
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | data[pos++];
        return v;
    }

    // `distinct`: the list names each field once, so that a field needs no search for an
    // earlier one of its name (only a fresh dictionary is filled that way).
    bool items(Dictionary& into, const ItemList& list, int depth, bool distinct = false) {
        const bool fresh = distinct && into.empty();
        for (const auto& item : list) {
            if (!one(into, item, depth, fresh)) return false;
        }
        return true;
    }

    // A decoded integer is held in its entry as a number (its box is made only when someone
    // asks for it); texts, lists and records are made here and handed straight to their
    // dictionary: one reference each, held by the reply, and nothing for the frame's release
    // pool. A reply's boxes and dictionaries lie side by side in the thread's region. The
    // keys are the template's lasting names, not copies.
    template <class T>
    static void number(Dictionary& into, const TemplateItem& item, T value, bool fresh) {
        if (!item.key.empty()) into.putNumber(engine::LastingKey(item.key), value, fresh);
        else into.putNumber(std::string_view(item.name), value, fresh);
    }

    static void put(Dictionary& into, const TemplateItem& item, Object* fresh, bool isNew) {
        if (isNew && !item.key.empty()) into.adoptNew(engine::LastingKey(item.key), fresh);
        else if (isNew) into.adoptNew(std::string_view(item.name), fresh);
        else into.adopt(item.name, fresh);
    }

    bool one(Dictionary& into, const TemplateItem& item, int depth, bool fresh) {
        if (depth > kMaxTemplateDepth) return stop(item.name);
        switch (item.type) {
            case FieldType::Byte:
                if (left() < 1) return stop(item.name);
                number(into, item, static_cast<char>(take(1)), fresh);
                return true;
            case FieldType::Enum:
                if (left() < 1) return stop(item.name);
                number(into, item, static_cast<unsigned char>(take(1)), fresh);
                return true;
            case FieldType::Short:
                if (left() < 2) return stop(item.name);
                number(into, item, static_cast<short>(take(2)), fresh);
                return true;
            case FieldType::Int:
                if (left() < 4) return stop(item.name);
                number(into, item, static_cast<int>(static_cast<std::uint32_t>(take(4))), fresh);
                return true;
            case FieldType::Long:
                if (left() < 8) return stop(item.name);
                number(into, item, static_cast<unsigned long long>(take(8)), fresh);
                return true;
            case FieldType::String: {
                if (left() < 2) return stop(item.name);
                std::size_t n = take(2);
                if (left() < n) return stop(item.name);
                auto* begin = reinterpret_cast<const char*>(data.data() + pos);
                // The text ends early at a zero byte.
                std::size_t len = std::find(begin, begin + n, '\0') - begin;
                auto* box = engine::makeInRegion<engine::CocoData<std::string>>();
                box->value.assign(begin, len);
                put(into, item, box, fresh);
                pos += n;
                return true;
            }
            case FieldType::Record: {
                auto* record = Dictionary::makeRecordInRegion(item.members.size());
                put(into, item, record, fresh);
                return items(*record, item.members, depth + 1, item.membersDistinct);
            }
            case FieldType::List: {
                if (left() < 2) return stop(item.name);
                std::size_t count = take(2);
                // Never more elements than the bytes left could hold.
                std::size_t least = item.leastElement ? item.leastElement
                                                      : std::max<std::size_t>(1, minimumWireSize(item.members));
                if (count > left() / least) return stop(item.name);
                auto* list = Dictionary::makeListInRegion(count);
                put(into, item, list, fresh);
                for (std::size_t j = 0; j < count; ++j) {
                    auto* element = Dictionary::makeRecordInRegion(item.members.size());
                    list->adoptNext(element);
                    if (!items(*element, item.members, depth + 1, item.membersDistinct)) return false;
                }
                return true;
            }
            case FieldType::FightResult: {
                const ProtocolTemplate* fight = fights ? fights->getResultProtocol(item.name) : nullptr;
                if (!fight) return true;  // no template: the field reads nothing
                return items(into, fight->protocol, depth + 1);
            }
            default: return true;  // no type, or one this decoder does not know: reads nothing
        }
    }
};

}  // namespace

bool packItems(const ItemList& items, const engine::Dictionary* fields, std::vector<std::uint8_t>& out,
               std::string* problem) {
    if (!fields) {
        if (problem) *problem = "no field dictionary";
        return false;
    }
    const std::size_t before = out.size();
    Encoder enc{out, {}};
    if (!enc.items(items, *fields, 0)) {
        out.resize(before);
        if (problem) *problem = enc.problem;
        return false;
    }
    return true;
}

DecodeResult processPackage(engine::Dictionary& reply, const ItemList& items, std::span<const std::uint8_t> data,
                            TemplateStore* fights) {
    Decoder dec{data, 0, fights, {}};
    dec.items(reply, items, 0);
    dec.result.bytesLeft = dec.left();
    return dec.result;
}

DecodeResult processPackage(engine::Dictionary& reply, const ProtocolTemplate& replyTemplate,
                            std::span<const std::uint8_t> data, TemplateStore* fights) {
    Decoder dec{data, 0, fights, {}};
    reply.reserveRecord(replyTemplate.protocol.size());
    dec.items(reply, replyTemplate.protocol, 0, replyTemplate.protocolDistinct);
    dec.result.bytesLeft = dec.left();
    return dec.result;
}

}  // namespace gamelink
