/*
 * Gives a scene its timed message boxes, its template cache, its login on a fresh link and its
 * ways back to the account pages. Shared notifications are observed from entry to exit. Entry also
 * delivers templates that reached the store meanwhile, and the end of the entry transition starts
 * the first data load. Template requests go through a set of asked names and a list of waits,
 * which shrink as copies turn up in the store. A lost link and a failed re-login both post
 * `accountOtherLogin`, whose handler puts the account page in place of the scene.
 */
#include "scene/model/QAVModelScene.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>

#include "account_service/RequestModel.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/platform/UserDefaults.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "records/TemplateData.h"
#include "scene/model/FunctionGates.h"
#include "scene/stack/SceneControl.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

using engine::Dictionary;
using engine::Object;

namespace {
// Two keys, so that the hide timer of one box can be cancelled without stopping the other's.
const std::string kHideMessage = "hide-message";
const std::string kHideTitled = "hide-titled-message";
}  // namespace

// The notifications every scene observes while it is on the stage (`observeShared` adds them in
// this order).
const char* const QAVModelScene::kSharedNotices[] = {
    "showMessageWithTitel", "upTemplate",        "getHashCode",    "showMessage",
    "getHasCodeSucess",     "accountOtherLogin", "getHasCodeFail",
};

AccountPages& AccountPages::shared() {
    static AccountPages pages;
    return pages;
}

bool QAVModelScene::init() {
    if (!BasicScene::init()) return false;
    isLoadSceneData_ = false;
    language_ = LanguageManage::getInstance();
    requestModel_ = RequestModel::getInstanceModel();
    dataBase_ = DataBaseManager::sharedDataBaseManager();
    userModel_ = UserinfoModel::getInstanceModel();

    // The plain box is found again by its tag, through messageBox(), while the titled one is
    // reached through the kept reference. Both start hidden and show only when a message comes.
    auto* box = MessageLayer::create();
    addChild(box, kMessageZ, kMessageTag);
    auto* titled = MessageTitleLayer::create();
    messageTitle_ = titled;
    addChild(titled, kMessageZ);
    box->setVisible(false);
    titled->setVisible(false);
    return true;
}

QAVModelScene::~QAVModelScene() {
    // The timers' functions capture `this`, so they are cancelled before the object goes.
    engine::Scheduler::shared().unschedule(this, kHideMessage);
    engine::Scheduler::shared().unschedule(this, kHideTitled);
    language_ = nullptr;
    requestModel_ = nullptr;
    dataBase_ = nullptr;
    userModel_ = nullptr;
}

QAVModelScene* QAVModelScene::getQAVModelSceneInstance() {
    // Only the constructor runs here, not init(), so the model pointers keep their null defaults
    // and there are no message boxes. Calls that need either belong on a scene that init() has set
    // up.
    static QAVModelScene* bare = new QAVModelScene();
    return bare;
}

MessageLayer* QAVModelScene::messageBox() const { return childByTag<MessageLayer>(kMessageTag); }

// BasicScene::onEnter() calls this, before observeShared() runs. The name is not in
// kSharedNotices, so removeShared() leaves this observer in place.
void QAVModelScene::addAllNotification() { engine::observe(this, "upUserIngot", &QAVModelScene::upUserIngot); }

void QAVModelScene::observeShared() {
    // Each index must match the name's place in kSharedNotices. A name put in the middle of that
    // list would tie the names after it to the wrong handlers.
    engine::observe(this, kSharedNotices[0], &QAVModelScene::showMessageWithTitel);
    engine::observe(this, kSharedNotices[1], &QAVModelScene::upTemplate);
    engine::observe(this, kSharedNotices[2], &QAVModelScene::getHashCode);
    engine::observe(this, kSharedNotices[3], &QAVModelScene::showCCMessage);
    engine::observe(this, kSharedNotices[4], &QAVModelScene::getHasCodeSucess);
    engine::observe(this, kSharedNotices[5], &QAVModelScene::accountOtherLogin);
    engine::observe(this, kSharedNotices[6], &QAVModelScene::getHasCodeFailed);
}

void QAVModelScene::removeShared() {
    auto& centre = engine::NotificationCenter::shared();
    for (const char* name : kSharedNotices) centre.remove(this, name);
}

// Off the stage the scene does not observe `upTemplate`, so templates that arrive then are found
// by looking in the store here, not through the notification.
void QAVModelScene::onEnter() {
    BasicScene::onEnter();
    observeShared();
    // Templates that came while another screen lay on top.
    if (!askedTemplates_.empty() || !templateWaits_.empty()) deliverStoredTemplates();
}

void QAVModelScene::onEnterTransitionDidFinish() {
    BasicScene::onEnterTransitionDidFinish();
    startLoadSceneData();
}

void QAVModelScene::onExit() {
    BasicScene::onExit();
    removeShared();
    // Hiding also cancels both timers. A message that should outlive this scene must therefore be
    // handed on before the exit, as accountOtherLogin() does.
    hideMessage();
    hideMessageTitel();
}

// The flag is set once loadSceneData() has returned, so later entries skip the load. After
// setIsLoadSceneData(false) the next entry transition loads again.
void QAVModelScene::startLoadSceneData() {
    if (!getIsLoadSceneData()) loadSceneData();
    setIsLoadSceneData(true);
}

// --- messages ---------------------------------------------------------------------------

void QAVModelScene::showMessage(const std::string& text) { showMessageFor(text, messageTime_); }

void QAVModelScene::showMessageFor(const std::string& text, float seconds) {
    MessageLayer* box = messageBox();
    if (!box) return;
    box->setMessage(text);
    box->setVisible(true);
    // The end time is kept because passMessageTo() needs to know how much of it is left.
    messageHidesAt_ = engine::Clock::shared().now() +
                      std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<float>(seconds));
    auto& scheduler = engine::Scheduler::shared();
    // The earlier timer must not hide the newer text: with messages at 0 s and 1 s, each for 1.5
    // s, the second stays until 2.5 s and does not vanish at 1.5 s.
    scheduler.unschedule(this, kHideMessage);
    scheduler.scheduleOnce(this, kHideMessage, seconds, [this] { hideMessage(); });
}

void QAVModelScene::passMessageTo(QAVModelScene& next) const {
    const MessageLayer* box = messageBox();
    // A box hidden by a touch keeps its old end time, so visibility is checked as well as the
    // time.
    if (!box || !box->isVisible()) return;
    const auto left = messageHidesAt_ - engine::Clock::shared().now();
    // A message of 1.5 s that has shown for 0.4 s goes on for 1.1 s on the next page. One whose
    // time is up is not passed on, even if its timer has not fired yet.
    if (left <= engine::Clock::Duration::zero()) return;
    next.showMessageFor(box->message(), std::chrono::duration<float>(left).count());
}

void QAVModelScene::showMessage(engine::CocoData<std::string>* text) {
    if (text) showMessage(std::string(text->value));
}

void QAVModelScene::showCCMessage(engine::CocoData<std::string>* text) { showMessage(text); }

// The titled box has its own timer and leaves messageHidesAt_ alone, so passMessageTo() does not
// carry its text to another page.
void QAVModelScene::showMessageWithTitel(Dictionary* message) {
    if (!message || !messageTitle_) return;
    messageTitle_->setShowMessageWith(message->text("showMessageTitel"), message->text("showMessageContent"));
    messageTitle_->setVisible(true);
    auto& scheduler = engine::Scheduler::shared();
    scheduler.unschedule(this, kHideTitled);
    scheduler.scheduleOnce(this, kHideTitled, messageTime_, [this] { hideMessageTitel(); });
}

void QAVModelScene::hideMessage() {
    // A hide ahead of time leaves no timer behind that could cut a later message short.
    engine::Scheduler::shared().unschedule(this, kHideMessage);
    if (MessageLayer* box = messageBox()) box->setVisible(false);
}

void QAVModelScene::hideMessageTitel() {
    engine::Scheduler::shared().unschedule(this, kHideTitled);
    if (messageTitle_) messageTitle_->setVisible(false);
}

// --- templates --------------------------------------------------------------------------

TemplateData* QAVModelScene::getTemplateDataByName(const std::string& name) {
    // The version key and the server text are read from the user model on each call, so a change
    // there changes which row is looked for.
    Dictionary* row =
        dataBase_->getTemplatesTable()->getTmplate(name, userModel_->templateVersionKey(), userModel_->serveText());
    if (!row) return nullptr;
    TemplateData* tmpl = TemplateData::create();
    tmpl->setData(row);
    tmpl->setType(name);
    if (!tmpl->jieXiJson()) {
        // A damaged stored copy counts as missing: the scene asks for it again, and the fresh
        // copy takes the damaged row's place.
        engine::logf("本地模板 %s 已损坏，重新获取", name.c_str());
        return nullptr;
    }
    return tmpl;
}

// A stored copy that does not parse counts as missing, so the template is read here too.
bool QAVModelScene::hasTemplateData(const std::string& name) { return getTemplateDataByName(name) != nullptr; }

void QAVModelScene::requestTemplateData(const std::string& name) {
    // Noted before the request goes out, so that upTemplate() knows the name whenever the answer
    // comes.
    noteTemplateAsked(name);
    requestModel_->upTamplete(name);
}

void QAVModelScene::upTemplate(TemplateData* tmpl) {
    if (!tmpl) return;
    engine::Ref<QAVModelScene> keep(this);  // a screen may leave in its answer
    const std::string type = tmpl->getType();
    storedTemplates_.erase(type);  // the fresh copy is read from the store when asked for
    // erase() returns how many names it removed, so a template this screen did not ask for gives 0
    // and skips the callback. As the name is gone before the callback runs, a new request for it
    // made in there stays noted.
    if (askedTemplates_.erase(type)) getTemplateSuccess(tmpl);
    runTemplateWaits();
}

void QAVModelScene::whenTemplatesStored(std::vector<std::string> types, std::function<void()> then) {
    for (const std::string& type : types) {
        // With {"rollcake", "item"} and only "rollcake" stored, just "item" is requested. A name
        // already asked for is not requested again, but the wait still covers it.
        if (askedTemplates_.count(type) || storedTemplate(type)) continue;
        // requestTemplateData() can be overridden, so the name is noted here too; a second insert
        // into the set changes nothing. Being noted, these templates also reach
        // getTemplateSuccess().
        noteTemplateAsked(type);
        requestTemplateData(type);
    }
    // The list is moved only after the loop above has read it. If all types are stored, or the
    // list is empty, `then` runs before this method returns.
    templateWaits_.push_back({std::move(types), std::move(then)});
    runTemplateWaits();
}

// Works in two passes: waits that are met leave the list first, and their functions run
// afterwards. Such a function may call whenTemplatesStored(), which changes templateWaits_ and
// would upset a loop still walking it. Since a wait is removed before its function runs, a nested
// call cannot run it twice.
void QAVModelScene::runTemplateWaits() {
    std::vector<std::function<void()>> ready;
    for (auto it = templateWaits_.begin(); it != templateWaits_.end();) {
        const bool met = std::all_of(it->types.begin(), it->types.end(),
                                     [this](const std::string& type) { return storedTemplate(type) != nullptr; });
        if (met) {
            ready.push_back(std::move(it->then));
            it = templateWaits_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& then : ready)
        if (then) then();
}

void QAVModelScene::deliverStoredTemplates() {
    // The names are copied because the loop, and the callbacks it runs, change askedTemplates_.
    std::vector<std::string> asked(askedTemplates_.begin(), askedTemplates_.end());
    for (const std::string& type : asked) {
        TemplateData* tmpl = storedTemplate(type);
        // A name that is not stored yet stays in the set for its later arrival. The erase also
        // skips a name that an earlier callback of this loop has already settled.
        if (tmpl && askedTemplates_.erase(type)) getTemplateSuccess(tmpl);
    }
    runTemplateWaits();
}

// Only hits are cached. A missing type is looked up in the store on each call, which is how a wait
// notices that it has arrived. The cache holds the reference, and upTemplate() drops it for a
// fresh copy, so a caller that keeps the pointer beyond that needs a reference of its own.
TemplateData* QAVModelScene::storedTemplate(const std::string& type) {
    if (auto it = storedTemplates_.find(type); it != storedTemplates_.end()) return it->second.get();
    TemplateData* tmpl = getTemplateDataByName(type);
    if (tmpl) storedTemplates_[type] = tmpl;
    return tmpl;
}

const Json::Value* QAVModelScene::templateRow(const std::string& type, std::int64_t id) {
    // The leading `::` picks the free function; without it the name would find this class's own
    // members.
    return ::templateRow(storedTemplate(type), id);
}

std::string QAVModelScene::templateName(const std::string& type, std::int64_t id, std::string_view field,
                                        std::optional<std::string> fallback) {
    return ::templateName(storedTemplate(type), id, field, std::move(fallback));
}

// --- the game links ---------------------------------------------------------------------

void QAVModelScene::didConnectToHost(SOCKETTYPE type) {
    // This link logs in with the record kept in SceneControl, any other type with the account's
    // stored server record.
    if (type == SOCKET_XIANJIE) {
        // A missing entry, or one that is not a dictionary, gives null. The login is then still
        // sent, with empty texts and a time of 0, whereas the branch for the other links sends
        // nothing without its record.
        auto* info = dynamic_cast<Dictionary*>(SceneControl::getInstance()->get("st_login_info"));
        Dictionary* player = userModel_->getGameUserInfo();
        Module_St_mobile::getInstance()->sendSt_login(
            engine::box(info ? info->text("server_name") : std::string()), engine::boxInt(userModel_->getplayer_id()),
            engine::box(player ? player->text("nickname") : std::string()),
            engine::boxInt(info ? info->i32("time") : 0), engine::box(info ? info->text("pass_code") : std::string()));
        return;
    }
    Dictionary* account = userModel_->getAccountinfo();
    Json::Value server;
    if (!account || !json::parse(account->text("nowServer"), server) || !server.isObject()) {
        engine::logLine("stored server record does not parse; no game login sent");
        return;
    }
    const std::string time = std::to_string(json::number(server, "time"));
    Module_Mobile::getInstance()->sendAssistant_login(engine::box(json::text(server, "player_name")),
                                                      engine::box(json::text(server, "hash_code")), engine::box(time));
}

void QAVModelScene::didDisonnectToHost(SOCKETTYPE) {
    // Shown before the notification below is posted, because accountOtherLogin() hands on only a
    // message that is already on screen.
    showMessage(language_->getString("DUAN_KAI_LIAN_JIE"));
    userModel_->setIsInGame(false);
    engine::post("hideWaiting");
    engine::post("accountOtherLogin");
}

void QAVModelScene::accountOtherLogin(Object*) {
    // With no page function set, or none returned, the scene stays where it is.
    BasicScene* page = AccountPages::shared().accountNavigation ? AccountPages::shared().accountNavigation() : nullptr;
    if (!page) return;
    // The lost link's message (or any other on screen) stays its time over the account page.
    if (auto* next = dynamic_cast<QAVModelScene*>(page)) passMessageTo(*next);
    pushSencToRoot(page, true);
}

void QAVModelScene::logOut() {
    Dictionary* account = userModel_->getAccountinfo();
    std::string userName;
    if (account) {
        // Keeps the record alive through cleanData(), in case the user model lets go of it there.
        // The name is copied out first because the login page needs it after the clean-up.
        engine::Ref<Dictionary> keep(account);
        userName = account->text("username");
        // Set before upUser(), so that the saved record carries the switched-off automatic login.
        account->set("autologin", engine::box("0"));
        dataBase_->getUserTable()->upUser(account);
        userModel_->cleanData();
    }
    // The links stop also without an account record: nothing may stay connected after log-out.
    PINetwork::getInstance()->stopLink();
    BasicScene* page = AccountPages::shared().login ? AccountPages::shared().login(userName) : nullptr;
    if (page) pushSencToRoot(page, true);
}

void QAVModelScene::getHashCode(Object*) {
    Dictionary* account = userModel_->getAccountinfo();
    // Without an account there is no name or password to renew the login with.
    if (!account) {
        logOut();
        return;
    }
    Dictionary* form = Dictionary::create();
    form->set("passwd", engine::box(account->text("passwd")));
    form->set("devicetoken", engine::box(account->text("passwd")));
    form->set("username", engine::box(account->text("username")));
    requestModel_->requestBySig("/v1/users/login", "POST", form, static_cast<int>(RequestKind::RenewLogin), true, "");
}

// Entries that are not objects are passed over but still counted, so the result indexes the
// original array: in ["x", {"player_name": "A"}] the name "A" gives 1.
int QAVModelScene::getNowService(const std::string& playerName, const Json::Value& servers) {
    if (!servers.isArray()) return -1;
    for (Json::ArrayIndex i = 0; i < servers.size(); ++i)
        if (servers[i].isObject() && json::text(servers[i], "player_name") == playerName) return static_cast<int>(i);
    return -1;
}

int QAVModelScene::findChosenServer(const Json::Value& stored, const Json::Value& servers) {
    // A player often has the same name on several servers: the record of the stored server
    // comes first, so that a renewed login does not move the player to another server.
    const std::string server = json::text(stored, "server");
    const std::string playerName = json::text(stored, "player_name");
    // With "A" on server "s1" at index 0 and on "s2" at index 1, a stored choice of "A" on "s2"
    // gives 1, where the name alone would give 0. A stored record without a server goes straight
    // to the search by name.
    if (!server.empty() && servers.isArray()) {
        for (Json::ArrayIndex i = 0; i < servers.size(); ++i)
            if (servers[i].isObject() && json::text(servers[i], "server") == server &&
                json::text(servers[i], "player_name") == playerName)
                return static_cast<int>(i);
    }
    return getNowService(playerName, servers);
}

void QAVModelScene::getHasCodeSucess(RequestData* answer) {
    // Stands in for a null answer, so that it takes the same road as an answer without servers.
    static const Json::Value kNoAnswer;
    Dictionary* account = userModel_->getAccountinfo();
    const Json::Value& servers = json::member(answer ? answer->answer() : kNoAnswer, "servers");
    if (!account || !servers.isArray() || servers.empty()) {
        // No servers to log back into: the player leaves the hub as after a login elsewhere.
        getHasCodeFailed();
        return;
    }
    // The fresh list is kept on the account even when no entry matches the stored choice below.
    account->set("json", JsonData::create(json::styled(servers)));

    Json::Value stored;
    const bool parsed = json::parse(account->text("nowServer"), stored) && stored.isObject();
    // A stored record that does not parse counts as no match, so it never picks a server by
    // accident.
    const int index = parsed ? findChosenServer(stored, servers) : -1;
    if (index < 0) {
        // Keep the stored choice as it is; without a matching server the link-down road follows.
        didDisonnectToHost(SOCKET_MAIN);
        return;
    }
    // didConnectToHost() logs in from the stored server record, so the choice is updated before
    // the link is opened.
    userModel_->upNowService(servers[static_cast<Json::ArrayIndex>(index)]);
    PINetwork::getInstance()->connectToHost();
}

// Unlike didDisonnectToHost(), this shows no message and leaves the in-game flag alone.
void QAVModelScene::getHasCodeFailed(Object*) {
    engine::post("hideWaiting");
    engine::post("accountOtherLogin");
}

// --- function gates ---------------------------------------------------------------------

bool QAVModelScene::getFunctionState(int id) {
    // With no stored version, "0.0.0" is compared, so an entry that asks for "1.2.0" is off while
    // one that asks for no version can still be on.
    const std::string appVersion = engine::UserDefaults::shared().string("versions", "0.0.0");
    return functionStateIn(userModel_->getFunction_list(), id, appVersion);
}

bool QAVModelScene::canUseFunctionByFunctionId(int id) {
    TemplateData* functions = userModel_->getGameFunction();
    // Without the template the function is refused and the player is told, while a template that
    // is not a list, or has no entry for the id, allows it.
    if (!functions) {
        engine::post("showMessage", engine::box("未获得游戏权值数据模板"));
        return false;
    }
    const Json::Value& list = functions->getJson();
    if (!list.isArray()) return true;
    for (const Json::Value& entry : list) {
        if (json::number(entry, "id") != id) continue;
        // The first entry of the id decides, and the player's value must be above the lock: with a
        // lock of 10, a value of 10 is refused and 11 is allowed.
        return userModel_->getPlayer_function_lock() > json::number(entry, "lock");
    }
    return true;
}
