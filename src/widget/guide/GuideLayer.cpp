/*
 * Lays pages out in one horizontal strip inside a scroll view and moves the strip by its content
 * offset, both while a finger drags it and when a page is chosen. A subclass's init runs the base
 * init first, because that sets the page size, and then hands its picture names to addShowList,
 * which asks getSprite for a node per name. A release or a cancelled touch ends in gotoPage, which
 * updates the dots, the current page and the offset together. Pages count from 1, while the index
 * given to getSprite counts from 0.
 */
#include "widget/guide/GuideLayer.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "widget/util/TextFormat.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"
#include "widget/util/WidgetRules.h"

namespace {
constexpr float kDotsY = 30;
const char* const kDotNone = "point_none.png";
const char* const kDotSelected = "point_selected.png";
}  // namespace

bool GuideLayer::init() {
    if (!TouchLayer::init()) return false;
    engine::Size visible = engine::Director::shared().visibleSize();
    pageWidth_ = static_cast<int>(visible.width);
    pageHeight_ = static_cast<int>(visible.height);
    return true;
}

void GuideLayer::addShowList(engine::Array* names) {
    // Holds the array while the virtual setShowList and getSprite run, so the loop can't lose it
    // if one of them drops a reference. A null list counts as zero pages.
    engine::Ref<engine::Array> keep(names);
    int n = names ? static_cast<int>(names->size()) : 0;
    setContentSize({static_cast<float>(pageWidth_), static_cast<float>(pageHeight_)});
    setShowList(names);

    auto* container = engine::Layer::create();
    for (int i = 0; i < n; ++i) {
        if (auto* page = getSprite(engine::textOf(names->at(static_cast<std::size_t>(i))), i))
            container->addChild(page);
    }
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container->setContentSize({static_cast<float>(n * pageWidth_), static_cast<float>(pageHeight_)});

    // A second call takes the previous strip out, so two sets of pages never lie over each other.
    if (scrollView_) scrollView_->removeFromParent();
    scrollView_ = engine::ScrollView::create(
        engine::Size(static_cast<float>(pageWidth_), static_cast<float>(pageHeight_)), container);
    scrollView_->setContentSize(container->contentSize());
    scrollView_->setTouchEnabled(false);  // the layer drags the pages itself
    scrollView_->setDirection(engine::ScrollDirection::Horizontal);
    scrollView_->setPosition(0, 0);
    scrollView_->setContentOffset({0, 0}, false);

    if (showPoints_) {
        // Dots are numbered like page_, from 1, so the first page's dot has the tag kDotTagBase +
        // 1, or 101.
        for (int i = 1; i <= n; ++i) {
            auto* dot = engine::Sprite::create(kDotNone);
            dot->setPosition(static_cast<float>(guideDotX(pageWidth_, n, i)), kDotsY);
            addChild(dot, 3, kDotTagBase + i);
        }
        markDot(page_, true);
    }
    // Order 1 keeps the pages beneath the dots, which were added at order 3.
    addChild(scrollView_, 1);
}

// A page without a dot is passed over, so callers needn't check the range first.
void GuideLayer::markDot(int page, bool selected) {
    if (!showPoints_) return;
    if (auto* dot = childByTag<engine::Sprite>(kDotTagBase + page)) dot->setFile(selected ? kDotSelected : kDotNone);
}

// The flag is set before the delegate is called, so a call back into the guide from showEnd can't
// report the end twice. Without a delegate the flag stays clear, and a later attempt can still
// report once one is set.
void GuideLayer::end() {
    if (ended_ || !guideDelegate_) return;
    ended_ = true;
    engine::Ref<GuideLayer> keep(this);  // the delegate may remove the guide
    guideDelegate_->showEnd(this);
}

// Asking for page 5 while on page 4 of 4 reports the end if swiping may end the guide, then clamps
// back to 4, so the strip settles on the last page either way. The guide holds itself throughout
// because the delegate may drop it in end(), and members are still used afterwards.
void GuideLayer::gotoPage(int p) {
    engine::Ref<GuideLayer> keep(this);
    int n = pageCount();
    markDot(page_, false);
    if (page_ == n && p > page_ && isSwippeEnd_) end();
    // The upper bound is at least 1 because std::clamp needs ordered bounds; an empty guide
    // therefore stays on page 1.
    page_ = std::clamp(p, 1, std::max(1, n));
    // The strip moves left as pages go up: with pages 480 wide, page 3 sits at offset -960.
    if (scrollView_) scrollView_->setContentOffset({static_cast<float>(pageWidth_ * (1 - page_)), 0}, true);
    markDot(page_, true);
}

void GuideLayer::adjustScrollView(float dx) { gotoPage(guidePageAfterDrag(page_, dx)); }

bool GuideLayer::onTouchBegan(engine::Touch& touch) {
    touchStart_ = touch.location();
    if (!boundingBox().contains(touch.location())) return false;
    startOffset_ = scrollView_ ? scrollView_->contentOffset() : engine::Vec2();
    return true;
}

// The offset is worked out from where the drag began, not from the last move, so rounding can't
// add up. The cast drops the fraction towards zero: 12.7 moves the strip by 12, and -12.7 by -12.
void GuideLayer::onTouchMoved(engine::Touch& touch) {
    if (!scrollView_) return;
    float dx = static_cast<float>(static_cast<int>(touch.location().x - touchStart_.x));
    scrollView_->setContentOffset({startOffset_.x + dx, startOffset_.y}, false);
}

void GuideLayer::onTouchEnded(engine::Touch& touch) { adjustScrollView(touch.location().x - touchStart_.x); }

// A cancelled drag returns to the page it started on.
void GuideLayer::onTouchCancelled(engine::Touch&) { gotoPage(page_); }

// ---- the two guides -------------------------------------------------------------------

bool UserGuide::init() {
    if (!GuideLayer::init()) return false;
    auto* names = engine::Array::create();
    for (int i = 1; i <= 4; ++i) names->add(engine::box(GameStringFormat("%sguide_%d.jpg", "", i)));
    addShowList(names);
    return true;
}

// One scale for both directions fits the picture to the window's width and keeps its proportions.
// The centre lies half a page into its slot: with pages 480 wide, index 1 is placed at 720.
engine::Node* UserGuide::getSprite(const std::string& name, int index) {
    auto* sprite = engine::Sprite::create(name);
    float width = std::max(1.0f, sprite->contentSize().width);
    sprite->setScale(engine::Director::shared().winSize().width / width);
    sprite->setPosition(pageWidth() * (index + 0.5f), static_cast<float>(pageHeight() / 2));
    return sprite;
}

bool BoundGuide::init() {
    if (!GuideLayer::init()) return false;
    setTouchPriority(touch_priority::kGuideBack);
    auto* names = engine::Array::create();
    for (const char* name : {"guide_register_1.jpg", "guide_register_2.jpg", "guide_register_3.jpg"}) {
        names->add(engine::box(name));
    }
    addShowList(names);
    // A drag past the third page now just settles back on it, leaving back() as the way to end().
    setIsSwippeEnd(false);
    return true;
}

// The picture is stretched separately in each direction to fill the page. It sits in an unscaled
// holder so that the button, added beside it, keeps its own size and position.
engine::Node* BoundGuide::getSprite(const std::string& name, int index) {
    engine::Size page(static_cast<float>(pageWidth()), static_cast<float>(pageHeight()));
    auto* holder = engine::Node::create();
    holder->setContentSize(page);
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(page.width * (index + 0.5f), static_cast<float>(pageHeight() / 2));
    auto* sprite = engine::Sprite::create(name);
    engine::Size own = sprite->contentSize();
    sprite->setScaleX(page.width / std::max(1.0f, own.width));
    sprite->setScaleY(page.height / std::max(1.0f, own.height));
    sprite->setPosition(page.width / 2, page.height / 2);
    holder->addChild(sprite);
    // Index 2 is the last of the three names listed in init; a change to that list's length has to
    // be matched here.
    if (index == 2) {
        auto* back = createButn("", "guide_btn_back.png", kBackTag, {static_cast<float>(pageWidth() / 2), 182}, this,
                                &BoundGuide::back, {268, 98}, 45);
        holder->addChild(back, 1);
    }
    return holder;
}

void BoundGuide::back(engine::Object*) { end(); }
