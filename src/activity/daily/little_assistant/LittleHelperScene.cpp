/*
 * Fetches the day's activity and award flags, works out how many steps are reached and claimed,
 * and drives the page from that. Loading waits for the award template, then sends two requests
 * whose replies are handled by the observers here. info_assistant() recomputes the counts and
 * redraws the page; a claim goes through layerActionDelegate(), and on success
 * get_award_assistant_sucess() moves claimed_ forward locally without asking again. steps_ and
 * claimed_ have to agree, because claimed_ is also the index of the next step to claim.
 */
#include "activity/daily/little_assistant/LittleHelperScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"

using engine::Dictionary;

namespace {
constexpr const char* kAwardTemplate = "assistant_award";
constexpr engine::Color3 kClaimableColour{255, 255, 11};
constexpr engine::Color3 kPlainColour{255, 255, 255};
}  // namespace

bool LittleHelperScene::init() {
    if (!NavigationScene::init()) return false;
    setTitel(language_->getString("xiao_ZS_titel"));
    hideTopButn(UI_NODE_HOME);
    const engine::Size visible = engine::Director::shared().visibleSize();
    layer_ = LittleHelperLayer::create(
        engine::Size(visible.width, static_cast<float>(static_cast<int>(visible.height - kBarHeight))));
    if (!layer_) return false;
    // The view has to be built before a reply arrives, since info_assistant() writes to its label,
    // button and digits.
    layer_->initView();
    layer_->setLayerDelegate(this);
    addChild(layer_, 1);
    return true;
}

void LittleHelperScene::addAllNotification() {
    NavigationScene::addAllNotification();
    engine::observe(this, "info_assistant", &LittleHelperScene::info_assistant);
    engine::observe(this, "get_xun_xian_ling_number", &LittleHelperScene::get_xun_xian_ling_number);
    engine::observe(this, "get_award_assistant_sucess", &LittleHelperScene::get_award_assistant_sucess);
}

void LittleHelperScene::loadSceneData() {
    // steps_ is read from this template, so loading waits until it is stored.
    whenTemplatesStored({kAwardTemplate}, [this] { startLoading(); });
}

void LittleHelperScene::startLoading() {
    Module_Mobile* mobile = Module_Mobile::getInstance();
    mobile->sendInfo_assistant();
    mobile->sendGet_xun_xian_ling_number();
    getTempleteData();
}

void LittleHelperScene::getTempleteData() {
    // Afresh each time: steps appended to the old ones would double and claim wrong steps.
    TemplateData* awards = storedTemplate(kAwardTemplate);
    // Without a template the list is empty, and upMyactive_degree() then gives 0 steps reached.
    steps_ = awards ? assistant::stepsOf(awards->getJson()) : std::vector<assistant::Step>();
}

long long LittleHelperScene::playerVip() const {
    Dictionary* info = userModel_->getGameUserInfo();
    return info ? info->number("vip_level") : 0;
}

// --- the answers --------------------------------------------------------------------------

void LittleHelperScene::info_assistant(Dictionary* reply) {
    if (!reply) return;
    activity_ = reply->number("complete_number");
    // The order matters: this resets claimed_ and finds reached_, upNowStep() then adds the flags,
    // and upStepState() needs both results.
    upMyactive_degree();
    upNowStep(reply);
    upStepState();
    layer_->upNumber(activity_);
    layer_->palyTo(assistant::ringFrames(reached_, steps_.size()));
}

void LittleHelperScene::upMyactive_degree() {
    // Cleared here because upNowStep() adds to it; without this, a second reply with two claimed
    // steps would give four.
    claimed_ = 0;
    reached_ = steps_.empty() ? 0 : assistant::reachedStep(steps_, activity_, playerVip());
}

void LittleHelperScene::upNowStep(Dictionary* reply) {
    std::vector<int> flags;
    for (int i = 1; i <= assistant::kFlags; ++i)
        flags.push_back(reply ? reply->u8("assistant_award_id" + std::to_string(i)) : 0);
    claimed_ += assistant::claimedSteps(flags);
}

bool LittleHelperScene::canGet() const {
    return assistant::canClaim(steps_, claimed_, reached_, activity_, playerVip());
}

void LittleHelperScene::upStepState() {
    const assistant::Tips tips = assistant::tipsFor(steps_, claimed_, reached_, activity_, playerVip());
    engine::Label* line = layer_->gettips();
    switch (tips.kind) {
        case assistant::Tips::Claimable:
            line->setString(language_->getString("xiao_ZS_dang_qian_ke_lingqu"));
            line->setColor(kClaimableColour);
            layer_->upObtainButnBG(true);
            return;
        // Leaves line, colour and button as they were; straight after initView() that means both
        // are still invisible.
        case assistant::Tips::Hidden: return;
        case assistant::Tips::AllClaimed: line->setString(language_->getString("xiao_ZS_quan_bu_ling_qu")); break;
        case assistant::Tips::Missing:
            line->setString(language_->getString("xiao_ZS_huo_yue_du1") + std::to_string(tips.missing) +
                            language_->getString("xiao_ZS_huo_yue_du2"));
            break;
    }
    line->setColor(kPlainColour);
    layer_->upObtainButnBG(false);
}

// The reply itself isn't read; the count is taken from the user model.
void LittleHelperScene::get_xun_xian_ling_number(Dictionary*) { tokens_ = userModel_->getYuLongLing(); }

void LittleHelperScene::get_award_assistant_sucess(Dictionary*) {
    // Comes before the increment because showAward() reads steps_[claimed_]: with claimed_ at 1 it
    // announces the second step, and then claimed_ becomes 2.
    showAward();
    ++claimed_;
    upStepState();
}

void LittleHelperScene::showAward() {
    if (claimed_ < 0 || static_cast<std::size_t>(claimed_) >= steps_.size()) return;
    const assistant::Step& step = steps_[static_cast<std::size_t>(claimed_)];
    const std::string text =
        assistant::awardMessage(step, {language_->getString("user_skill"), language_->getString("user_coin"),
                                       language_->getString("user_long_yu_ling"),
                                       language_->getString("user_huang_yu_pai"), language_->getString("user_yu_gou")});
    // Keeps the count current for the overflow check of the next claim, until
    // get_xun_xian_ling_number() sets it anew.
    tokens_ += step.fishFlag;
    showMessage(text);
}

void LittleHelperScene::layerActionDelegate(int, int, engine::Object*) {
    // Has to pass before claimed_ is used as an index in the next line; it judges by the same
    // values that upStepState() hands to tipsFor().
    if (!canGet()) return;
    const assistant::Step& step = steps_[static_cast<std::size_t>(claimed_)];
    if (assistant::tokensWouldOverflow(step, tokens_)) {
        showMessage(language_->getString("xiao_ZS_LYL_full"));
        return;
    }
    // Copied out so that the lambda doesn't hold a reference into steps_, which getTempleteData()
    // replaces.
    const int id = static_cast<int>(step.id);
    oneRequest(layer_->getobtainButn(),
               [id] { Module_Mobile::getInstance()->sendGet_award_assistant(engine::CocoData<int>::create(id)); });
}
