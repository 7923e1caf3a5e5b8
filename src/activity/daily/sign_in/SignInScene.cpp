/*
 * Shows the sign-in calendar with its counts and activity period, and sends the sign and make-up
 * requests. initView builds the nodes with placeholder texts, and loadSceneData asks for the data
 * that fills them. The info reply goes through showInfo, while sign and make-up replies go
 * straight to showSignData, which showInfo uses as well. Each of the three replies also leads to a
 * request for the player's ingots.
 */
#include "activity/daily/sign_in/SignInScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kCaption{255, 127, 0};
constexpr engine::Color3 kCount{255, 255, 255};
constexpr engine::Color3 kPeriod{197, 168, 118};
constexpr const char* kSignKey = "player_sign_in";
constexpr const char* kMakeUpKey = "player_repair_sign_in";

/// The signed times of a reply's list, up to its first empty entry.
std::vector<std::int64_t> signedTimes(const Dictionary& reply) {
    std::vector<std::int64_t> times;
    for (Dictionary* entry : reply.list("sign_in_data")) {
        // An empty entry ends the list, so any entries after it are ignored.
        if (!entry || entry->empty()) break;
        times.push_back(static_cast<std::int64_t>(entry->u32("timestamp")));
    }
    return times;
}
}  // namespace

std::string SignInScene::getTitel() { return language_->getString("QIAN_DAO"); }

void SignInScene::initView() {
    HasBottomBaeScene::initView();
    if (BottomBarLayer* bar = bottomBar()) bar->isHowIncon(true);
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    // The calendar gets height 0 and draws downwards from its position just under the bar. It must
    // come first, because its content height decides where the buttons, the counts and the period
    // go.
    calendar_ = CalendarView::create(engine::Size(w, 0), 0);
    calendar_->setAnchorPoint({0.5f, 1});
    calendar_->setPosition(w / 2, visible.height - kBarHeight);
    addChild(calendar_, 1);

    GHButton* makeUp = GHButton::create("resignin.png");
    GHButton* sign = GHButton::create("signin.png");
    const engine::Size bs = makeUp->contentSize();
    const float buttonY =
        calendar_->position().y - static_cast<float>(calendar_->getContentHeight()) - 10 - bs.height / 2;
    // The buttons stand 10 to either side of the middle. Both use the make-up button's size for
    // their placement.
    makeUp->setPosition(static_cast<float>(static_cast<int>(w / 2 - 10 - bs.width / 2)), buttonY);
    sign->setPosition(10 + w / 2 + bs.width / 2, buttonY);
    for (auto [button, tag] : {std::pair{makeUp, kMakeUp}, std::pair{sign, kSign}}) {
        button->setTag(tag);
        button->setEnableScale(true);
        button->setTarget(this);
        addChild(button, 1);
    }

    // 累计签到次数：n      剩余补签次数：n
    engine::Label* days = getText(language_->getString("LEI_JI_QIAN_DAO_CI_SHU"), kCaption, 36);
    engine::Label* left = getText(language_->getString("SHENG_YU_BU_QIAN_DAO_CI_SHU"), kCaption, 36);
    signedDays_ = getText("xx", kCount, 36);
    makeUpsLeft_ = getText("xx", kCount, 36);
    const float lineY = buttonY - bs.height / 2 - 25 - days->contentSize().height / 2;
    constexpr float kGroupGap = 30;
    const float widths = days->contentSize().width + left->contentSize().width + signedDays_->contentSize().width +
                         makeUpsLeft_->contentSize().width + kGroupGap;
    // The four labels are centred as one row, with the group gap only after the first count, which
    // parts the two caption and count pairs.
    float x = static_cast<float>(static_cast<int>((w - widths) / 2));
    for (engine::Label* l : {days, signedDays_, left, makeUpsLeft_}) {
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, lineY);
        x += l->contentSize().width + (l == signedDays_ ? kGroupGap : 0);
        addChild(l, 1);
    }
    // Keeps the labels in left to right order, which placeCounts relies on when it sets them side
    // by side.
    countsRow_ = {days, signedDays_, left, makeUpsLeft_};
    period_ = getText("", kPeriod, 30);
    period_->setPosition(w / 2, lineY - days->contentSize().height / 2 - 25 - 15);
    addChild(period_, 1);
}

// The names must match those the reply tables post, or a reply would not reach its method here.
void SignInScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_sign_in_info", &SignInScene::get_player_sign_in_info);
    engine::observe(this, "player_sign_in", &SignInScene::player_sign_in);
    engine::observe(this, "player_repair_sign_in", &SignInScene::player_repair_sign_in);
}

void SignInScene::loadSceneData() { Module_Mobile::getInstance()->sendGet_sign_in_info(); }

// Expects the full list of signed days in each reply, because the calendar replaces its old list
// instead of adding to it.
void SignInScene::showSignData(Dictionary& reply) {
    calendar_->setSignedList(signedTimes(reply));
    signedDays_->setString(std::to_string(reply.u16("total_sign_in")));
    makeUpsLeft_->setString(std::to_string(reply.u16("repair_sign_in")));
    placeCounts();
}

// Centres the row again once the real counts replace the placeholders, since a count going from 9
// to 10 makes its label wider. Only x changes; the height set in initView stays.
void SignInScene::placeCounts() {
    constexpr float kGroupGap = 30;
    float widths = kGroupGap;
    for (engine::Label* l : countsRow_) widths += l->contentSize().width;
    float x = static_cast<float>(static_cast<int>((engine::Director::shared().visibleSize().width - widths) / 2));
    for (engine::Label* l : countsRow_) {
        l->setPositionX(x);
        x += l->contentSize().width + (l == signedDays_ ? kGroupGap : 0);
    }
}

void SignInScene::showInfo(Dictionary& reply) {
    showSignData(reply);
    // The price of a make-up and the period are read only from the info reply, so they keep their
    // values when a sign or make-up reply arrives.
    repairIngot_ = reply.u16("repair_ingot");
    const std::int64_t start = reply.u32("start_time"), end = reply.u32("end_time");
    calendar_->setStart(start);
    calendar_->setEnd(end);
    const sign_in::Date a = sign_in::localDate(start), b = sign_in::localDate(end);
    period_->setString(
        text::format(language_->getString("HUO_DONG_SHI_JIAN_BI_LI"), a.year, a.month, a.day, b.year, b.month, b.day));
}

void SignInScene::player_repair_sign_in(Dictionary* reply) {
    if (!reply) return;
    showSignData(*reply);
    // A make-up costs ingots, so the balance is asked for again after the reply. A plain sign
    // takes the same path.
    Module_Mobile::getInstance()->sendGet_player_ingot();
}

void SignInScene::player_sign_in(Dictionary* reply) { player_repair_sign_in(reply); }

void SignInScene::get_player_sign_in_info(Dictionary* reply) {
    if (!reply) return;
    showInfo(*reply);
    Module_Mobile::getInstance()->sendGet_player_ingot();
}

void SignInScene::signBtnClick() {
    oneRequest(
        nullptr, [] { Module_Mobile::getInstance()->sendPlayer_sign_in(); }, kSignKey);
}

void SignInScene::sendResign(engine::Object*) {
    // The request carries no date, so the month on show in the calendar has no influence on it.
    oneRequest(
        nullptr, [] { Module_Mobile::getInstance()->sendPlayer_repair_sign_in(); }, kMakeUpKey);
}

void SignInScene::reSignBtnClick() {
    // While a make-up request is out, a further tap stops here and opens no second spend message.
    // Otherwise the tap itself sends nothing: sendResign is handed over as the callback, together
    // with the price.
    if (requestIsOut(kMakeUpKey)) return;
    showSpendMesg(
        repairIngot_, [this](engine::Object* o) { sendResign(o); }, nullptr);
}

void SignInScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The calendar's arrows never come through here, as the calendar is their target.
    if (node->tag() == kSign) signBtnClick();
    if (node->tag() == kMakeUp) reSignBtnClick();
}
