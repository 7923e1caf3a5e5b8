#pragma once
// Protocol templates: the property-list files that describe each message's fields.
//
//   request  "protocol_up_<module name>_<action name>.plist"   module_id, action_id, protocol
//   reply    "protocol_down_<module id>_<action id>.plist"     module_name, action_name, protocol
//   fight    "protocol_down_<field name>.plist"                protocol
//
// "protocol" is the item list in wire order. An item has a "name" and a "type": a scalar
// type name, or an array of member items (a list: a 16-bit count then the elements; with
// "class" 1, a record: the members once, no count).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamelink {

enum class FieldType : std::uint8_t { Byte, Enum, Short, Int, Long, String, FightResult, List, Record, None, Unknown };

struct TemplateItem {
    std::string name;
    FieldType type = FieldType::None;
    std::string typeName;  // as written, for messages about unknown types
    std::vector<TemplateItem> members;  // lists and records
    /// A list's smallest element on the wire, at least 1; 0 until the template parser fills it.
    std::size_t leastElement = 0;
    /// The members name each field once and hold no fight result (whose fields join them).
    bool membersDistinct = false;
    /// `name` as a lasting text that decoded replies use as their key without copying it
    /// (filled by the template parser; empty in an item made by hand).
    std::string_view key;
};

using ItemList = std::vector<TemplateItem>;

/// One step of a reply's decoding program. A program is a template's item tree laid out flat
/// in wire order, each list or record followed by the steps of its members, so that decoding
/// walks one small block of steps instead of the tree of items.
struct DecodeStep {
    const char* name;  // the field's key; a lasting text when `lasting`
    std::uint32_t nameLength;
    std::uint32_t span;  // this step and the steps of its members
    std::uint32_t least;  // a list's smallest element on the wire, at least 1
    std::uint32_t members;  // a list's or record's member items: the room its dictionaries reserve
    FieldType type;
    bool lasting;  // `name` outlives every reply (the template's kept field names)
    bool membersDistinct;  // as `TemplateItem::membersDistinct`
    std::string_view key() const { return {name, nameLength}; }
};
using DecodeProgram = std::vector<DecodeStep>;

/// Lays `items` out as a decoding program; items that read nothing are left out. The steps
/// point at the items' lasting keys, or at their names where an item has none (an item made
/// by hand): such a program lives no longer than its items.
DecodeProgram compileItems(const ItemList& items);

struct ProtocolTemplate {
    std::optional<unsigned> moduleId;  // request templates
    std::optional<unsigned> actionId;
    std::string moduleName;  // reply templates
    std::string actionName;
    bool hasProtocol = false;  // the "protocol" array is present (it may be empty)
    ItemList protocol;
    bool protocolDistinct = false;  // as `TemplateItem::membersDistinct`, for the protocol
    DecodeProgram program;  // `protocol` laid out for decoding
};

/// Reads a template from property-list text; none if the text is not a property-list
/// dictionary or the dictionary is empty.
std::optional<ProtocolTemplate> parseTemplate(std::string_view plistText);

/// True when the items name each field once and none is a fight result.
bool distinctNames(const ItemList& items);

/// The smallest number of bytes one occurrence of these items takes on the wire.
std::size_t minimumWireSize(const ItemList& items);

/// Loads templates on demand from one folder and keeps those that loaded; a missing one is
/// looked for again at every use.
class TemplateStore {
public:
    explicit TemplateStore(std::string folder = {});
    void setFolder(std::string folder);
    const std::string& folder() const { return folder_; }

    /// Request template of a module and action name; names other than letters, digits
    /// and '_' are refused.
    const ProtocolTemplate* getUpProtocol(std::string_view moduleName, std::string_view actionName);
    /// Reply template of a module and action id.
    const ProtocolTemplate* getDownProtocol(unsigned moduleId, unsigned actionId);
    /// Fight result template named after a reply field.
    const ProtocolTemplate* getResultProtocol(std::string_view fieldName);
    /// Empties each cache that holds more than 30 templates.
    void clearProtocolCache();

private:
    const ProtocolTemplate* load(std::map<std::string, std::unique_ptr<ProtocolTemplate>, std::less<>>& cache,
                                 const std::string& fileName, char logKind);  // u, d or f: which line to log
    std::string folder_;
    std::map<std::string, std::unique_ptr<ProtocolTemplate>, std::less<>> up_;
    std::map<std::string, std::unique_ptr<ProtocolTemplate>, std::less<>> down_;
};

/// The folder the build writes the protocol templates to.
std::string defaultTemplateFolder();

/// True for names made of ASCII letters, digits and '_' only (and not empty).
bool isPlainName(std::string_view name);

}  // namespace gamelink
