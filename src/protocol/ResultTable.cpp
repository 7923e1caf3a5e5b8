/*
 * Turns a reply's result code into effects: runOutcome reads the code, picks one row and passes
 * its steps to runSteps, which shows texts, posts notifications, updates the user model or calls a
 * function. Texts leave as a "showMessage" notification, while handToScene reaches the scene
 * directly through the function kept in sceneOnScreen.
 */
#include "protocol/ResultTable.h"

#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"
#include "text/LanguageManage.h"

namespace replies {

std::optional<int> codeOf(const engine::Dictionary& reply, std::string_view codeField) {
    if (!reply.has(codeField)) return std::nullopt;
    return reply.u8(codeField);  // codes are one unsigned byte on the wire
}

bool runOutcome(const std::vector<Outcome>& outcomes, engine::Dictionary& reply, std::string_view codeField) {
    const std::optional<int> code = codeOf(reply, codeField);
    if (code) {
        // The first row with the code wins; a second row for the same code would not run.
        for (const Outcome& o : outcomes) {
            if (o.code == *code) {
                runSteps(o.steps, reply);
                return true;
            }
        }
    }
    // A second pass, so the row for any other code may stand anywhere in the list: code 7 against
    // rows 6, -1 and 10 runs the -1 row.
    for (const Outcome& o : outcomes) {
        if (o.code == kAnyOtherCode) {
            runSteps(o.steps, reply);
            return true;
        }
    }
    return false;
}

void runSteps(const std::vector<Step>& steps, engine::Dictionary& reply) {
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Kind::ShowText: showText(s.name); break;
            case Step::Kind::ShowLiteral: showMessage(s.name); break;
            case Step::Kind::Post: engine::post(s.name, &reply); break;
            case Step::Kind::PostNothing: engine::post(s.name); break;
            case Step::Kind::BookSpend: UserinfoModel::getInstanceModel()->clearWillSpend(); break;
            case Step::Kind::MoveItems: UserinfoModel::getInstanceModel()->changItmes(s.pack, s.warehouse); break;
            case Step::Kind::Call:
                if (s.call) s.call(reply);
                break;
        }
    }
}

std::string textFor(const char* key) { return LanguageManage::getInstance()->getString(key); }

void showMessage(const std::string& text) { engine::post("showMessage", engine::box(text)); }

void showText(const char* key) { showMessage(textFor(key)); }

std::function<ReplyScene*()>& sceneOnScreen() {
    static std::function<ReplyScene*()> find;
    return find;
}

void handToScene(SCENETYPE scene, DATATYPE data, engine::Dictionary& reply) {
    // Both the function and its answer may be empty, and calling an empty std::function would
    // throw.
    if (ReplyScene* current = sceneOnScreen() ? sceneOnScreen()() : nullptr) current->processData(scene, data, &reply);
}

}  // namespace replies
