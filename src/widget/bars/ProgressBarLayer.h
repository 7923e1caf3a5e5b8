#pragma once
// A 680 × 54 progress bar: a stretchable track, a bar that grows from the left, a caption.

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicNode.h"

class ProgressBarLayer : public engine::Make<ProgressBarLayer, BasicNode> {
public:
    bool init();

    /// Fills the bar to `value` of `max` (at least its rounded ends show; an unset maximum
    /// shows the empty bar).
    void upProgressBar(float max, float value);
    void setbgImage(const char* file);
    void setProgressBarImage(const char* file);
    /// Does nothing: the bar is built by `init`.
    void initView() {}

    virtual engine::NineSliceSprite* getbg() const { return bg_; }
    virtual void setbg(engine::NineSliceSprite* bg) { bg_ = bg; }
    virtual engine::NineSliceSprite* getprogressBar() const { return progressBar_; }
    virtual void setprogressBar(engine::NineSliceSprite* bar) { progressBar_ = bar; }
    virtual engine::Label* gettext() const { return text_; }
    virtual void settext(engine::Label* text) { text_ = text; }

private:
    engine::NineSliceSprite* bg_ = nullptr;  // child
    engine::NineSliceSprite* progressBar_ = nullptr;  // child
    engine::Label* text_ = nullptr;  // child
};

/// A screen-wide dark strip 96 high holding one progress bar.
class PetProgressBarView : public engine::Make<PetProgressBarView, BasicNode> {
public:
    bool init();
    virtual ProgressBarLayer* getprogress() const { return progress_; }
    virtual void setprogress(ProgressBarLayer* p) { progress_ = p; }

private:
    ProgressBarLayer* progress_ = nullptr;  // child
};

/// A half-transparent black strip with one centred orange line of text, at (0, 90).
class OnTextBlackBase : public engine::Make<OnTextBlackBase, BasicNode> {
public:
    bool init() { return BasicNode::init(); }
    void initView(engine::Size size);
    void setTextString(const std::string& text);
    void setHorizontalAlignment(engine::TextAlign align);
    virtual engine::Label* gettext() const { return text_; }
    virtual void settext(engine::Label* text) { text_ = text; }

private:
    engine::Label* text_ = nullptr;  // child, made by initView
};
