/*
 * Draws one month as 42 day cells under a title and two paging arrows, and marks the cells whose
 * dates are signed. initView lays out the fixed parts and then calls setCurDate, whose pass
 * through showMonth creates the cells. Paging and a new signed list change month_ or signed_ and
 * run showMonth again, which reuses those cells.
 */
#include "activity/daily/sign_in/CalendarView.h"

#include "engine/core/Clock.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kTitle{255, 127, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr const char* kSignedLook = "unsigned_bg.png";  // a signed day stands out on this one
constexpr const char* kPlainLook = "signed_bg.png";
constexpr float kArrowScale = 1.3f;
}  // namespace

bool CalendarView::init(engine::Size size, int) {
    if (!engine::Node::init()) return false;
    initView(size);
    return true;
}

// The steps depend on one another: the placeholder title gives the height that places the weekday
// tiles, the tiles give gridTop_, and showMonth needs gridTop_, title_ and both arrows to exist.
void CalendarView::initView(engine::Size size) {
    setContentSize(size);
    const float w = size.width;
    title_ = getText("xd年x月", kTitle, 36);
    title_->setAnchorPoint({0.5f, 1});
    title_->setPosition(w / 2, size.height);
    addChild(title_, 1);
    previous_ = GHButton::create("arrow_nor.png", "arrow_sel.png", "arrow_dis.png");
    next_ = GHButton::create("arrow_nor.png", "arrow_sel.png", "arrow_dis.png");
    for (GHButton* arrow : {previous_, next_}) {
        arrow->setScale(kArrowScale);
        arrow->setEnableScale(true);
        arrow->setTarget(this);
        addChild(arrow, 1);
    }
    previous_->setTag(kPrevious);
    // Both arrows load the same images, so this one is mirrored to point the other way.
    previous_->setFlipX(true);
    next_->setTag(kNext);

    const float titleMiddle = size.height - title_->contentSize().height / 2;
    const float arrowHeight = previous_->contentSize().height * kArrowScale;
    float tileY = 0;
    float tileHeight = 0;
    for (int i = 0; i < 7; ++i) {
        auto* tile = engine::Sprite::create("sign_week_bg.png");
        const engine::Size ts = tile->contentSize();
        tileHeight = ts.height;
        tileY = static_cast<float>(static_cast<int>(titleMiddle - arrowHeight / 2 - ts.height / 2 - 20));
        tile->setAnchorPoint({0, 0.5f});
        // Seven tiles have six gaps of 6 between them, 36 in all, so half the row is 3.5 tiles
        // plus 18, which centres it. The casts drop fractions to give whole coordinates.
        tile->setPosition(
            static_cast<float>(static_cast<int>(w / 2 - ts.width * 3.5f - 18 + static_cast<float>(i) * (ts.width + 6))),
            tileY);
        engine::Label* day = getText(sign_in::weekString(i), kWhite, 21);
        day->setPosition(ts.width / 2, ts.height / 2);
        tile->addChild(day);
        addChild(tile);
    }
    gridTop_ = static_cast<float>(static_cast<int>(tileY - tileHeight / 2));
    setCurDate(engine::Clock::shared().wallSeconds());
    // Must follow setCurDate, because cellHeight_ stays 0 until the first cell is made. The 40 is
    // the 10 above the grid plus the five gaps of 6 between its six rows.
    contentHeight_ = static_cast<int>(std::abs(gridTop_ - cellHeight_ * 6 - 40 - size.height));
}

void CalendarView::setCurDate(std::int64_t t) {
    month_ = sign_in::monthOf(t);
    showMonth();
}

void CalendarView::next() {
    month_ = sign_in::page(month_, 1);
    showMonth();
}

void CalendarView::previous() {
    month_ = sign_in::page(month_, -1);
    showMonth();
}

void CalendarView::setSignedList(std::vector<std::int64_t> signedTimes) {
    signed_ = std::move(signedTimes);
    showMonth();
}

void CalendarView::showMonth() {
    const float w = contentSize().width;
    const std::int64_t now = engine::Clock::shared().wallSeconds();
    const std::array<sign_in::Day, 42> grid = sign_in::monthGrid(month_);
    for (int i = 0; i < kCells; ++i) {
        // A cell carries its own year and month, so a neighbour month's day can be marked too.
        // With a signed time at local midnight and now at 15:00, that day's moment lies 54000
        // seconds later, within the 86399 allowed.
        const bool marked = isSign(sign_in::cellMoment(grid[static_cast<std::size_t>(i)], now));
        // Position and size do not depend on the month, so a cell is built on the first pass only.
        if (!cells_[i]) {
            cells_[i] = engine::Sprite::create(kSignedLook);
            if (cellHeight_ == 0) cellHeight_ = cells_[i]->contentSize().height;
            const float cw = cells_[i]->contentSize().width;
            const int row = i / 7, column = i % 7;
            cells_[i]->setAnchorPoint({0, 0.5f});
            cells_[i]->setPosition(
                static_cast<float>(static_cast<int>(w / 2 - cw * 3.5f - 18 + static_cast<float>(column) * (cw + 6))),
                static_cast<float>(
                    static_cast<int>(gridTop_ - cellHeight_ / 2 - 10 - static_cast<float>(row) * (cellHeight_ + 6))));
            addChild(cells_[i]);
            days_[i] = getText("", kWhite, 30);
            days_[i]->setPosition(cw / 2, cellHeight_ / 2);
            cells_[i]->addChild(days_[i], 1);
        }
        setNodeImage(cells_[i], marked ? kSignedLook : kPlainLook);
        days_[i]->setString(std::to_string(grid[static_cast<std::size_t>(i)].day));
    }
    title_->setString(
        text::format(LanguageManage::getInstance()->getString("NIAN_YUE_BI_LI"), month_.year, month_.month0 + 1));
    // The title's width changes with its text, so every redraw places the arrows again, 5 away
    // from its edges.
    const float middle = title_->position().y - title_->contentSize().height / 2;
    const float half = previous_->contentSize().width * 1.3f / 2;
    previous_->setPosition(title_->position().x - title_->contentSize().width / 2 - 5 - half, middle);
    next_->setPosition(title_->position().x + title_->contentSize().width / 2 + 5 + half, middle);
}

void CalendarView::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->tag() == kPrevious) previous();
    if (node->tag() == kNext) next();
}
