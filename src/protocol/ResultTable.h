#pragma once
// Result codes as data. Most replies that answer a change carry a one-byte code; what each
// code means belongs to its action (6 is success for most actions, 14 for item and grid
// actions, 0 for the rune actions and the cross-server module). A processor written as a
// table lists, for each code it knows, the steps that run, in order:
//
//     {"roll", {{6, {post("roll")}},
//               {10, {show("message_content_INSUFFICIENT_INGOT")}},
//               {75, {show("ZCSF_FAILED")}}}}
//
// A code the table does not list does nothing, unless the table has a row for any other code
// (`kAnyOtherCode`). A reply cut short before its "result" matches no code at all: it must not
// pass for a success, and only the row for any other code runs for it.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "protocol/ReplyScene.h"

namespace replies {

/// One effect of a result code.
struct Step {
    enum class Kind {
        ShowText,  // the text of a text key in the scene on screen
        ShowLiteral,  // a fixed text, the same in both editions
        Post,  // a notification carrying the reply
        PostNothing,  // a notification without an object
        BookSpend,  // the pending ingot spend is booked (UserinfoModel::clearWillSpend)
        MoveItems,  // bag and warehouse item counts change (UserinfoModel::changItmes)
        Call,  // anything else, with the reply
    };
    Kind kind;
    const char* name = nullptr;  // the text key, the text or the notification
    int pack = 0;
    int warehouse = 0;
    void (*call)(engine::Dictionary& reply) = nullptr;
};

constexpr Step show(const char* key) { return {Step::Kind::ShowText, key}; }
constexpr Step say(const char* text) { return {Step::Kind::ShowLiteral, text}; }
constexpr Step post(const char* name) { return {Step::Kind::Post, name}; }
constexpr Step postNothing(const char* name) { return {Step::Kind::PostNothing, name}; }
inline constexpr Step bookSpend{Step::Kind::BookSpend};
constexpr Step moveItems(int pack, int warehouse) { return {Step::Kind::MoveItems, nullptr, pack, warehouse}; }
constexpr Step call(void (*f)(engine::Dictionary&)) { return {Step::Kind::Call, nullptr, 0, 0, f}; }

/// The code of a row that runs for every code the table does not list, and for a reply with
/// no code (no result byte is negative).
inline constexpr int kAnyOtherCode = -1;

/// What one code does.
struct Outcome {
    int code;
    std::vector<Step> steps;
};

/// The result codes of one action.
struct ResultTable {
    const char* action;  // the action's name in the message catalogue
    std::vector<Outcome> outcomes;
    const char* codeField = "result";  // one push switches on "notify_type"
};

/// Runs the steps of the reply's code, else those of the row for any other code; false when
/// neither is there.
bool runOutcome(const std::vector<Outcome>& outcomes, engine::Dictionary& reply, std::string_view codeField = "result");
inline bool runOutcome(const ResultTable& table, engine::Dictionary& reply) {
    return runOutcome(table.outcomes, reply, table.codeField);
}
void runSteps(const std::vector<Step>& steps, engine::Dictionary& reply);

/// The reply's code, or none when the reply has no such field (a reply cut short).
std::optional<int> codeOf(const engine::Dictionary& reply, std::string_view codeField = "result");

// --- the effects, for the processors that are not plain tables ------------------------------

/// The text of a key in the current edition.
std::string textFor(const char* key);
/// Shows a text in the message layer of the scene on screen (for 1.5 s).
void showMessage(const std::string& text);
/// Shows the text of a key.
void showText(const char* key);
/// Hands the reply to the scene on screen, if any, as data of `data` for `scene`.
void handToScene(SCENETYPE scene, DATATYPE data, engine::Dictionary& reply);

}  // namespace replies
