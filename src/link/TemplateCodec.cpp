#include "link/TemplateCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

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
        bool byName =
            asDict && (list.members.size() > 1 || (list.members.size() == 1 && asDict->has(list.members.front().name)));
        if (byName) return items(list.members, *asDict, depth);
        for (const auto& member : list.members) {
            if (!value(member, element, depth)) return false;
        }
        return true;
    }
};

// Big-endian loads of the wire's integers.
inline std::uint16_t load16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
inline std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}

// How each integer type reads: its width, whether it is signed, and how its dictionary
// entry holds it.
struct NumberForm {
    std::uint8_t width;
    bool isSigned;
    Dictionary::Held held;
};
constexpr NumberForm formOf(FieldType t) {
    switch (t) {
        case FieldType::Byte: return {1, std::is_signed_v<char>, Dictionary::Held::Char};
        case FieldType::Enum: return {1, false, Dictionary::Held::UChar};
        case FieldType::Short: return {2, true, Dictionary::Held::Short};
        case FieldType::Int: return {4, true, Dictionary::Held::Int};
        case FieldType::Long: return {8, false, Dictionary::Held::ULongLong};
        default: return {0, false, Dictionary::Held::Object};
    }
}
constexpr auto kForms = [] {
    std::array<NumberForm, static_cast<std::size_t>(FieldType::Unknown) + 1> forms{};
    for (std::size_t t = 0; t < forms.size(); ++t) forms[t] = formOf(static_cast<FieldType>(t));
    return forms;
}();

// Runs a decoding program over the bytes.
//
// A decoded integer is held in its entry as a number (its box is made only when someone asks
// for it); texts, lists and records are made here and handed straight to their dictionary: one
// reference each, held by the reply, and nothing for the frame's release pool. A reply's boxes
// and dictionaries lie side by side in the thread's region. The keys are the template's lasting
// names, not copies.
struct Decoder {
    const std::uint8_t* at;
    const std::uint8_t* end;
    TemplateStore* fights;
    DecodeResult result;

    std::size_t left() const { return static_cast<std::size_t>(end - at); }

    bool stop(const DecodeStep& step) {
        result.complete = false;
        result.stoppedAt = step.key();
        return false;
    }

    // The next `width` bytes as a big-endian number, as the wire type converts to 64 bits
    // (signed types sign-extended): the top bytes of a 64-bit load shifted down, so that every
    // width takes the same instructions.
    std::int64_t readNumber(const NumberForm& form) const {
        std::uint64_t raw;
        if (left() >= 8) {
            raw = load64(at);
        } else {
            raw = 0;
            for (std::size_t i = 0; i < form.width; ++i) raw |= std::uint64_t{at[i]} << (56 - 8 * i);
        }
        const int shift = 64 - 8 * form.width;
        const auto asSigned = static_cast<std::int64_t>(raw) >> shift;
        const auto asUnsigned = static_cast<std::int64_t>(raw >> shift);
        return form.isSigned ? asSigned : asUnsigned;
    }

    static void number(Dictionary& into, const DecodeStep& step, Dictionary::Held held, std::int64_t value,
                       bool fresh) {
        if (step.lasting) into.putNumber(engine::LastingKey(step.key()), held, value, fresh);
        else into.putNumber(step.key(), held, value, fresh);
    }

    static void put(Dictionary& into, const DecodeStep& step, Object* made, bool fresh) {
        if (fresh && step.lasting) into.adoptNew(engine::LastingKey(step.key()), made);
        else if (fresh) into.adoptNew(step.key(), made);
        else into.adopt(std::string(step.key()), made);
    }

    // The steps [step, last) of one level into `into`, their members one level deeper.
    // `fresh`: `into` was empty and the steps name each field once, so no field needs a
    // search for an earlier one of its name.
    bool run(Dictionary& into, const DecodeStep* step, const DecodeStep* last, int depth, bool fresh) {
        if (step == last) return true;
        if (depth > kMaxTemplateDepth) return stop(*step);
        while (step < last) {
            const DecodeStep& s = *step;
            switch (s.type) {
                case FieldType::Byte:
                case FieldType::Enum:
                case FieldType::Short:
                case FieldType::Int:
                case FieldType::Long:
                    // A row of numbers goes one after another with no dispatch between them.
                    do {
                        const NumberForm& form = kForms[static_cast<std::size_t>(step->type)];
                        if (left() < form.width) return stop(*step);
                        number(into, *step, form.held, readNumber(form), fresh);
                        at += form.width;
                        ++step;
                    } while (step < last && kForms[static_cast<std::size_t>(step->type)].width != 0);
                    continue;
                case FieldType::String: {
                    if (left() < 2) return stop(s);
                    const std::size_t n = load16(at);
                    at += 2;
                    if (left() < n) return stop(s);
                    auto* begin = reinterpret_cast<const char*>(at);
                    // The text ends early at a zero byte.
                    const auto* zero = static_cast<const char*>(std::memchr(begin, '\0', n));
                    auto* box = engine::makeInRegion<engine::CocoData<std::string>>();
                    box->value.assign(begin, zero ? static_cast<std::size_t>(zero - begin) : n);
                    put(into, s, box, fresh);
                    at += n;
                    break;
                }
                case FieldType::Record: {
                    auto* record = Dictionary::makeRecordInRegion(s.members);
                    put(into, s, record, fresh);
                    if (!run(*record, step + 1, step + s.span, depth + 1, s.membersDistinct)) return false;
                    break;
                }
                case FieldType::List: {
                    if (left() < 2) return stop(s);
                    const std::size_t count = load16(at);
                    at += 2;
                    // Never more elements than the bytes left could hold.
                    if (count > left() / s.least) return stop(s);
                    auto* list = Dictionary::makeListInRegion(count);
                    put(into, s, list, fresh);
                    for (std::size_t j = 0; j < count; ++j) {
                        auto* element = Dictionary::makeRecordInRegion(s.members);
                        list->adoptNext(element);
                        if (!run(*element, step + 1, step + s.span, depth + 1, s.membersDistinct)) return false;
                    }
                    break;
                }
                case FieldType::FightResult: {
                    // Its fields join their siblings; with no template the field reads nothing.
                    const ProtocolTemplate* fight = fights ? fights->getResultProtocol(s.key()) : nullptr;
                    if (!fight) break;
                    const DecodeStep* first = fight->program.data();
                    if (!run(into, first, first + fight->program.size(), depth + 1, false)) return false;
                    break;
                }
                default: break;  // left out of every program
            }
            step += s.span;
        }
        return true;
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
    const DecodeProgram program = compileItems(items);
    Decoder dec{data.data(), data.data() + data.size(), fights, {}};
    dec.run(reply, program.data(), program.data() + program.size(), 0, false);
    dec.result.bytesLeft = dec.left();
    return dec.result;
}

DecodeResult processPackage(engine::Dictionary& reply, const ProtocolTemplate& replyTemplate,
                            std::span<const std::uint8_t> data, TemplateStore* fights) {
    Decoder dec{data.data(), data.data() + data.size(), fights, {}};
    reply.reserveRecord(replyTemplate.protocol.size());
    const DecodeStep* first = replyTemplate.program.data();
    dec.run(reply, first, first + replyTemplate.program.size(), 0, replyTemplate.protocolDistinct && reply.empty());
    dec.result.bytesLeft = dec.left();
    return dec.result;
}

}  // namespace gamelink
