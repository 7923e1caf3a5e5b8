#pragma once
// The base of every feature scene. On top of the scene stack it gives a scene its message
// boxes, the observers every scene shares while on screen, a first data load that runs once
// after the first entry transition, the game-data templates from the local store (fetching
// the missing ones), the game login when a link comes up, the way back to the account page
// when a link is lost, log-out and silent re-login, and the function gates.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "link/LinkScene.h"
#include "records/TemplateData.h"
#include "scene/model/MessageLayer.h"
#include "scene/stack/BasicScene.h"

namespace Json {
class Value;
}
class DataBaseManager;
class LanguageManage;
class RequestData;
class RequestModel;

class UserinfoModel;

/// The account pages the model scene opens. The application fills these in at start (the
/// pages live above the scene layer); until then a placeholder page opens.
struct AccountPages {
    /// The account navigation page, to become the root after a lost link.
    std::function<BasicScene*()> accountNavigation;
    /// The login page, with the user name of the account that logged out (may be empty).
    std::function<BasicScene*(const std::string& userName)> login;
    static AccountPages& shared();
};

class QAVModelScene : public engine::Make<QAVModelScene, BasicScene>, public LinkScene {
public:
    /// How long a message stays.
    static constexpr float kMessageSeconds = 1.5f;
    static constexpr int kMessageTag = 5;
    static constexpr int kMessageZ = 5;

    ~QAVModelScene() override;
    bool init();

    void addAllNotification() override;

    virtual MessageTitleLayer* getmessageTitle() const { return messageTitle_.get(); }
    virtual void setmessageTitle(MessageTitleLayer* layer) { messageTitle_ = layer; }
    /// A template this screen asked for (requestTemplateData) is stored; `tmpl->getType()`
    /// names it, and it is never null. Templates asked for by other screens never come here;
    /// one that came while the screen was covered comes when it is back. The base ignores it.
    virtual void getTemplateSuccess(TemplateData* tmpl) {}
    /// Fetches a template from the account service; getTemplateSuccess tells when it is stored.
    virtual void requestTemplateData(const std::string& name);
    /// Runs `then` once, as soon as every template of `types` is stored: at once when they
    /// are, else when the last missing one arrives (each missing one is asked for once), or
    /// on the screen's return when it arrived while the screen was covered.
    ///     whenTemplatesStored({"rollcake", "item"}, [this] { sendOpeningRequests(); });
    void whenTemplatesStored(std::vector<std::string> types, std::function<void()> then);
    /// The stored template of `type`, read once for this screen (a fresh copy replaces it);
    /// null when it is not stored.
    TemplateData* storedTemplate(const std::string& type);
    /// The row of id `id` in the stored template `type`, or null (see `templateRow`).
    const Json::Value* templateRow(const std::string& type, std::int64_t id);
    /// The row's name in the stored template `type`, falling back to `fallback` (the id when
    /// none; `kUnknownName` where a screen says "未知"); see `templateName`.
    std::string templateName(const std::string& type, std::int64_t id, std::string_view field = "name",
                             std::optional<std::string> fallback = std::nullopt);
    /// The player's ingot count changed; the base ignores it.
    virtual void upUserIngot(engine::CCUInt* ingots) {}
    virtual bool getIsLoadSceneData() const { return isLoadSceneData_; }
    virtual void setIsLoadSceneData(bool done) { isLoadSceneData_ = done; }
    /// The first data load; the base loads nothing.
    virtual void loadSceneData() {}
    /// The index of the first server record whose "player_name" is `playerName`, or -1.
    virtual int getNowService(const std::string& playerName, const Json::Value& servers);
    /// The index of the stored server's fresh record: the one of the same server and player
    /// name, else the first of the player name (getNowService), or -1.
    int findChosenServer(const Json::Value& stored, const Json::Value& servers);
    void didConnectToHost(SOCKETTYPE type) override;
    void didDisonnectToHost(SOCKETTYPE type) override;

    void showMessage(const std::string& text);
    void showMessage(engine::CocoData<std::string>* text);
    void showCCMessage(engine::CocoData<std::string>* text);
    void showMessageWithTitel(engine::Dictionary* message);
    void hideMessage();
    void hideMessageTitel();
    void upTemplate(TemplateData* tmpl);
    void startLoadSceneData();
    void accountOtherLogin(engine::Object* = nullptr);
    void logOut();
    void getHashCode(engine::Object* = nullptr);
    void getHasCodeSucess(RequestData* answer);
    /// The silent re-login was refused or got no usable answer.
    void getHasCodeFailed(engine::Object* = nullptr);
    TemplateData* getTemplateDataByName(const std::string& name);
    bool hasTemplateData(const std::string& name);
    bool getFunctionState(int id);
    bool canUseFunctionByFunctionId(int id);
    bool canUseFunctionByFunctionIdAndShowMessge(int id) { return true; }
    /// A bare scene, made on first use.
    static QAVModelScene* getQAVModelSceneInstance();

    MessageLayer* messageBox() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    /// Marks a template as asked for by this screen (requestTemplateData does it; an override
    /// that fetches another way calls it).
    void noteTemplateAsked(const std::string& type) { askedTemplates_.insert(type); }

    LanguageManage* language_ = nullptr;
    RequestModel* requestModel_ = nullptr;
    DataBaseManager* dataBase_ = nullptr;
    UserinfoModel* userModel_ = nullptr;

private:
    /// The notifications every scene observes while on the stage.
    static const char* const kSharedNotices[];

    void observeShared();
    void removeShared();
    /// Shows `text` in the message box for `seconds`.
    void showMessageFor(const std::string& text, float seconds);
    /// Hands the message on screen, with the time it has left, to the page that replaces
    /// this scene, so that the reason for the change stays readable over that page.
    void passMessageTo(QAVModelScene& next) const;
    /// Hands over the templates asked for that are stored now, and runs the waits that are met.
    void deliverStoredTemplates();
    void runTemplateWaits();

    struct TemplateWait {
        std::vector<std::string> types;
        std::function<void()> then;
    };
    std::set<std::string> askedTemplates_;
    std::vector<TemplateWait> templateWaits_;
    std::map<std::string, engine::Ref<TemplateData>, std::less<>> storedTemplates_;

    float messageTime_ = kMessageSeconds;
    engine::Clock::Duration messageHidesAt_{0};  // on the app's clock, while the box shows
    engine::Ref<MessageTitleLayer> messageTitle_;  // kept, and also a child
    bool isLoadSceneData_ = false;
};
