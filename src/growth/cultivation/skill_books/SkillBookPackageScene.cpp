/*
 * Shows the two bags with one layout and one way of filling it. initView builds the bar and the
 * list, loadSceneData sends the request, and the observed reply goes through get_package_item_list
 * to showPackage. The slice bag reuses all of this and changes only its title, its request and
 * reply, the list field and the row type, and it drops the button that leads on.
 */
#include "growth/cultivation/skill_books/SkillBookPackageScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kCountColour{233, 208, 132};
}  // namespace

bool SkillBookPackageScene::init() { return HasBottomBaeScene::init(); }

std::string SkillBookPackageScene::getTitel() { return language_->getString("JI_NENG_SHU_BEI_BAO"); }

void SkillBookPackageScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    const float bodyHeight = visible.height - NavigationScene::kBarHeight - kBottomBarHeight;

    // Without a bottom bar count_ and link_ stay null, which is why their users test them first.
    if (BottomBarLayer* bar = bottomBar()) {
        bar->isHowIncon(false);
        const float y = bar->contentSize().height / 2;
        count_ = engine::Label::create("0", "Arial", 38);
        count_->setColor(kCountColour);
        count_->setPosition(bar->contentSize().width / 2, y);
        bar->addChild(count_, 2, kCountTag);
        link_ = GHButton::create("text_cjbg.png");
        if (link_) {
            link_->setTag(kSliceBagTag);
            link_->setEnableScale(true);
            link_->setTarget(this);
            // Placed by its centre so that the right edge stays 10 from the screen's: 120 wide on
            // a 720 screen gives x = 650.
            link_->setPosition(w - link_->contentSize().width / 2 - 10, y);
            bar->addChild(link_, 2);
        }
    }

    auto* body = engine::Node::create();
    body->setContentSize({w, bodyHeight});
    body->setAnchorPoint({0.5f, 1});
    // Hung by its top edge under the navigation bar; with bodyHeight its lower edge meets the top
    // of the bottom bar.
    body->setPosition(w / 2, visible.height - NavigationScene::kBarHeight);
    addChild(body, 2);
    list_ = SkillPackageSceneListLayer::create(engine::Size{w, bodyHeight});
    if (list_) {
        list_->setPackageType(PACKAGE_TYPE_SKILL_BOOK);
        list_->setAnchorPoint({0.5f, 1});
        list_->setPosition(w / 2, bodyHeight);
        body->addChild(list_);
    }
}

void SkillBookPackageScene::addAllNotification() {
    // Only the bag's own reply: this screen shows no ingots.
    engine::observe(this, "player_skill_book_pack", &SkillBookPackageScene::get_package_item_list);
}

void SkillBookPackageScene::loadSceneData() { Module_Mobile::getInstance()->sendPlayer_skill_book_pack(); }

void SkillBookPackageScene::onClick(engine::Object*) {
    if (BasicScene* slices = BookSlicePackageScene::create()) pushSenc(slices, true);
}

void SkillBookPackageScene::setPackNum() {
    if (count_) count_->setString(skill_books::packNumText(cur_, max_));
}

void SkillBookPackageScene::get_package_item_list(Dictionary* reply) { showPackage(reply, "pack_skill_book_info"); }

void SkillBookPackageScene::showPackage(Dictionary* reply, const char* listField) {
    // Without a list nothing is shown, not even the count.
    if (!reply || !list_) return;
    setMaxPackageNum(reply->u16("max_pack_num"));
    setCurPackageNum(reply->u16("cur_pack_num"));
    setPackNum();
    // The names come from the item template the skill book screen keeps; a bag opened before
    // it arrived shows "未知" until the next entry.
    list_->setItemTemplate(storedTemplate(skill_books::kItemTemplate));
    // Comes after setItemTemplate because setItems reloads the table, and the rows look up their
    // names and colours in the template as they are filled.
    list_->setItems(skill_books::readItems(reply, listField));
}

// --- the book slice bag -------------------------------------------------------------------

std::string BookSlicePackageScene::getTitel() { return language_->getString("CAN_JUAN_BEI_BAO"); }

void BookSlicePackageScene::initView() {
    SkillBookPackageScene::initView();
    // No way on from here: a slice bag does not open another.
    if (GHButton* link = getDownLeftLink()) {
        link->removeFromParent();
        // link_ is a plain pointer and removal may destroy the button, so it is cleared here to
        // keep getDownLeftLink from returning a dead one.
        setDownLeftLink(nullptr);
    }
    // Has to follow the base initView, which creates the list and marks it as the skill book bag.
    if (list()) list()->setPackageType(PACKAGE_TYPE_BOOK_SLICE);
}

void BookSlicePackageScene::addAllNotification() {
    // The base version is not called: its observer would lead to the virtual get_package_item_list
    // as well, and the override would search a skill book reply for the slice list.
    engine::observe(this, "player_can_juan_pack", &BookSlicePackageScene::get_package_item_list);
}

void BookSlicePackageScene::loadSceneData() { Module_Mobile::getInstance()->sendPlayer_can_juan_pack(); }

void BookSlicePackageScene::get_package_item_list(Dictionary* reply) { showPackage(reply, "pack_can_juan_info"); }
