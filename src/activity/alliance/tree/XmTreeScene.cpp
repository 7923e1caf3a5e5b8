/*
 * Shows the alliance tree with its growth bar, three stars carrying wish items, and one button
 * that chooses, blesses or claims depending on the state. XmTreeScene gathers the templates and
 * builds the layer when its transition has ended; the layer asks for the tree's state, which
 * getTreeInfoResult stores and upDateInterFace draws. Once a wish is chosen, its item moves to the
 * middle star and the other two go. A successful blessing or claim asks for the state again, and a
 * claim also drops the wishes and lays out fresh stars.
 */
#include "activity/alliance/tree/XmTreeScene.h"

#include "activity/alliance/tree/MengYouScene.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/platform/FileUtils.h"
#include "protocol/Module_St_mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
const engine::Color3 kYellow{255, 252, 57};
const engine::Color3 kWhite{255, 252, 255};
// One picture for each star, by position; it stays until setItemImage finds a picture for the
// wish.
constexpr const char* kItemImages[] = {"icon_TQ.png", "icon_YB.png", "icon_JJD.png"};
/// The choice, the blessing or the claim while it is out: the button sends nothing until its
/// answer, a lost link or the time-out.
constexpr const char* kTreeKey = "alliance:tree";

engine::Label* label(const std::string& text, engine::Color3 colour, int size) { return getText(text, colour, size); }
std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }
bool pictureExists(const std::string& file) { return engine::FileUtils::shared().exists(file); }
}  // namespace

// --- the layer -----------------------------------------------------------------------------

bool XmTreeLayer::init() {
    if (!Layer::init()) return false;
    window_ = engine::Director::shared().winSize();
    const float W = window_.width;
    const float H = window_.height;
    Module_St_mobile::getInstance()->sendGet_st_union_tree_info();

    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), W, 132);
    panel->setIgnoreAnchorForPosition(false);
    panel->setAnchorPoint(Vec2(0.5f, 0));
    panel->setPosition(W / 2, 14 + H * 0.8f);
    addChild(panel);

    auto* level = label(text("XMXS_XIAN_MENG_ZHI_SHU_DENGJI") + "4", kYellow, 30);
    level->setPosition(W / 2, 35 + H * 0.85f);
    addChild(level, 1, kLevelTag);
    auto* hint = label(text("XMXS_XUAN_ZE_WU_PIN"), kYellow, 36);
    hint->setPosition(W / 2, H * 0.8f - 18);
    addChild(hint, 60, kHintTag);

    auto* treeImage = engine::Sprite::create("XMHD_tree.png");
    treeImage->setPosition(W / 2, H * 0.6f);
    addChild(treeImage, 10);
    auto* barBack = engine::Sprite::create("XMHD_jindudi.png");
    barBack->setPosition(W / 2, 20 + H * 0.82f);
    addChild(barBack, 10);
    auto* bar = engine::NineSliceSprite::create("XMHD_jindu.png", engine::Rect(20, 5, 1, 1));
    // Anchored at its left edge, so a new width or scale moves only the right end.
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(113, 7 + H * 0.82f);
    bar->setPreferredSize(engine::Size(tree::kBarMinimum, bar->contentSize().height));
    addChild(bar, 11, kBarTag);
    auto* growth = label("800000/10000000", kWhite, 36);
    growth->setPosition(W / 2, 20 + H * 0.82f);
    addChild(growth, 50, kGrowthTag);

    reLoadReword();

    auto* mark = engine::Sprite::create("XMHD_star2.png");
    mark->setVisible(false);
    mark->setPosition(12 + W * 0.25f, H * 0.6f - 16);
    // Between the stars at 100 and the items at 120: the mark covers its star but not the item on
    // it.
    addChild(mark, 101, kMarkTag);

    CCButton* action =
        CCButton::create(1, CCButton::kTitled, text("button_queding").c_str(), look::kFreeButton, kPriority, false,
                         CCButton::Callback(this, &XmTreeLayer::WishEven), look::kButtonCaps, {200, 86});
    action->setImageForScale9Sprite("btn_none_2.png");
    action->setPosition(W / 2, H * 0.3f);
    addChild(action, 500, kButtonTag);

    // Listening starts after the children exist, since the handlers look them up by tag.
    listen();
    return true;
}

void XmTreeLayer::addObservers() {
    engine::observe(this, "get_st_union_tree_info", &XmTreeLayer::getTreeInfoResult);
    engine::observe(this, "choose_wish_item", &XmTreeLayer::setWishingResult);
    engine::observe(this, "start_bless", &XmTreeLayer::blessResult);
    engine::observe(this, "player_get_tree_gift", &XmTreeLayer::getTreeGift);
}

// Renames the stored wishes but does not redraw; the labels follow at the next upDateInterFace.
void XmTreeLayer::setGameData(const Json::Value& levels, const Json::Value& items, const Json::Value& gifts) {
    levels_ = levels;
    items_ = items;
    gifts_ = gifts;
    // The wishes already shown take their names from the templates now held.
    for (tree::Wish& wish : wishes_) nameWish(wish);
}

// Lays out three plain stars and items, first removing what an earlier layout left. It serves both
// init, where the lists are still empty, and a claimed gift.
void XmTreeLayer::reLoadReword() {
    for (engine::Sprite* star : stars_) star->removeFromParent();
    for (engine::Sprite* item : itemSprites_) item->removeFromParent();
    // After a choice the item is no longer in itemSprites_, so it can be found only by this tag.
    removeChildByTag(kChosenItemTag);
    stars_.clear();
    itemSprites_.clear();
    const float W = window_.width;
    const float H = window_.height;
    for (int i = 0; i < 3; ++i) {
        // At a width of 640 the stars stand at 121.6, 313.6 and 505.6; showMark repeats this
        // formula with an offset of 12.
        const float x = i * W * 0.3f + W * 0.19f;
        auto* star = engine::Sprite::create("XMHD_star1.png");
        star->setPosition(x, H * 0.6f);
        // The tag is the star's position, which the touch handlers and showMark compare with.
        addChild(star, 100, i);
        stars_.push_back(star);
        auto* item = engine::Sprite::create(kItemImages[i]);
        item->setPosition(x, H * 0.6f - 10);
        auto* name = label("", kWhite, 30);
        name->setPosition(item->contentSize().width / 2, -55);
        // This label keeps its tag even when upDateInterFace gives the item another one, so it can
        // still be found by position.
        item->addChild(name, 1, kItemTag + i);
        addChild(item, 120, kItemTag + i);
        itemSprites_.push_back(item);
    }
}

engine::Sprite* XmTreeLayer::starAt(Vec2 point) const {
    // The marked star is hidden behind the mark, so touching it again finds no star and leaves the
    // mark as it is.
    for (engine::Sprite* star : stars_)
        if (star->isVisible() && star->boundingBox().contains(point)) return star;
    return nullptr;
}

bool XmTreeLayer::onTouchBegan(engine::Touch& touch) {
    if (locked_) return false;
    engine::Sprite* star = starAt(convertToNodeSpace(touch.location()));
    if (!star) return false;
    // Only the star touched; the wish stays the marked one until the touch ends on it.
    touched_ = star->tag();
    return true;
}

void XmTreeLayer::onTouchEnded(engine::Touch& touch) {
    engine::Sprite* star = starAt(convertToNodeSpace(touch.location()));
    const int touched = touched_;
    // Forgotten before the checks, so a touch that ends elsewhere leaves nothing behind for the
    // next one.
    touched_ = -1;
    // The touch has to end on the star where it began: from star 0 to star 2 nothing is marked.
    if (locked_ || !star || star->tag() != touched) return;
    // A star without an item cannot be wished on.
    if (tree::wishToSend(touched, wishes_.size()) < 0) return;
    marked_ = touched;
    showMark(touched);
}

void XmTreeLayer::showMark(int index) {
    // Brings back the star hidden by an earlier mark while hiding the new one, so one star at most
    // is covered.
    for (engine::Sprite* star : stars_) star->setVisible(star->tag() != index);
    if (auto* mark = getChildByTag(kMarkTag)) {
        mark->setPosition(index * window_.width * 0.3f + window_.width * 0.19f + 12, window_.height * 0.6f - 16);
        mark->setVisible(true);
    }
}

tree::Wish XmTreeLayer::wishOf(Dictionary* record) const {
    tree::Wish wish;
    wish.wishId = static_cast<std::int16_t>(record->u16("wish_id"));
    // Read back as signed, so 65,535 becomes -1 and nameWish finds it outside the gift list.
    wish.awardType = static_cast<std::int16_t>(record->u16("award_type"));
    wish.itemId = record->u32("item_id");
    wish.number = record->u32("item_number");
    wish.chosen = record->u8("is_choosed");
    nameWish(wish);
    return wish;
}

void XmTreeLayer::nameWish(tree::Wish& wish) const {
    // A wish is named again when templates arrive, so the earlier name and picture must go first.
    wish.name.clear();
    wish.image.clear();
    // A nonzero item id means an item of the template; with 0 the award is a gift type, looked up
    // by awardType.
    if (wish.itemId != 0) {
        wish.name = templateName(items_, wish.itemId);  // the id when the template lacks it
        wish.image = std::to_string(wish.itemId);
    } else {
        // The gift types are listed from type 1; a type outside the list has no row.
        const int row = wish.awardType - 1;
        // Type 1 reads row 0. Until the gift template has come, gifts_ is not an array and the
        // lookup is skipped.
        if (gifts_.isArray() && row >= 0 && row < static_cast<int>(gifts_.size()) && gifts_[row].isObject()) {
            wish.name = gifts_[row].get("name", "").asString();
            wish.image = gifts_[row].get("sign", "").asString();
        }
        // Without a name the type number stands in, so the label reads for example "2X5" for five
        // of type 2.
        if (wish.name.empty()) wish.name = std::to_string(wish.awardType);
    }
}

void XmTreeLayer::getTreeInfoResult(Dictionary* reply) {
    if (!reply) return;
    treeLevel_ = reply->u8("tree_level");
    growth_ = reply->u32("grow_value");
    received_ = reply->u16("bless_num");
    needed_ = reply->u16("total_bless_num");
    blessedToday_ = reply->u8("is_today_bless");
    giftFlag_ = reply->u8("is_get");
    // Taken only while none are held: later replies update the counts but not the items, so the
    // positions in chosen_ and pendingWish_ stay valid. A claim empties the list to let new wishes
    // in.
    if (wishes_.empty())
        for (Dictionary* record : reply->list("wish_item_info")) wishes_.push_back(wishOf(record));
    const int chosen = tree::chosenOf(wishes_);
    // With no wish flagged, chosen_ keeps its value.
    if (chosen >= 0) chosen_ = chosen;
    upDateInterFace();
}

// Draws from the members alone, so replies, late templates and a fresh choice can all call it, in
// whatever order they come. The part after the early return runs only when a wish is chosen.
void XmTreeLayer::upDateInterFace() {
    const float W = window_.width;
    const float H = window_.height;
    std::int64_t needed = 0;
    // The level is the row number itself, without the shift used for gift types. A level without a
    // row leaves needed at 0, which barFor draws as a full bar.
    if (levels_.isArray() && treeLevel_ < static_cast<int>(levels_.size())) {
        const Json::Value& row = levels_[treeLevel_];
        const Json::Value& grow = row.isObject() ? row["grow_value"] : Json::Value();
        if (grow.isString()) needed = std::atoll(grow.asCString());
        else if (grow.isNumeric()) needed = grow.asInt64();
    }
    if (auto* level = childByTag<engine::Label>(kLevelTag))
        level->setString(text("XMXS_XIAN_MENG_ZHI_SHU_DENGJI") + std::to_string(treeLevel_));
    if (auto* growth = childByTag<engine::Label>(kGrowthTag))
        growth->setString(std::to_string(growth_) + "/" + std::to_string(needed));
    if (auto* bar = childByTag<engine::NineSliceSprite>(kBarTag)) {
        const tree::Bar fill = tree::barFor(growth_, needed);
        bar->setPreferredSize(engine::Size(fill.width, bar->contentSize().height));
        bar->setScaleX(fill.scale);
    }
    // Stops at the shorter list. After a choice itemSprites_ is empty, and the one item left is
    // updated further down.
    for (std::size_t i = 0; i < wishes_.size() && i < itemSprites_.size(); ++i) {
        setItemImage(itemSprites_[i], wishes_[i]);
        if (auto* name = itemSprites_[i]->childByTag<engine::Label>(kItemTag + static_cast<int>(i)))
            name->setString(tree::wishLabel(wishes_[i]));
    }
    CCButton* action = button();
    if (chosen_ < 0 || chosen_ >= static_cast<int>(wishes_.size())) {
        // With no wish chosen, the button changes only if the player has already blessed today;
        // the stars stay as they are.
        if (blessedToday_ == tree::kYes && action) {
            action->setBtnString(text("YI_LING_QU").c_str());
            action->setScaleImageState(CCButton::kRefusing);
        }
        return;
    }
    if (auto* hint = childByTag<engine::Label>(kHintTag)) {
        hint->setString(tree::blessingsLeft(text("XIAN_MENG_HAI_CHA"), needed_, received_));
        hint->setPosition(W / 2, H * 0.4f);
    }
    // The choice is made, so the mark goes and the stars take no more touches.
    if (auto* mark = getChildByTag(kMarkTag)) mark->setVisible(false);
    marked_ = -1;
    locked_ = true;
    // The rearranging happens once per choice: later calls find the chosen item by its tag and
    // only refresh its picture and label.
    if (!getChildByTag(kChosenItemTag)) {
        // The middle star stays listed, so that a claim's fresh stars replace it.
        std::vector<engine::Sprite*> middle;
        for (engine::Sprite* star : stars_) {
            if (star->tag() != 1) {
                star->removeFromParent();
                continue;
            }
            // It may be hidden, if it was the star the player had marked.
            star->setVisible(true);
            middle.push_back(star);
        }
        for (std::size_t i = 0; i < itemSprites_.size(); ++i) {
            engine::Sprite* item = itemSprites_[i];
            if (static_cast<int>(i) != chosen_) {
                item->removeFromParent();
                continue;
            }
            item->setPosition(W * 0.49f, H * 0.6f - 10);
            // The new tag tells later calls that the layout is done, and lets reLoadReword remove
            // the item.
            item->setTag(kChosenItemTag);
        }
        stars_ = middle;
        // The removed items must not be reached through old pointers, and the remaining one is
        // found by its tag.
        itemSprites_.clear();
    }
    // The chosen item stays on the middle star: a later reply updates its label.
    if (auto* item = childByTag<engine::Sprite>(kChosenItemTag)) {
        const tree::Wish& wish = wishes_[chosen_];
        setItemImage(item, wish);
        // The label still has the tag of its first position: for a wish chosen at 2 it is kItemTag
        // + 2, though the item now stands in the middle.
        if (auto* name = item->childByTag<engine::Label>(kItemTag + chosen_)) name->setString(tree::wishLabel(wish));
    }
    if (action) {
        const tree::Button look = tree::lockedButton(giftFlag_, received_, needed_, blessedToday_);
        action->setBtnString(text(look.textKey).c_str());
        action->setScaleImageState(look.state == 3 ? CCButton::kRefusing : 1);
    }
}

void XmTreeLayer::setItemImage(engine::Sprite* sprite, const tree::Wish& wish) {
    // An item without a picture keeps the star's own.
    const std::string file = wish.image + ".png";
    if (!wish.image.empty() && pictureExists(file)) setNodeImage(sprite, file);
}

void XmTreeLayer::WishEven(CCButton* pressed) {
    if (requestIsOut(kTreeKey) || (pressed && pressed->state() == CCButton::kRefusing)) return;
    auto* module = Module_St_mobile::getInstance();
    // The order decides what the button does: a waiting gift is claimed first, even with a wish
    // chosen; then a chosen wish is blessed; otherwise the marked star is chosen.
    if (giftFlag_ == tree::kClaimable) {
        oneRequest(
            nullptr, [module] { module->sendPlayer_get_tree_gift(); }, kTreeKey);
    } else if (locked_) {
        oneRequest(
            nullptr, [module] { module->sendStart_bless(); }, kTreeKey);
    } else {
        const int wish = tree::wishToSend(marked_, wishes_.size());
        // Without a marked star, or with one that has no item, the press sends nothing.
        if (wish < 0) return;
        const short wishId = static_cast<short>(wishes_[wish].wishId);
        oneRequest(
            nullptr, [module, wishId] { module->sendChoose_wish_item(engine::CocoData<short>::create(wishId)); },
            kTreeKey);
        if (!requestIsOut(kTreeKey)) return;  // no link: nothing went
        chosen_ = -1;
        // The position is remembered here because setWishingResult reads nothing but a result code
        // from the reply.
        pendingWish_ = wish;
    }
}

void XmTreeLayer::setWishingResult(Dictionary* reply) {
    const int result = reply ? reply->u8("result") : -1;
    const int wish = pendingWish_;
    // Cleared whatever the result, so a refused choice cannot be taken up by a later reply.
    pendingWish_ = -1;
    switch (result) {
        case 0:
            if (wish >= 0 && wish < static_cast<int>(wishes_.size())) {
                // Flagged locally, since getTreeInfoResult does not read the wishes again while
                // they are held; chosenOf then keeps finding this one.
                wishes_[wish].chosen = tree::kYes;
                chosen_ = wish;
                upDateInterFace();
            }
            showMessage(text("XIAN_MENG_XUAN_ZE_WU_PIN"));
            break;
        case 71: showMessage(text("XIAN_MENG_WEI_LING_QU")); break;
        case 76: showMessage(text("XIAN_MENG_WU_XIAO_BIAN_HAO")); break;
        case 77: showMessage(text("XIAN_MENG_YI_XUAN_ZE")); break;
        default: break;
    }
}

void XmTreeLayer::blessResult(Dictionary* reply) {
    switch (reply ? reply->u8("result") : -1) {
        case 0:
            // The counts and the day's blessing are not changed here; the fresh state brings them
            // and sets the button.
            Module_St_mobile::getInstance()->sendGet_st_union_tree_info();
            showMessage(text("XIAN_MENG_QI_FU_CHENG_GONG"));
            break;
        case 76: showMessage(text("XIAN_MENG_WU_XIAO_BIAN_HAO")); break;
        case 78: showMessage(text("XIAN_MENG_WEI_XUAN_ZE_WU_PIN")); break;
        case 79: showMessage(text("XIAN_MENG_XU_YUAN_CHENG_GONG")); break;
        case 80: showMessage(text("XIAN_MENG_YI_QI_FU")); break;
        default: break;
    }
}

void XmTreeLayer::getTreeGift(Dictionary* reply) {
    switch (reply ? reply->u8("result") : -1) {
        case 0:
            if (CCButton* action = button()) {
                action->setBtnString(text("YI_LING_QU").c_str());
                action->setScaleImageState(CCButton::kRefusing);
            }
            chosen_ = -1;
            // Set before the new state arrives, so that WishEven does not take the gift as still
            // waiting.
            giftFlag_ = tree::kYes;
            // Has to be empty before the next state reply, or getTreeInfoResult would keep the old
            // wishes.
            wishes_.clear();
            // Clears the chosen item as well, so a next choice goes through the rearranging again.
            reLoadReword();
            Module_St_mobile::getInstance()->sendGet_st_union_tree_info();
            showMessage(text("XIAN_MENG_XUAN_ZE_WU_PIN"));
            break;
        case 81: showMessage(text("XIAN_MENG_WEI_LING_QU")); break;
        default: break;
    }
}

void XmTreeLayer::nextEven(float) { Module_St_mobile::getInstance()->sendGet_st_union_tree_info(); }

// --- the scene -----------------------------------------------------------------------------

void XmTreeScene::initView() {
    openAlliance("XIAN_MENG_ZHI_SHU");
    for (const char* name : kTemplates) {
        // A template already held is copied now; one requested comes in through
        // getTemplateSuccess.
        if (hasTemplateData(name)) copyTemplate(name);
        else requestTemplateData(name);
    }
}

void XmTreeScene::copyTemplate(const std::string& name) {
    if (TemplateData* tmpl = storedTemplate(name)) keepTemplate(*tmpl);
}

void XmTreeScene::keepTemplate(const TemplateData& tmpl) {
    const std::string& name = tmpl.getType();
    if (name == "st_union_tree_level_info") levels_ = tmpl.getJson();
    else if (name == "item") items_ = tmpl.getJson();
    else if (name == "gift_type") gifts_ = tmpl.getJson();
}

void XmTreeScene::getTemplateSuccess(TemplateData* tmpl) {
    // A template that comes late reaches the tree at once: the wishes on screen take its names.
    keepTemplate(*tmpl);
    // Before the transition has ended there is no layer; the template then waits in the scene's
    // members until the layer is built.
    if (layer_) {
        layer_->setGameData(levels_, items_, gifts_);
        layer_->upDateInterFace();
    }
}

void XmTreeScene::onEnterTransitionDidFinish() {
    // The base marks the scene entered (so that back works); its data load is empty here.
    NavigationScene::onEnterTransitionDidFinish();
    // Coming back from the mates' screen enters the scene again, so the old layer is replaced, not
    // covered by a second one, and the new one asks for the current state.
    if (layer_) layer_->removeFromParent();
    layer_ = XmTreeLayer::create();
    if (layer_) {
        layer_->setGameData(levels_, items_, gifts_);
        addChild(layer_, 2);
    }
    // The button is rebuilt for the same reason, and stays a child of the scene, above the layer.
    if (mates_) mates_->removeFromParent();
    const engine::Size window = engine::Director::shared().winSize();
    mates_ = CCButton::create(1, CCButton::kPicture, "mengyouzhufu.png", nullptr, nullptr, XmTreeLayer::kPriority,
                              false, CCButton::Callback(this, &XmTreeScene::changeScene));
    if (mates_) {
        mates_->setPosition(window.width * 0.88f - 20, 40);
        addChild(mates_, 500);
    }
}

void XmTreeScene::changeScene(CCButton*) {
    if (MengYouScene* mates = MengYouScene::create()) pushSenc(mates, true);
}
