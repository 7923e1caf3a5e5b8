/*
 * Lays the group pages side by side in a scroll view and moves it by whole pages. An arrow or a
 * long enough drag ends in gotoPage, which limits the page number, scrolls there and gives the
 * delegate the group's number. getPage and gotoPage count pages from 1, while getSprite, getGroup
 * and showGrop count from 0, so a change to either side must keep the conversions. The scroll
 * view's own touch handling is off; the drag is measured from onTouchBegan to onTouchEnded.
 */
#include "activity/contests/cross/ranking/SMJJRankingTop.h"

#include <cmath>

#include "activity/contests/cross/ranking/RankingRules.h"
#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"
#include "widget/util/WidgetRules.h"

namespace {
constexpr engine::Color3 kGroupColour{247, 200, 107};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Size kArrowSize{46, 106};
constexpr float kTapDistance = 21;  // a shorter move keeps the page

std::string text(std::string_view key) {
    // The view is copied into a string because c_str() needs a terminating zero, which a
    // string_view does not promise. An empty key skips the lookup.
    return key.empty() ? std::string() : LanguageManage::getInstance()->getString(std::string(key).c_str());
}
}  // namespace

// ---- a page -------------------------------------------------------------------------

bool SMJJRankingTopCell::init() {
    if (!BasicNode::init()) return false;
    setContentSize(SMJJRankingTop::kPageSize);
    return true;
}

std::string SMJJRankingTopCell::getGroup(int group) const { return text(ranking::groupKey(group)); }

void SMJJRankingTopCell::addData(engine::Dictionary* reply) {
    // Clears the labels of an earlier call, so filling a page again replaces them; both label
    // fields are then set anew.
    removeAllChildren();
    const std::string own = reply ? getGroup(reply->u8("self_group")) : std::string();
    // Starts as the player's own group; getSprite then overwrites it with the page's group, while
    // the ranking line below keeps the own one.
    groupText_ = getText(own, kGroupColour, 36);
    groupText_->setAnchorPoint({0, 0.5f});
    groupText_->setPosition(7, 100);
    addChild(groupText_);

    LanguageManage* language = LanguageManage::getInstance();
    const ranking::RankingWords words{language->getString("WO_DE_PAI_MING"), own, language->getString("JI_FEN")};
    myRanking_ = getText(ranking::myRankingLine(words, reply ? reply->u16("st_super_sport_rank") : 0,
                                                reply ? reply->u16("self_score") : 0),
                         kWhite, 36);
    myRanking_->setAnchorPoint({0, 0.5f});
    myRanking_->setPosition(7, 62);
    addChild(myRanking_);
}

// ---- the pager ----------------------------------------------------------------------

bool SMJJRankingTop::init() {
    // Set ahead of the base init so that the value already holds while that runs.
    showPoints_ = false;
    if (!GuideLayer::init()) return false;
    // Asked before the list and the buttons, which still get the touch.
    setTouchPriority(0);
    setSwallowsTouches(false);
    setContentSize(kPageSize);
    addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), 720, kPageSize.height), -1);
    auto arrow = [this](const char* picture, int tag, float x) {
        if (engine::ControlButton* b = createButn("", picture, tag, {x, kPageSize.height / 2},
                                                  ButtonHandler(this, &SMJJRankingTop::action), kArrowSize, 45))
            addChild(b, kArrowZ);
    };
    // 45 and 675 are equally far from the middle of the 720 wide strip, on either side of the page
    // window from 68 to 652.
    arrow("arrow_YYZZ_left.png", ranking::kLeftArrow, 45);
    arrow("arrow_YYZZ_right.png", ranking::kRightArrow, 675);
    return true;
}

void SMJJRankingTop::addShowList(engine::Array* replies) {
    // Keeps the array alive through the call, even if setShowList lets go of the last other
    // reference to it.
    engine::Ref<engine::Array> keep(replies);
    const int n = replies ? static_cast<int>(replies->size()) : 0;
    // Has to precede the loop, since getSprite takes its data from this list.
    setShowList(replies);
    auto* container = engine::Layer::create();
    for (int i = 0; i < n; ++i) {
        if (engine::Node* page = getSprite("", i)) container->addChild(page);
    }
    container->setAnchorPoint({0, 0});
    container->setContentSize({static_cast<float>(n) * kPageSize.width, kPageSize.height});
    // A repeated call swaps the view instead of stacking a second one on top.
    if (engine::ScrollView* old = getScrollView()) old->removeFromParent();
    auto* view = engine::ScrollView::create(kPageSize, container);
    view->setContentSize(container->contentSize());
    view->setTouchEnabled(false);  // the layer drags the pages itself
    view->setDirection(engine::ScrollDirection::Horizontal);
    view->setClippingToBounds(true);
    view->setPosition(kPagesX, 0);
    // Keeps the current page across a rebuild, without animation. Page 3 gives 584 * (1 - 3) =
    // -1168, which moves the third page to the window's left edge.
    view->setContentOffset({kPageSize.width * static_cast<float>(1 - getPage()), 0}, false);
    setScrollView(view);
    addChild(view, 1);
}

engine::Node* SMJJRankingTop::getSprite(const std::string&, int index) {
    engine::Array* list = getShowList();
    auto* page = SMJJRankingTopCell::create();
    if (!page) return nullptr;
    page->addData(list ? list->atAs<engine::Dictionary>(static_cast<std::size_t>(index)) : nullptr);
    page->getgroupText()->setString(getGroup(index));
    page->setPosition(static_cast<float>(index) * kPageSize.width, 0);
    return page;
}

void SMJJRankingTop::gotoPage(int page) {
    // The delegate's callbacks may release this pager; the reference keeps it alive until the
    // method returns.
    engine::Ref<SMJJRankingTop> keep(this);
    const int n = pageCount();
    // Tested before setPage, while getPage still gives the old page: it applies only when the last
    // page is showing and a higher one is asked for.
    if (getPage() == n && page > getPage() && getIsSwippeEnd() && getGuideDelegate()) getGuideDelegate()->showEnd(this);
    setPage(ranking::clampPage(page));
    if (engine::ScrollView* view = getScrollView())
        view->setContentOffset({kPageSize.width * static_cast<float>(1 - getPage()), 0}, true);
    // Told even when the limit leaves the page unchanged, so a turn past the end asks for the same
    // group again.
    if (GuideLayerDelegate* delegate = getGuideDelegate()) {
        engine::Ref<engine::Object> group(
            engine::CocoData<unsigned char>::create(static_cast<unsigned char>(showGrop(getPage() - 1))));
        delegate->showPage(group);
    }
}

bool SMJJRankingTop::onTouchBegan(engine::Touch& touch) {
    // Stored before the base decides on the touch, as onTouchEnded measures the drag from here.
    touchStartX_ = touch.location().x;
    return GuideLayer::onTouchBegan(touch);
}

void SMJJRankingTop::onTouchEnded(engine::Touch& touch) {
    const float dx = touch.location().x - touchStartX_;
    if (std::fabs(dx) < kTapDistance) {
        if (engine::ScrollView* view = getScrollView())
            view->setContentOffset({kPageSize.width * static_cast<float>(1 - getPage()), 0}, true);
        return;
    }
    // dx keeps its sign, which tells the direction of the drag.
    gotoPage(guidePageAfterDrag(getPage(), dx));
}

void SMJJRankingTop::action(engine::Object* sender) {
    // Gives null for a null sender as well as for one that is not a node; the tag is what tells
    // the arrows apart.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !getScrollView()) return;
    gotoPage(ranking::pageAfterArrow(getPage(), node->tag()));
}

std::string SMJJRankingTop::getGroup(int index) const {
    if (index < 0 || index >= ranking::kPages) return {};
    return text(ranking::groupKey(ranking::kFirstGroup + index));
}

int SMJJRankingTop::showGrop(int p) const {
    // Here p counts from 0: page 1 passes 0 and gets group 31, page 8 passes 7 and gets 38. Values
    // outside the range fall back to the first group.
    return p >= 1 && p <= ranking::kPages - 1 ? ranking::kFirstGroup + p : ranking::kFirstGroup;
}
