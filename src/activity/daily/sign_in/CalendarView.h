#pragma once
// A month calendar: the month's title between two arrows, the weekdays from Monday and six
// weeks of days, the signed ones standing out.

#include <vector>

#include "activity/daily/sign_in/SignInRules.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/button/GHButton.h"

class CalendarView : public engine::Make<CalendarView, engine::Node>, public OnClickListener {
public:
    enum Tag { kPrevious = 1000, kNext = 1001 };
    static constexpr int kCells = 42;

    bool init(engine::Size size, int unused = 0);
    void onClick(engine::Object* sender) override;

    int getContentHeight() const { return contentHeight_; }
    void setContentHeight(int h) { contentHeight_ = h; }
    std::int64_t getStart() const { return start_; }
    void setStart(std::int64_t t) { start_ = t; }
    std::int64_t getEnd() const { return end_; }
    void setEnd(std::int64_t t) { end_ = t; }

    /// Shows the month of `t`.
    void setCurDate(std::int64_t t);
    void next();
    void previous();
    /// Replaces the signed days ("timestamp" of each entry) and redraws the month.
    void setSignedList(std::vector<std::int64_t> signedTimes);
    bool isSign(std::int64_t t) const { return sign_in::isSign(signed_, t); }

    sign_in::Month shownMonth() const { return month_; }

private:
    void initView(engine::Size size);
    void showMonth();

    sign_in::Month month_;
    std::vector<std::int64_t> signed_;
    int contentHeight_ = 0;
    std::int64_t start_ = 0, end_ = 0;
    float gridTop_ = 0, cellHeight_ = 0;
    engine::Label* title_ = nullptr;  // child
    GHButton* previous_ = nullptr;  // child
    GHButton* next_ = nullptr;  // child
    engine::Sprite* cells_[kCells] = {};  // children
    engine::Label* days_[kCells] = {};  // children of the cells
};
