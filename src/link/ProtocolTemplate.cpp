/*
 * Turns property-list protocol templates into item trees and flat decoding programs, and caches
 * them per folder. A store lookup builds a file name, tries the cache, and otherwise reads and
 * parses the file. Parsing builds the item tree first, then derives from it the smallest sizes,
 * the distinct-name flags and last the program, since each step copies those results. The store
 * owns every template it hands out, so a returned pointer lasts until the folder is set or the
 * cache holding it is emptied.
 */
#include "link/ProtocolTemplate.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "link/LinkLimits.h"

namespace gamelink {
namespace {

FieldType scalarType(std::string_view name) {
    if (name == "byte") return FieldType::Byte;
    if (name == "enum") return FieldType::Enum;
    if (name == "short") return FieldType::Short;
    if (name == "int") return FieldType::Int;
    if (name == "long") return FieldType::Long;
    if (name == "string") return FieldType::String;
    if (name == "fight_monster_result") return FieldType::FightResult;
    // An unknown type does not fail the parse. Encoding stops with an error at such an item, while
    // decoding passes over it without consuming a byte.
    return FieldType::Unknown;
}

// The value element that follows a <key> inside a plist <dict>.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    // The value is the node right after its key, so key and value must alternate. With duplicate
    // keys the first wins; a missing key gives a null node, whose text reads as empty.
    for (auto k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::string_view(k.text().get()) == key) return k.next_sibling();
    }
    return {};
}

std::optional<std::int64_t> integerValue(pugi::xml_node v) {
    if (!v) return std::nullopt;
    return engine::parseInteger(v.text().get());
}

bool parseItems(pugi::xml_node array, ItemList& out, int depth);

bool parseItem(pugi::xml_node dict, TemplateItem& item, int depth) {
    item.name = valueOf(dict, "name").text().get();
    item.key = engine::lastingKey(item.name).text;
    auto type = valueOf(dict, "type");
    if (!type) {
        // Unlike an unknown type, an item with no type at all is skipped by the encoder too,
        // without an error.
        item.type = FieldType::None;
    } else if (std::string_view(type.name()) == "array") {
        auto cls = integerValue(valueOf(dict, "class"));
        item.type = cls && *cls == 1 ? FieldType::Record : FieldType::List;
        if (!parseItems(type, item.members, depth + 1)) return false;
        // Needs the members parsed first. The decoder divides the bytes left by this size to bound
        // a list's count, so it must not be 0, which members of unknown type alone would give.
        // With a short and a string it is 2 + 2 = 4, so 10 bytes left admit at most 2 elements.
        item.leastElement = std::max<std::size_t>(1, minimumWireSize(item.members));
        item.membersDistinct = distinctNames(item.members);
    } else {
        item.typeName = type.text().get();
        item.type = scalarType(item.typeName);
    }
    return true;
}

bool parseItems(pugi::xml_node array, ItemList& out, int depth) {
    // The protocol array is depth 0 and each nested array adds one. Going too deep rejects the
    // whole template, not just the branch.
    if (depth > kMaxTemplateDepth) return false;
    for (auto d = array.child("dict"); d; d = d.next_sibling("dict")) {
        TemplateItem item;
        if (!parseItem(d, item, depth)) return false;
        out.push_back(std::move(item));
    }
    return true;
}

void compileInto(const ItemList& items, DecodeProgram& out) {
    for (const auto& item : items) {
        switch (item.type) {
            case FieldType::None:
            case FieldType::Unknown: continue;  // reads nothing
            default: break;
        }
        const std::string_view key = item.key.empty() ? std::string_view(item.name) : item.key;
        // An index, not a reference: the recursion below appends to the same vector and may
        // reallocate it.
        const std::size_t at = out.size();
        out.push_back(DecodeStep{key.data(), static_cast<std::uint32_t>(key.size()), 1, 1,
                                 static_cast<std::uint32_t>(item.members.size()), item.type, !item.key.empty(),
                                 item.membersDistinct});
        if (item.type == FieldType::List || item.type == FieldType::Record) {
            compileInto(item.members, out);
            // Known only once the members are laid out. A list of an int and a record of two bytes
            // takes 5 steps: the record's span is 3, the list's 5, and the decoder adds the span
            // to step past the members.
            out[at].span = static_cast<std::uint32_t>(out.size() - at);
            out[at].least = static_cast<std::uint32_t>(
                item.leastElement ? item.leastElement : std::max<std::size_t>(1, minimumWireSize(item.members)));
        }
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file and an empty one both come back as empty text, which the store treats as no
    // template.
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string defaultTemplateFolder() { return COMPANION_PLIST_DIR; }

// Names passing this test become part of a file name; refusing '/' and '.' keeps them from
// reaching into another folder.
bool isPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<ProtocolTemplate> parseTemplate(std::string_view plistText) {
    pugi::xml_document doc;
    if (!doc.load_buffer(plistText.data(), plistText.size())) return std::nullopt;
    auto root = doc.child("plist").child("dict");
    // A bare dictionary without the plist wrapper is accepted as well.
    if (!root) root = doc.child("dict");
    if (!root || !root.first_child()) return std::nullopt;

    ProtocolTemplate t;
    if (auto v = integerValue(valueOf(root, "module_id"))) t.moduleId = static_cast<unsigned>(*v);
    if (auto v = integerValue(valueOf(root, "action_id"))) t.actionId = static_cast<unsigned>(*v);
    t.moduleName = valueOf(root, "module_name").text().get();
    t.actionName = valueOf(root, "action_name").text().get();
    auto protocol = valueOf(root, "protocol");
    if (protocol && std::string_view(protocol.name()) == "array") {
        t.hasProtocol = true;
        if (!parseItems(protocol, t.protocol, 0)) return std::nullopt;
        t.protocolDistinct = distinctNames(t.protocol);
        // Steps may point at names inside the protocol's items. Moving the template keeps them
        // valid because the item buffer moves along; a copy's steps would still point into the
        // source.
        t.program = compileItems(t.protocol);
    }
    return t;
}

DecodeProgram compileItems(const ItemList& items) {
    DecodeProgram program;
    compileInto(items, program);
    program.shrink_to_fit();
    return program;
}

// A true result lets the decoder add fields without searching for an earlier one of the same name.
// A fight result rules that out, as its fields join their siblings and are not known here.
bool distinctNames(const ItemList& items) {
    std::vector<std::string_view> names;
    for (const auto& item : items) {
        if (item.type == FieldType::FightResult) return false;
        if (item.type == FieldType::None || item.type == FieldType::Unknown) continue;  // read nothing
        names.push_back(item.name);
    }
    // Sorting brings equal names together: a, b, a becomes a, a, b, and the neighbouring pair is
    // found.
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end();
}

// Strings and lists count only their 16-bit length, as both may be empty. A fight result counts 0
// because it reads nothing when it has no template. A byte, a short and a string make 1 + 2 + 2 =
// 5.
std::size_t minimumWireSize(const ItemList& items) {
    std::size_t total = 0;
    for (const auto& item : items) {
        switch (item.type) {
            case FieldType::Byte:
            case FieldType::Enum: total += 1; break;
            case FieldType::Short: total += 2; break;
            case FieldType::Int: total += 4; break;
            case FieldType::Long: total += 8; break;
            case FieldType::String:
            case FieldType::List: total += 2; break;
            case FieldType::Record: total += minimumWireSize(item.members); break;
            default: break;
        }
    }
    return total;
}

TemplateStore::TemplateStore(std::string folder) : folder_(std::move(folder)) {}

void TemplateStore::setFolder(std::string folder) {
    folder_ = std::move(folder);
    // Destroys the cached templates, so pointers obtained earlier must no longer be used.
    up_.clear();
    down_.clear();
}

const ProtocolTemplate* TemplateStore::load(
    std::map<std::string, std::unique_ptr<ProtocolTemplate>, std::less<>>& cache, const std::string& fileName,
    char logKind) {
    std::string path = folder_.empty() ? fileName : folder_ + "/" + fileName;
    if (auto it = cache.find(path); it != cache.end()) {
        if (logKind == 'u') engine::logf("getUpPlistName:%s", path.c_str());
        return it->second.get();
    }
    auto text = readFile(path);
    if (text.empty()) return nullptr;
    auto parsed = parseTemplate(text);
    if (!parsed) {
        engine::logf("template %s is corrupt: not used", path.c_str());
        return nullptr;
    }
    if (logKind == 'u') engine::logf("getUpPlistName:%s", path.c_str());
    if (logKind == 'd') engine::logf("getDownPlistName:%s", path.c_str());
    // The entry is made only after a successful parse, so a failed file leaves no null template to
    // be found later. Adding one does not move the others, so a reply template stays valid while
    // decoding loads a fight result into the same map.
    auto& slot = cache[path];
    slot = std::make_unique<ProtocolTemplate>(std::move(*parsed));
    return slot.get();
}

const ProtocolTemplate* TemplateStore::getUpProtocol(std::string_view moduleName, std::string_view actionName) {
    if (!isPlainName(moduleName) || !isPlainName(actionName)) return nullptr;
    std::string file = "protocol_up_" + std::string(moduleName) + "_" + std::string(actionName) + ".plist";
    return load(up_, file, 'u');
}

const ProtocolTemplate* TemplateStore::getDownProtocol(unsigned moduleId, unsigned actionId) {
    // Only the integer ids go into the name, in decimal.
    std::string file = "protocol_down_" + std::to_string(moduleId) + "_" + std::to_string(actionId) + ".plist";
    return load(down_, file, 'd');
}

const ProtocolTemplate* TemplateStore::getResultProtocol(std::string_view fieldName) {
    if (!isPlainName(fieldName)) return nullptr;
    return load(down_, "protocol_down_" + std::string(fieldName) + ".plist", 'f');
}

void TemplateStore::clearProtocolCache() {
    // Exactly 30 templates are kept; the 31st makes the whole cache go, including templates still
    // pointed to, so call this between messages, not during decoding.
    if (up_.size() > 30) up_.clear();
    if (down_.size() > 30) down_.clear();
}

}  // namespace gamelink
