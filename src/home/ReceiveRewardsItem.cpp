/*
 * Builds one reward row and reports taps on its buttons. init lays out the fixed parts empty;
 * initItem then binds a record and branches on its kind, gift rows going to initRewards and end
 * gift rows to upRewardData, which picks the buttons from the values and redraws the icons. The
 * icon methods read data_, so setdata has to come first, and the dictionary given to upRewardData
 * should be the one the row already holds.
 */
#include "home/ReceiveRewardsItem.h"

#include "engine/graphics/Sprite.h"
#include "home/RewardRules.h"
#include "text/LanguageManage.h"
#include "widget/util/Amounts.h"
#include "widget/util/UIUtils.h"

namespace {

/// The caps of the big and the double button: the middle of the picture stretches.
constexpr engine::Rect kTallCaps{19, 59, 1, 1};

const char* text(const char* key) { return LanguageManage::getInstance()->getString(key); }

/// A reward icon: the picture with its caption under it.
engine::Node* getIcon(const std::string& caption, const std::string& image) {
    auto* sprite = engine::Sprite::create(image);
    sprite->setAnchorPoint({0, 1});
    auto* label = getText(caption, {255, 255, 255}, 36);
    // Child positions count from the picture's bottom left corner, so the negative y puts the
    // caption below the picture.
    label->setPosition(sprite->contentSize().width / 2, -28);
    sprite->addChild(label);
    return sprite;
}

void showIcons(engine::Node* node, const std::vector<rewards::RewardIcon>& icons) {
    for (const rewards::RewardIcon& icon : icons) {
        engine::Node* sprite = getIcon(icon.caption, icon.picture);
        sprite->setPositionX(icon.x);
        node->addChild(sprite);
    }
}

void addOnce(engine::Node* row, engine::Node* child) {
    // A child that already has a parent is left where it is, so upRewardData can run again and
    // again on the same buttons.
    if (child && !child->parent()) row->addChild(child);
}

}  // namespace

bool ReceiveRewardsItem::init() {
    if (!BasicCCLayer::init()) return false;
    setContentSize(kSize);
    setAnchorPoint({0, 0});

    title_ = getText("", {255, 255, 255}, 36);
    title_->setAnchorPoint({0, 0.5f});
    title_->setPosition(10, 233);
    addChild(title_);

    // The button is kept in a Ref as well as being a child, so removeAllButn can detach it and a
    // later refresh can attach it again.
    setrewardButn(createButn(text("button_LQ"), "btn_normal_2.png", rewards::kRewardButton, {633, 136},
                             ButtonHandler(this, &ReceiveRewardsItem::action), engine::Rect(19, 0, 1, 1), {154, 86},
                             {255, 255, 255}, 36));
    addChild(rewardButn_);

    // The icons have a node of their own, so a refresh can clear them all without touching the
    // title, the buttons or the line.
    rewards_ = engine::Node::create();
    rewards_->setAnchorPoint({0, 0.5f});
    rewards_->setPosition(0, 200);
    addChild(rewards_);

    auto* line = engine::Sprite::create("line_list.png");
    line->setContentSize({720, 4});
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, 2);
    addChild(line);
    return true;
}

ReceiveRewardsItem::~ReceiveRewardsItem() {
    data_ = nullptr;
    rewardButn_ = nullptr;
    fanbeiButn_ = nullptr;
    bigButn_ = nullptr;
}

int ReceiveRewardsItem::kind() const { return data_ ? data_->u8("receiveRewardsItemType") : rewards::kGiftRow; }
int ReceiveRewardsItem::giftId() const { return data_ ? data_->i32("player_gift_id") : 0; }

void ReceiveRewardsItem::initItem(engine::Dictionary* record) {
    // Comes first because kind() reads data_. A null record counts as a gift row, so it ends in
    // initRewards with no gift info and an empty title.
    setdata(record);
    title_->setString(record ? record->text("titel") : std::string());
    if (kind() == rewards::kGiftRow) initRewards(record ? record->dict("gift_info") : nullptr);
    else if (kind() == rewards::kEndGiftRow) upRewardData(record);
}

void ReceiveRewardsItem::initRewards(engine::Dictionary* giftInfo) {
    rewards_->removeAllChildren();
    showIcons(rewards_, rewards::giftIcons(giftInfo, data_ ? data_->i32("type") : 0));
}

void ReceiveRewardsItem::removeAllButn() {
    for (engine::ControlButton* button : {rewardButn_.get(), fanbeiButn_.get(), bigButn_.get()})
        if (button) button->removeFromParent();
}

void ReceiveRewardsItem::upRewardData(engine::Dictionary* data) {
    // Starts from no buttons, then attaches the set that fits: the big one alone for an all-zero
    // gift, collect and double when ingot is above 0, otherwise collect alone.
    removeAllButn();
    if (!data || data->u8("receiveRewardsItemType") != rewards::kEndGiftRow) return;
    if (rewards::endGiftAllZero(data)) {
        if (!bigButn_)
            setbigButn(createButn(text(rewards::bigButtonTitleKey(data->i16("end_gift_id"))), "btn_normal_2.png",
                                  rewards::kBigButton, {633, 136}, ButtonHandler(this, &ReceiveRewardsItem::action),
                                  kTallCaps, {154, 154}, {255, 255, 255}, 36));
        bigButn_->setPosition(633, 136);
        addOnce(this, bigButn_);
        rewards_->removeAllChildren();
        showIcons(rewards_, {{"jl_SJ.png", "", rewards::kIconLeft}});
        return;
    }
    if (data->i16("ingot") > 0) {
        if (!fanbeiButn_)
            setfanbeiButn(createButn(text("ling_qu_JL_fan_bei"), "btn_buy_2.png", rewards::kDoubleButton,
                                     {rewardButn_->position().x, rewardButn_->position().y + 50},
                                     ButtonHandler(this, &ReceiveRewardsItem::action), kTallCaps, {154, 86},
                                     {255, 255, 255}, 36));
        // Lowered only after the double button is created, whose place is taken from the collect
        // button: from y 136 it lands at 186, and the collect button then drops to 86, leaving 100
        // between them.
        rewardButn_->setPositionY(86);
        addOnce(this, fanbeiButn_);
    } else {
        rewardButn_->setPositionY(136);
    }
    addOnce(this, rewardButn_);
    initEndRewards();
}

void ReceiveRewardsItem::initEndRewards() {
    rewards_->removeAllChildren();
    showIcons(rewards_, rewards::endGiftIcons(data_));
}

void ReceiveRewardsItem::creatEndRewardItem(int slot, std::int64_t value, int kind, engine::Node* node) {
    const auto& values = rewards::endValues();
    // kind is an index into endValues(), so a value outside the table draws nothing.
    if (kind < 0 || kind >= static_cast<int>(values.size()) || !node) return;
    engine::Node* icon = getIcon(amountText(value), values[static_cast<std::size_t>(kind)].picture);
    icon->setPositionX(static_cast<float>(slot) * rewards::kIconStep + rewards::kIconLeft);
    node->addChild(icon);
}

void ReceiveRewardsItem::action(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    // The tag doubles as the report type that the page's layerActionDelegate switches on; other
    // tags are not reported.
    const int tag = node->tag();
    if (tag == rewards::kBigButton || tag == rewards::kRewardButton || tag == rewards::kDoubleButton) report(tag, this);
}
