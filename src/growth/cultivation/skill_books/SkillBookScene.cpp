/*
 * Lays out the land search screen and keeps its buttons in step with the server's figures. A tab
 * tap and the land information reply both end in showPossibleAwardAndCost, which copies the chosen
 * land's two searches and derives looks, badges and books from them. A search tap goes through
 * onClick to sendNorMsg or sendSuperMsg, which ask first if there is a cost and then call send. A
 * finished search requests the land information again, so the counts on the buttons change with
 * that second reply. initView must run before a land is chosen or a reply is handled, because
 * those steps use its nodes.
 */
#include "growth/cultivation/skill_books/SkillBookScene.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "growth/cultivation/skill_books/SkillBookPackageScene.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using namespace skill_books;

namespace {

constexpr engine::Color3 kObtainable{255, 127, 0};
constexpr engine::Size kSearchSize{200, 86};
constexpr float kGapToMiddle = 19;
// Twice kGapToMiddle, which keeps the two search buttons symmetric about the middle. At a width of
// 640 they stand at 201 and 439, and the mean of these is 320.
constexpr float kGapBetween = 38;
constexpr float kSpacing = 50;
/// The key of a search while it is out.
constexpr const char* kSearchRequest = "explore_forbidden_book";

// The switch names each Look without a default, so a compiler can warn when one is added; the last
// return serves a value outside the enum.
const char* imageOf(Look look) {
    switch (look) {
        case Look::Free: return look::kFreeButton;
        case Look::Paid: return look::kPaidButton;
        case Look::Spent: return look::kExhaustedButton;
    }
    return look::kExhaustedButton;
}

// The tag is what onClick switches on, so it has to be one of the Button values.
GHButton* searchButton(const std::string& title, const char* image, int tag, OnClickListener* listener) {
    GHButton* button = GHButton::createWithScaleSprite(title.c_str(), image, look::kButtonCaps, kSearchSize);
    button->setFontSize(look::kTitleSize);
    button->setTag(tag);
    button->setEnableScale(true);
    button->setTarget(listener);
    return button;
}

}  // namespace

bool SkillBookScene::init() { return HasBottomBaeScene::init(); }

std::string SkillBookScene::getTitel() { return language_->getString("JING_DI_ZHI_SHU"); }

// The layout runs from top to bottom: each row's height is worked out from the row above, and the
// reward list takes what is left. Moving or resizing one row therefore shifts all those below it.
void SkillBookScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    const float bodyHeight = visible.height - NavigationScene::kBarHeight - kBottomBarHeight;

    body_ = engine::Node::create();
    body_->setContentSize({w, bodyHeight});
    body_->setAnchorPoint({0.5f, 1});
    body_->setPosition(w / 2, visible.height - NavigationScene::kBarHeight);
    addChild(body_, 2);

    // The land tabs.
    const std::vector<Land>& all = lands();
    // The last tab created leaves its height and position here for the text row below. Both stay 0
    // if no tab could be made.
    float tabY = 0;
    float tabHeight = 0;
    // The limit of 3 is the size of tabs_; a land beyond it would write past the array.
    for (std::size_t i = 0; i < all.size() && i < 3; ++i) {
        GHButton* tab = GHButton::create(all[i].normalImage, all[i].selectedImage);
        // A tab without its pictures leaves a null in tabs_, which setCurWorld skips.
        if (!tab) continue;
        const engine::Size size = tab->contentSize();
        // Four equal gaps surround three tabs. With w at 640 and tabs 160 wide, the gap is 40, the
        // left edges are 40, 240 and 440, and the last tab ends at 600.
        const int gap = static_cast<int>((w - 3 * size.width) * 0.25f);
        tabHeight = size.height;
        tabY = static_cast<float>(static_cast<int>(bodyHeight - kSpacing - size.height / 2));
        tab->setAnchorPoint({0, 0.5f});
        tab->setPosition(static_cast<float>(gap) * static_cast<float>(i + 1) + size.width * static_cast<float>(i),
                         tabY);
        tab->setTag(all[i].tab);
        tab->setTarget(this);
        if (auto* caption = engine::Sprite::create(all[i].caption)) {
            caption->setPosition(size.width / 2, 0);
            tab->addChild(caption, 2);
        }
        body_->addChild(tab, 1);
        tabs_[i] = tab;
    }

    // What the chosen land can give.
    obtainable_ = getText(language_->getString("KE_HUO_DE"), kObtainable, 26);
    obtainable_->setAnchorPoint({0, 0.5f});
    const float textY = tabY - tabHeight / 2 - kSpacing - obtainable_->contentSize().height / 2;
    obtainable_->setPosition(15, textY);
    body_->addChild(obtainable_, 1);

    // The two searches, each with its count badge.
    const float buttonX = static_cast<float>(static_cast<int>(w / 2 - kGapToMiddle - kSearchSize.width / 2));
    const float buttonY = static_cast<float>(
        static_cast<int>(textY - obtainable_->contentSize().height / 2 - kSpacing - kSearchSize.height / 2));
    normal_ = searchButton(language_->getString("SOU_SUO"), look::kFreeButton, kNormalButton, this);
    normal_->setPosition(buttonX, buttonY);
    body_->addChild(normal_, 1);
    batch_ = searchButton(language_->getString("PI_LIANG_SOU_SUO"), look::kPaidButton, kBatchButton, this);
    batch_->setPosition(buttonX + kSearchSize.width + kGapBetween, buttonY);
    body_->addChild(batch_, 1);

    // The rewards under the buttons.
    const float listHeight = buttonY - kSearchSize.height / 2 - kSpacing;
    rewards_ = SkillBookRewardList::create(engine::Size{w, listHeight});
    if (rewards_) {
        rewards_->setAnchorPoint({0.5f, 1});
        rewards_->setPosition(w / 2, listHeight);
        // Stays hidden until a search brings a first reward.
        rewards_->setVisible(false);
        body_->addChild(rewards_, 1);
    }

    // The bar's way to the skill book bag.
    if (BottomBarLayer* bar = bottomBar()) {
        bag_ = GHButton::create("text_jnsbg.png");
        if (bag_) {
            bag_->setTag(kBagButton);
            bag_->setEnableScale(true);
            bag_->setTarget(this);
            bag_->setPosition(w - bag_->contentSize().width / 2 - 10, bar->contentSize().height / 2);
            bar->addChild(bag_, 2);
        }
    }

    // land_ already holds kNoLand, so this call sets the tab pictures and returns before it
    // reaches the costs.
    setCurWorld(kNoLand);
}

// --- asking -------------------------------------------------------------------------------

void SkillBookScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "player_forbidden_book_info", &SkillBookScene::player_book_info);
    engine::observe(this, "explore_forbidden_book", &SkillBookScene::explore_forbidden_book);
}

void SkillBookScene::loadSceneData() {
    // The reply to this fills lands_; until then no land has a known search.
    Module_Mobile::getInstance()->sendPlayer_forbidden_book_info();
    // Rewards listed before the names came show them once they are here.
    whenTemplatesStored({kItemTemplate}, [this] {
        if (!rewards_) return;
        // The template has to be set before the reload, which redraws the rows with it.
        rewards_->setItemTemplate(storedTemplate(kItemTemplate));
        rewards_->tableReload();
    });
}

void SkillBookScene::getTemplateSuccess(TemplateData* tmpl) {
    engine::logf("template %s: %s", tmpl->getType().c_str(), json::styled(tmpl->getJson()).c_str());
}

// --- the lands ----------------------------------------------------------------------------

const Search* SkillBookScene::getInfoByType(int land, int kind) const {
    // The namespace is needed: inside the class the plain name finds this two-argument member and
    // hides the free function.
    return skill_books::getInfoByType(lands_, land, kind);
}

void SkillBookScene::setCurWorld(int land) {
    // The pictures are set before the check for an unchanged land, so tapping the chosen tab again
    // still puts its chosen picture back.
    for (GHButton* tab : tabs_) {
        if (!tab) continue;
        // With no land chosen every tab shows its chosen picture.
        const bool chosen = land == kNoLand || landOfTab(tab->tag()) == land;
        tab->changeBtnState(chosen ? BUTTON_STATE_PRESSED : BUTTON_STATE_NORMAL);
    }
    // Choosing the same land again changes no figures, so the rest is skipped.
    if (land == land_) return;
    land_ = land;
    showPossibleAwardAndCost();
}

void SkillBookScene::applyLook(GHButton* button, const ButtonState& state) {
    if (!button) return;
    button->changeScaleImage(imageOf(state.look), look::kButtonCaps, kSearchSize);
    button->setIsEnable(state.enabled);
    setButtonBadge(button, state.badge);
}

void SkillBookScene::showPossibleAwardAndCost() {
    // With no land only the text is hidden; the search buttons keep the look they have, and
    // sendNorMsg and sendSuperMsg answer a tap with a request to choose a land.
    if (land_ == kNoLand) {
        obtainable_->setVisible(false);
        return;
    }
    // Until the land's information has come (or when the server leaves the land out), its
    // counts and costs are not known: both searches stay off rather than go out unasked or
    // at another land's price.
    const Search* normal = getInfoByType(land_, kNormalSearch);
    // The batch search is looked up only beside a normal one, so a land without a normal record
    // counts as not known and both buttons go off.
    const Search* batch = normal ? getInfoByType(land_, kBatchSearch) : nullptr;
    // Copies rather than pointers are kept, because the next reply replaces lands_ and would leave
    // a pointer into it dangling. An absent search becomes all zeros.
    normalInfo_ = normal ? *normal : Search{};
    batchInfo_ = batch ? *batch : Search{};
    applyLook(normal_, skill_books::normalButton(normal));
    applyLook(batch_, skill_books::batchButton(batch));
    showBooks();
}

void SkillBookScene::showBooks() {
    obtainable_->setVisible(true);
    // This runs again after every land information reply, so the pictures are rebuilt only when
    // the land has changed.
    if (booksShownFor_ == land_) return;
    booksShownFor_ = land_;
    obtainable_->removeAllChildren();
    const Land* land = landEntry(land_);
    if (!land) return;
    const engine::Size text = obtainable_->contentSize();
    // The books are children of the text, so they start at its right edge and move along when the
    // text does.
    float x = text.width;
    float first = 0;
    for (const char* image : land->books) {
        engine::Sprite* book = engine::Sprite::create(image);
        if (!book) continue;
        // The first picture that loads gives the width used for centring the whole line.
        if (first == 0) first = book->contentSize().width;
        book->setAnchorPoint({0, 0.5f});
        book->setPosition(x, text.height / 2);
        obtainable_->addChild(book);
        x += book->contentSize().width;
    }
    const float w = engine::Director::shared().visibleSize().width;
    // The anchor is at the left, so this is where the line begins. With w at 640, a text of 120
    // and three books of 80, it is (640 - 120 - 240) / 2 = 140, which leaves 140 on the right as
    // well.
    obtainable_->setPositionX(
        static_cast<float>(static_cast<int>((w - text.width - static_cast<float>(land->books.size()) * first) / 2)));
}

void SkillBookScene::player_book_info(Dictionary* reply) {
    if (!reply) return;
    // The whole list is replaced before the redraw, which reads the chosen land from it.
    setBookInfoList(readLands(reply));
    showPossibleAwardAndCost();
}

// --- the buttons --------------------------------------------------------------------------

void SkillBookScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (const int tag = node->tag()) {
        case kNormalButton: sendNorMsg(); break;
        case kBatchButton: sendSuperMsg(); break;
        case kBagButton:
            if (BasicScene* bag = SkillBookPackageScene::create()) pushSenc(bag, true);
            break;
        default:
            // A tag that belongs to no tab gives kNoLand and is dropped, so no tap can take the
            // choice of land away.
            if (const int land = landOfTab(tag); land != kNoLand) setCurWorld(land);
            break;
    }
}

// Static and given both values, so a confirmation can call it later without holding the scene.
void SkillBookScene::send(int land, int kind) {
    // One search at a time: a second tap before the answer sends nothing.
    oneRequest(
        nullptr,
        [land, kind] {
            auto* explore = Dictionary::create();
            // The kinds 226 and 227 fit in one unsigned byte; a kind above 255 would be cut by the
            // cast.
            explore->set("explore_type", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(kind)));
            Module_Mobile::getInstance()->sendExplore_forbidden_book(
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(land)),
                engine::CocoData<Dictionary*>::create(explore));
        },
        kSearchRequest);
}

void SkillBookScene::sendNorMsg() {
    if (land_ == kNoLand) {
        showMessage(language_->getString("QING_XUAN_ZE_JING_DI_LEI_XING"));
        return;
    }
    // The button's enabled state is the one test for both cases, so it must keep following
    // applyLook.
    if (!normal_->isEnabled()) return;  // nothing left, or the land's information not here
    // The land is fixed before the question is asked, so a yes searches the land the price was
    // shown for even if land_ has changed since.
    const int land = land_;
    const std::string question = normalSearchQuestion(normalInfo_, language_->getString("PU_TONG_SOU_SUO"));
    if (question.empty()) {
        send(land, kNormalSearch);
        return;
    }
    // The server's ingots are asked for after the search; no amount is booked for it.
    showSpendMesg(
        question, [land](engine::Object*) { send(land, kNormalSearch); }, nullptr, 0);
}

// Takes the same steps as sendNorMsg with the batch search's button, costs and kind; a change to
// the order of checks belongs in both.
void SkillBookScene::sendSuperMsg() {
    if (land_ == kNoLand) {
        showMessage(language_->getString("QING_XUAN_ZE_JING_DI_LEI_XING"));
        return;
    }
    if (!batch_->isEnabled()) return;  // nothing left, or the land's information not here
    const int land = land_;
    const std::string question = batchSearchQuestion(batchInfo_, language_->getString("PI_LIANG_SOU_SUO"));
    if (question.empty()) {
        send(land, kBatchSearch);
        return;
    }
    showSpendMesg(
        question, [land](engine::Object*) { send(land, kBatchSearch); }, nullptr, 0);
}

// --- the answers --------------------------------------------------------------------------

void SkillBookScene::explore_forbidden_book(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result != kSearchDone) {
        // A code without a text key ends here silently, and no figures are requested again.
        if (const char* key = searchResultText(result)) showMessage(language_->getString(key));
        return;
    }
    // Both requests go out before the rewards are looked at, so ingots and counts are refreshed
    // even when the search brought nothing.
    Module_Mobile::getInstance()->sendGet_player_ingot();
    Module_Mobile::getInstance()->sendPlayer_forbidden_book_info();
    const std::vector<Item> found = readItems(reply, "change_can_juan_info");
    if (found.empty() || !rewards_) return;
    // The rewards already listed are passed in and kept, so the list grows with each search while
    // the screen lives.
    rewards_->setItems(addRewards(rewards_->items(), found));
    rewards_->setVisible(true);
}
