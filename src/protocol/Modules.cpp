/*
 * Keeps a table of processors per module, keyed by action id, and routes each incoming reply to
 * the ones registered for it. Creating either module singleton fills its table and makes sure the
 * network has a dispatcher. From then on the dispatcher wraps each reply in a ProtocalHandler,
 * which picks the table by module id and runs it between the user model's beginReply and endReply.
 */
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "link/PINetwork.h"
#include "messages/Catalogue.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/ProtocalHandler.h"
#include "protocol/ResultTable.h"

namespace {

// Changes only a leading ASCII lowercase letter, so "get_stone" becomes "Get_stone"; an empty name
// stays empty.
std::string capitalised(std::string_view name) {
    std::string s(name);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

// Appends, so one action can have several processors; they run in the order they were added.
void ProcessorTable::add(int actionId, Processor processor) { processors_[actionId].push_back(std::move(processor)); }

// Matches the action name or the request name within this module and takes the first hit in the
// catalogue. An unknown name is logged and its processor dropped.
bool ProcessorTable::add(std::string_view actionName, Processor processor) {
    for (const auto& a : messages::actions()) {
        if (a.moduleId == moduleId_ && (a.actionName == actionName || a.requestName == actionName)) {
            add(a.actionId, std::move(processor));
            return true;
        }
    }
    engine::logf("no action \"%.*s\" in module %d", static_cast<int>(actionName.size()), actionName.data(), moduleId_);
    return false;
}

void ProcessorTable::addPosts(std::span<const PostRow> rows) {
    for (const PostRow& row : rows) {
        // The processor keeps this bare pointer, so the row's strings must outlive the table.
        // {"get_player_super_gift", "getGiftList"} posts "getGiftList"; a row without a second
        // name posts the action's own.
        const char* name = row.notification ? row.notification : row.action;
        add(row.action, [name](engine::Dictionary& reply) {
            engine::post(name, &reply);
            return 1;
        });
    }
}

void ProcessorTable::addResultTables(std::span<const replies::ResultTable> tables) {
    for (const replies::ResultTable& table : tables) {
        // Captured by reference: the result tables must live as long as the processors do, as
        // static arrays can.
        add(table.action, [&table](engine::Dictionary& reply) {
            replies::runOutcome(table, reply);
            return 1;
        });
    }
}

std::size_t ProcessorTable::count(int actionId) const {
    auto it = processors_.find(actionId);
    return it == processors_.end() ? 0 : it->second.size();
}

void ProcessorTable::run(int actionId, engine::Dictionary& reply) const {
    auto it = processors_.find(actionId);
    if (it == processors_.end() || it->second.empty()) {
        const messages::Action* action = messages::findAction(moduleId_, actionId);
        engine::logf("reply %d/%d (%s): no processor yet", moduleId_, actionId,
                     action ? std::string(action->actionName).c_str() : "?");
        return;
    }
    // A processor may add processors; run the ones present now.
    auto processors = it->second;
    // The processors' return values are dropped here, so 1, 0 and -1 have the same effect.
    for (const auto& p : processors) p(reply);
}

void ProtocalHandler::handle() {
    engine::logLine("PIProtocolProcParser接口下发成功!!!!!!!!!!!!!!!!!!!!");
    if (!reply_ || !messages::findAction(moduleId_, actionId_)) return;
    const ProcessorTable* table = moduleId_ == Module_Mobile::kModuleId ? &Module_Mobile::getInstance()->processors()
                                  : moduleId_ == Module_St_mobile::kModuleId
                                      ? &Module_St_mobile::getInstance()->processors()
                                      : nullptr;
    if (!table) return;
    // Leaves before beginReply, so a reply without processors does not touch the spend
    // bookkeeping.
    if (table->count(actionId_) == 0) {
        table->run(actionId_, *reply_);  // logs that it has no processor yet
        return;
    }
    // A spend confirmed for the request this reply answers is booked by its success while the
    // processors run, and dropped by any other answer.
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    const std::optional<SentRequest> answers = PINetwork::getInstance()->answering();
    // A reply that answers no request passes nullopt instead of a serial.
    user->beginReply(answers ? std::optional<std::uint64_t>(answers->serial) : std::nullopt);
    table->run(actionId_, *reply_);
    user->endReply();
}

void ProtocalHandler::install() {
    PINetwork::getInstance()->setDispatcher([](unsigned moduleId, unsigned actionId, engine::Dictionary& reply) {
        // The dispatcher passes the module id first, the constructor takes the action id first.
        ProtocalHandler(static_cast<int>(actionId), static_cast<int>(moduleId), &reply).handle();
    });
}

std::vector<std::string> ProtocalHandler::processorNames(const messages::Action& action) {
    std::vector<std::string> names{"proc" + capitalised(action.actionName)};
    // The pet list runs a second processor.
    if (action.moduleId == Module_Mobile::kModuleId && action.actionName == "get_courtyard_pet_list")
        names.emplace_back("petTask_all_pet_List");
    return names;
}

Module_Mobile::Module_Mobile() {
    ProtocalHandler::install();
    addProcessors();
}

// addProcessors() runs while this static is being initialised, so it must use `this` and not call
// getInstance(), which would re-enter the initialisation.
Module_Mobile* Module_Mobile::getInstance() {
    static Module_Mobile* instance = new Module_Mobile();  // lives for the whole process
    return instance;
}

Module_St_mobile::Module_St_mobile() {
    // Either module may be created first; a dispatcher already in place is kept.
    if (!PINetwork::getInstance()->hasDispatcher()) ProtocalHandler::install();
    addProcessors();
}

Module_St_mobile* Module_St_mobile::getInstance() {
    static Module_St_mobile* instance = new Module_St_mobile();
    return instance;
}
