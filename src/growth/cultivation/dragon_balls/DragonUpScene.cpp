/*
 * Builds the offering screen, its list of received balls and the ball bag, and ties them to the
 * server's replies. Each screen observes its replies, sends its first request in loadSceneData and
 * redraws its rows once the ball template is stored. An offering leaves from onClick, or from
 * sendSuperUpon after the confirmation; handleSacrifice then adds the balls received and asks for
 * the info again, and handleDragonInfo refreshes badges and prices. The two lists share makeCell
 * and the name and colour lookups, but the reward list gathers rows over several replies.
 */
#include "growth/cultivation/dragon_balls/DragonUpScene.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "text/LanguageManage.h"
#include "widget/util/Lists.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {

constexpr const char* kBallTemplate = "dragonball";
constexpr engine::Size kButtonSize{200, 86};
constexpr engine::Size kBoxSize{50, 50};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kBagCount{233, 208, 132};
constexpr float kColumnGap = 35;

// Cuts the fraction toward zero, so that positions that come out of divisions land on whole units:
// 241.5 becomes 241.
int trunc(float v) { return static_cast<int>(v); }

// The room between the top and the bottom bar. Both screens size their content by it, so a change
// here moves the offering's layout and the bag's list together.
engine::Size contentArea() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    return {visible.width, visible.height - NavigationScene::kBarHeight - HasBottomBaeScene::kBottomBarHeight};
}

}  // namespace

// --- the lists ----------------------------------------------------------------------------

const Json::Value& DragonUpRewardList::balls() const {
    // The method returns a reference, so the empty value must outlive the call; a local that is
    // not static would be gone before the caller reads it.
    static const Json::Value none;
    return ballTemplate_ ? ballTemplate_->getJson() : none;
}

std::string DragonUpRewardList::getNameByDragonId(std::int64_t id) const { return dragon::nameOfBall(balls(), id); }

engine::Color3 DragonUpRewardList::getColorByDragonId(std::int64_t id) const {
    return dragon::colourOfBall(balls(), id);
}

// Rows from earlier offerings stay, because the array is created only when there is none. Each
// ball goes in at index 0, so a reply with A, B, C above an old row Z gives C, B, A, Z. A null
// list adds nothing but still reloads the table.
void DragonUpRewardList::setList(engine::Array* list) {
    engine::Array* rows = getResultList();
    if (!rows) {
        setResultList(engine::Array::create());
        rows = getResultList();
    }
    if (list)
        for (engine::Object* ball : *list) rows->insert(0, ball);
    tableReload();
}

// The columns are placed from sample texts, not from the ball shown, so they line up in all rows
// of a list. With a sample name 200 wide, the level starts at 35 + 200 + 35 = 270. Later texts do
// not move the columns, so the sample has to be at least as wide as the names that the list will
// show.
engine::TableViewCell* DragonUpRewardList::makeCell(const std::string& widestName) const {
    auto* cell = engine::TableViewCell::create();
    const float h = kRowHeight;
    auto* name = getText(widestName, kWhite, 36);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(35, h / 2);
    cell->addChild(name, 1, kNameTag);
    auto* level = getText("Lv.100", kWhite, 36);
    level->setAnchorPoint({0, 0.5f});
    level->setPosition(name->position().x + name->contentSize().width + kColumnGap, h / 2);
    cell->addChild(level, 1, kLevelTag);
    auto* detail = getText("", kWhite, 36);
    detail->setAnchorPoint({0, 0.5f});
    detail->setPosition(level->position().x + level->contentSize().width + kColumnGap, h / 2);
    cell->addChild(detail, 1, kDetailTag);
    auto* line = engine::Sprite::create("line_split.png");
    const engine::Size l = line->contentSize();
    // Guards the two divisions below, which stretch the line to the list's width and to a height
    // of 4; an image without a size would give an infinite scale.
    if (l.width > 0 && l.height > 0) {
        line->setScaleX(contentSize().width / l.width);
        line->setScaleY(4 / l.height);
    }
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, 2);
    cell->addChild(line, 1);
    return cell;
}

engine::TableViewCell* DragonUpRewardList::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // A cell from the queue still carries the texts and the name colour of its earlier row, so
    // each path below has to write all three labels.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = makeCell(LanguageManage::getInstance()->getString("LIE_YANG_LONG_ZHUA"));
    engine::Array* rows = getResultList();
    auto* ball = rows ? rows->atAs<Dictionary>(index) : nullptr;
    auto* name = cell->childByTag<engine::Label>(kNameTag);
    auto* level = cell->childByTag<engine::Label>(kLevelTag);
    auto* detail = cell->childByTag<engine::Label>(kDetailTag);
    if (!ball) {
        // Without a ball behind the index the labels are emptied, or a reused cell would go on
        // showing its previous ball.
        for (engine::Label* l : {name, level, detail}) l->setString("");
        return cell;
    }
    level->setString(GameStringFormat("Lv.%d", ball->u8("level")));
    detail->setString(
        dragon::rewardDetail(ball->u32("price"), ball->u16("cur_experience"), ball->u16("max_experience")));
    const std::int64_t id = ball->u16("dragonball_id");
    name->setString(getNameByDragonId(id));
    // The colour belongs to the ball and not to the cell, so it is set again on each use.
    name->setColor(getColorByDragonId(id));
    return cell;
}

engine::TableViewCell* DragonUpBagSceneLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = makeCell(LanguageManage::getInstance()->getString("CHAO_JI_HUO_LONG_ZHU"));
        // Set once, when the cell is made: filling a row recolours only the name, so a reused cell
        // keeps its green detail.
        cell->childByTag<engine::Label>(kDetailTag)->setColor(kGreen);
    }
    engine::Array* rows = getResultList();
    auto* ball = rows ? rows->atAs<Dictionary>(index) : nullptr;
    auto* name = cell->childByTag<engine::Label>(kNameTag);
    auto* level = cell->childByTag<engine::Label>(kLevelTag);
    auto* detail = cell->childByTag<engine::Label>(kDetailTag);
    if (!ball) {
        for (engine::Label* l : {name, level, detail}) l->setString("");
        return cell;
    }
    level->setString(GameStringFormat("Lv.%d", ball->u8("level")));
    // The bag row shows experience alone; unlike the reward row it has no price to choose by.
    detail->setString(dragon::bagDetail(ball->u32("cur_experience")));
    const std::int64_t id = ball->u16("dragonball_id");
    name->setString(getNameByDragonId(id));
    name->setColor(getColorByDragonId(id));
    return cell;
}

// --- the offering -------------------------------------------------------------------------

GHButton* DragonUpScene::makeButton(const char* title, const char* image, int tag, Vec2 at, engine::Label** badge) {
    auto* button = GHButton::createWithScaleSprite(title, image, look::kButtonCaps, kButtonSize);
    button->setFontSize(36);
    button->setEnableScale(true);
    button->setOnClickListener(this);
    // onClick tells the buttons apart by this tag alone, so it must be one of the values its
    // switch handles.
    button->setTag(tag);
    button->setPosition(at);
    auto* notify = engine::Sprite::create("icon_notify.png");
    notify->setPosition(kButtonSize.width - 5, kButtonSize.height - 5);
    // The count is known only after the info reply, so the badge starts hidden and showCount
    // reveals it.
    notify->setVisible(false);
    button->addChild(notify, 3);
    auto* label = getText("1", kWhite, 25);
    const engine::Size b = notify->contentSize();
    label->setPosition(b.width / 2 - 2, b.height / 2 + 4);
    // As a child of the sprite the label is hidden along with it, and showCount and
    // handleDragonInfo reach the sprite as the label's parent. Putting another node between the
    // two would break both.
    notify->addChild(label);
    *badge = label;
    return button;
}

// The layout runs from the top down: dragon, buttons, batch box, then the list in the height that
// is left. Each step reads the position or size of the one before, so the order of the blocks
// matters.
void DragonUpScene::initView() {
    HasBottomBaeScene::initView();
    setTitel(language_->getString("SHEN_LONG_SHANG_GONG"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;

    if (BottomBarLayer* bar = bottomBar()) {
        auto* bag = GHButton::create("text_lzbg.png");
        bag->setEnableScale(true);
        bag->setOnClickListener(this);
        bag->setTag(kBagButton);
        bag->setPosition(w - bag->contentSize().width / 2 - 10, HasBottomBaeScene::kBottomBarHeight / 2);
        bar->addChild(bag, 2, kBagButton);
    }

    const engine::Size area = contentArea();
    const float W = area.width, H = area.height;
    auto* container = engine::Node::create();
    container->setContentSize(area);
    container->setAnchorPoint({0, 1});
    // Hung by its top left corner under the top bar, the container has its lower edge on the
    // bottom bar. Its children can thus count y from 0 at that edge up to H.
    container->setPosition(0, visible.height - NavigationScene::kBarHeight);
    addChild(container, 2);

    auto* dragonIcon = engine::Sprite::create("icon_dragon.png");
    dragonIcon->setAnchorPoint({0.5f, 1});
    dragonIcon->setPosition(W / 2, H - 15);
    container->addChild(dragonIcon);

    // The buttons stand 38 apart, 19 on each side of the middle. With W = 720 the left one is at
    // 360 - 19 - 100 = 241 and the right one at 241 + 200 + 38 = 479, both 119 from the middle.
    const int x = trunc(W / 2 - 19 - kButtonSize.width / 2);
    // The dragon hangs from its top edge, so taking off its height gives its foot; the buttons'
    // upper edge is 25 below that.
    const int y = trunc(dragonIcon->position().y - dragonIcon->contentSize().height - 25 - kButtonSize.height / 2);
    normalButton_ = makeButton(language_->getString("PU_TONG_SHANG_GONG"), look::kFreeButton, kNormalButton,
                               Vec2(static_cast<float>(x), static_cast<float>(y)), &normalBadge_);
    advancedButton_ = makeButton(language_->getString("GAO_JI_SHANG_GONG"), look::kPaidButton, kAdvancedButton,
                                 Vec2(x + kButtonSize.width + 38, static_cast<float>(y)), &advancedBadge_);
    container->addChild(normalButton_, 1);
    container->addChild(advancedButton_, 1);

    batchBox_ = RadioButton::create("radio_normal.png", "radio_select.png");
    batchBox_->setPreferredSize(kBoxSize);
    batchBox_->setScale(1.2f);
    auto* caption = getText(language_->getString("PI_LIANG_SJANG_GONG"), kWhite, 31);
    caption->setAnchorPoint({0, 0.5f});
    const float boxWidth = kBoxSize.width * 1.2f, boxHeight = kBoxSize.height * 1.2f;
    // Box and caption are centred as a pair. With W = 720 and a caption 200 wide, left is (720 -
    // 200 - 60) / 2 = 230, the box's centre is at 260 and the caption starts at 300.
    const int left = trunc((W - caption->contentSize().width - boxWidth) / 2);
    // Half a button, half the scaled box and a gap of 35: a button row at y = 500 puts the box at
    // 500 - 43 - 30 - 35 = 392.
    const int boxY = trunc(static_cast<float>(y) - kButtonSize.height / 2 - boxHeight / 2 - 35);
    // The toggle is placed by its centre: its left edge stands at the pair's left end.
    batchBox_->setPosition(left + boxWidth / 2, static_cast<float>(boxY));
    caption->setPosition(left + boxWidth + 10, static_cast<float>(boxY));
    container->addChild(batchBox_, 1);
    container->addChild(caption, 1);

    // On a short screen this can come out below zero; the two std::max calls then give the list a
    // height of 0 and place it at the container's lower edge.
    const int listHeight = trunc(static_cast<float>(boxY) - caption->contentSize().height / 2 - 35);
    rewardList_ = DragonUpRewardList::create(engine::Size(W, static_cast<float>(std::max(listHeight, 0))));
    if (rewardList_) {
        rewardList_->setAnchorPoint({0.5f, 1});
        rewardList_->setPosition(W / 2, static_cast<float>(std::max(listHeight, 0)));
        // Stays hidden until handleSacrifice brings the first balls.
        rewardList_->setVisible(false);
        container->addChild(rewardList_, 1);
    }
}

void DragonUpScene::addAllNotification() {
    // This screen keeps the base class's observers beside its own, where the bag registers only
    // its own.
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_player_dragonball_info", &DragonUpScene::handleDragonInfo);
    engine::observe(this, "dragonball_sacrifice", &DragonUpScene::handleSacrifice);
}

void DragonUpScene::loadSceneData() {
    // The counts and prices need no ball names, so this request does not wait for the template;
    // only the rows do.
    Module_Mobile::getInstance()->sendGet_player_dragonball_info();
    whenTemplatesStored({kBallTemplate}, [this] {
        // Rows drawn before the names came are drawn again with them.
        if (!rewardList_) return;
        rewardList_->setBallTemplate(storedTemplate(kBallTemplate));
        rewardList_->tableReload();
    });
}

// Only logs the template. The list receives it in the callback of loadSceneData.
void DragonUpScene::getTemplateSuccess(TemplateData* tmpl) { engine::logLine(json::styled(tmpl->getJson())); }

// `spent` is a latch held by the caller, one for each button. Counts of 3, 0 and 5 in turn show 3,
// then disable the button, and the 5 changes nothing, because the latch is tested before the
// count.
void DragonUpScene::showCount(GHButton* button, engine::Label* badge, int left, bool& spent) {
    engine::Node* notify = badge ? badge->parent() : nullptr;
    if (spent || dragon::isSpent(left)) {
        // Spent for the rest of the screen's life.
        if (!spent) {
            // Setting the latch inside this test makes the disabling and the change of image
            // happen once, however many replies follow.
            spent = true;
            button->setIsEnable(false);
            button->changeScaleImage(look::kExhaustedButton, look::kButtonCaps, kButtonSize);
        }
        if (notify) notify->setVisible(false);
        return;
    }
    badge->setString(GameStringFormat("%d", left));
    if (notify) notify->setVisible(true);
}

void DragonUpScene::handleDragonInfo(Dictionary* reply) {
    if (!reply) return;
    // Both badges are hidden first; showCount brings back those that still have offerings left.
    for (engine::Label* badge : {normalBadge_, advancedBadge_})
        if (badge && badge->parent()) badge->parent()->setVisible(false);
    // Kept in the member because the prices are needed later, when onClick builds the advanced
    // offering's question.
    info_ = dragon::offeringInfo(*reply);
    showCount(advancedButton_, advancedBadge_, info_.advancedLeft, advancedSpent_);
    showCount(normalButton_, normalBadge_, info_.normalLeft, normalSpent_);
}

void DragonUpScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->tag()) {
        case kBagButton:
            if (BasicScene* bag = DragonUpBagScene::create()) pushSenc(bag, true);
            break;
        case kNormalButton:
            // A click that still arrives after the button was spent sends nothing.
            if (normalSpent_) return;
            // Type and flag each travel as one byte. 226 and 227 fit below the limit of 255; a new
            // offering value would have to fit as well.
            Module_Mobile::getInstance()->sendDragonball_sacrifice(
                engine::CocoData<unsigned char>::create(dragon::kNormalOffering),
                engine::CocoData<unsigned char>::create(
                    static_cast<unsigned char>(dragon::isAutoValue(batchBox_ && batchBox_->getSelect()))));
            break;
        // The click itself sends nothing: the request leaves from sendSuperUpon, which is handed
        // over as the dialog's callback.
        case kAdvancedButton: {
            if (advancedSpent_) return;
            const bool batch = batchBox_ && batchBox_->getSelect();
            // Nothing is held back from the ingots: the server's count comes after the answer.
            showSpendMesg(
                dragon::advancedQuestion(info_, batch), [this](engine::Object*) { sendSuperUpon(); }, nullptr, 0);
            break;
        }
        default: break;
    }
}

void DragonUpScene::sendSuperUpon(engine::Object*) {
    Module_Mobile::getInstance()->sendDragonball_sacrifice(
        engine::CocoData<unsigned char>::create(dragon::kAdvancedOffering),
        engine::CocoData<unsigned char>::create(
            static_cast<unsigned char>(dragon::isAutoValue(batchBox_ && batchBox_->getSelect()))));
}

// Success asks for the ingots, puts the received balls on the list and requests the info again.
// That second reply runs handleDragonInfo, which updates the badges and may mark an offering as
// spent, so no count is reduced here.
void DragonUpScene::handleSacrifice(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result == dragon::kOffered) {
        Module_Mobile::getInstance()->sendGet_player_ingot();
        engine::Array* balls = dictList2ArrayList(reply->dict("dragon_ball_list"));
        // A success that brings no balls leaves the list as it was, hidden if none have come yet.
        if (rewardList_ && balls && !balls->empty()) {
            rewardList_->setVisible(true);
            rewardList_->setList(balls);
        }
        Module_Mobile::getInstance()->sendGet_player_dragonball_info();
        return;
    }
    // A code without a key passes silently.
    if (const char* key = dragon::sacrificeRefusalKey(result)) showMessage(language_->getString(key));
}

// --- the bag ------------------------------------------------------------------------------

void DragonUpBagScene::initView() {
    HasBottomBaeScene::initView();
    setTitel(language_->getString("LONG_ZHU_BEI_BAO"));
    if (BottomBarLayer* bar = bottomBar()) {
        bar->isHowIncon(false);
        fill_ = engine::Label::create("0", "Arial", 38);
        fill_->setColor(kBagCount);
        const engine::Size b = bar->contentSize();
        // Centred in the bar; a bar that reports no width or height gets 360 or 45 instead.
        fill_->setPosition(b.width > 0 ? b.width / 2 : 360, b.height > 0 ? b.height / 2 : 45);
        bar->addChild(fill_, 3);
    }
    const engine::Size area = contentArea();
    list_ = DragonUpBagSceneLayer::create(area);
    if (list_) {
        list_->setAnchorPoint({0, 0});
        // The area's height leaves out both bars, so a list that starts on the bottom bar ends
        // just under the top one.
        list_->setPosition(0, HasBottomBaeScene::kBottomBarHeight);
        addChild(list_, 2);
    }
}

void DragonUpBagScene::addAllNotification() {
    // Only its own answer: the bar shows the fill, not the ingots.
    engine::observe(this, "get_player_dragonball_pack", &DragonUpBagScene::get_dragon_bag_list);
}

void DragonUpBagScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_player_dragonball_pack();
    // The balls' names: a bag opened before the template came draws its rows again with them.
    whenTemplatesStored({kBallTemplate}, [this] {
        if (!list_) return;
        list_->setBallTemplate(storedTemplate(kBallTemplate));
        list_->tableReload();
    });
}

void DragonUpBagScene::get_dragon_bag_list(Dictionary* reply) {
    if (!reply) return;
    if (list_) list_->setList(dictList2ArrayList(reply->dict("dragon_ball_list")));
    // Fill and capacity come from the reply's own counters, not from the number of rows: 24 and 3
    // give "3/24".
    capacity_ = reply->u16("max_pack_num");
    filled_ = reply->u16("cur_pack_num");
    if (fill_) fill_->setString(dragon::bagCount(filled_, capacity_));
}
