#pragma once
// The verification code: the player types this short code into the web game to bind the
// account to a game character. The screen shows the code with a countdown to its expiry,
// polls the service for the binding and, once bound, fetches the account's servers and opens
// the server list.

#include "account/screens/PendingAnswer.h"
#include "scene/bases/NavigationScene.h"

class RequestData;

class VerificationCodeScene : public engine::Make<VerificationCodeScene, NavigationScene> {
public:
    enum Tag : int {
        kUserNameTag = 20,
        kCodeTag = 25,
        kCountdownTag = 26,
        kRegenerateTag = 27,
        kProcedureTag = 28,
    };

    VerificationCodeScene() : infoAnswer_(this, "user-info") {}
    bool init();
    ~VerificationCodeScene() override;

    std::string getTitel() override;
    void addAllNotification() override;
    void onEnter() override;
    void onExit() override;
    void leftAction(engine::Object* sender) override;

    /// Cleared, the back button logs out instead of going back.
    void setCanGoBack(bool canGoBack) { canGoBack_ = canGoBack; }
    bool getCanGoBack() const { return canGoBack_; }

    void getVerification();
    void verifictionCodeSucess(RequestData* answer);
    void bindNoticeSuccess(RequestData* answer);
    void getUserInfoSuccess(RequestData* answer);
    void verificationAction(engine::Object* button);

    /// Shows a code and starts its countdown; `interval` is how often the binding is polled.
    void showCode(const std::string& token, int expires, int interval);
    void startTime(int seconds);
    void upTime();
    void upText();
    void endTime();

    int expires() const { return expires_; }
    int elapsed() const { return elapsed_; }
    int interval() const { return interval_; }
    bool counting() const;

private:
    engine::Label* label(int tag) const;

    bool canGoBack_ = true;
    int expires_ = 0;
    int elapsed_ = 0;
    int interval_ = 0;
    account::PendingAnswer infoAnswer_;
};
