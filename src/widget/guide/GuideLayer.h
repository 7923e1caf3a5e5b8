#pragma once
// Pages side by side that the finger drags; a release turns to the next or previous page or
// snaps back, with a row of page dots. Going past the last page ends the guide, once.

#include "engine/controls/ScrollView.h"
#include "engine/core/Value.h"
#include "widget/popup/TouchLayer.h"

class GuideLayerDelegate {
public:
    virtual ~GuideLayerDelegate() = default;
    /// The guide was swiped past its last page or closed by its own button.
    virtual void showEnd(engine::Node* guide) = 0;
    /// A page changed (paged lists call it); nothing by default.
    virtual void showPage(engine::Object* object) {}
};

class GuideLayer : public engine::Make<GuideLayer, TouchLayer> {
public:
    static constexpr int kDotTagBase = 100;

    bool init();

    virtual GuideLayerDelegate* getGuideDelegate() const { return guideDelegate_; }
    virtual void setGuideDelegate(GuideLayerDelegate* d) { guideDelegate_ = d; }
    virtual engine::ScrollView* getScrollView() const { return scrollView_; }
    virtual void setScrollView(engine::ScrollView* v) { scrollView_ = v; }
    virtual engine::Array* getShowList() const { return showList_; }
    virtual void setShowList(engine::Array* list) { showList_ = list; }
    virtual int getPage() const { return page_; }
    virtual void setPage(int page) { page_ = page; }
    virtual bool getIsSwippeEnd() const { return isSwippeEnd_; }
    virtual void setIsSwippeEnd(bool on) { isSwippeEnd_ = on; }
    /// Builds one page per element (picture names as text boxes) through `getSprite`.
    virtual void addShowList(engine::Array* names);
    /// The page for an element; the base has none.
    virtual engine::Node* getSprite(const std::string& name, int index) { return nullptr; }
    /// Turns to page `page` (animated), ending the guide when asked past the last page.
    virtual void gotoPage(int page);
    /// The page decision at the end of a drag of `dx` points.
    void adjustScrollView(float dx);
    /// Has no effect.
    void setPlist(const char*) {}

    int pageCount() const { return showList_ ? static_cast<int>(showList_->size()) : 0; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    /// Tells the delegate that the guide is over, at most once.
    void end();
    bool showPoints_ = true;

private:
    void markDot(int page, bool selected);

    GuideLayerDelegate* guideDelegate_ = nullptr;  // not owned
    engine::ScrollView* scrollView_ = nullptr;  // child
    engine::Ref<engine::Array> showList_;
    int page_ = 1;
    bool isSwippeEnd_ = true;
    bool ended_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 startOffset_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
};

/// The four-page first-run guide.
class UserGuide : public engine::Make<UserGuide, GuideLayer> {
public:
    bool init();
    engine::Node* getSprite(const std::string& name, int index) override;
};

/// The three-page explanation of the account binding; only the button on its last page
/// ends it.
class BoundGuide : public engine::Make<BoundGuide, GuideLayer> {
public:
    static constexpr int kBackTag = 0;
    bool init();
    engine::Node* getSprite(const std::string& name, int index) override;
    void back(engine::Object* sender);
};
