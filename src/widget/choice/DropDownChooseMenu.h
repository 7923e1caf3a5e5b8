#pragma once
// Drop-down lists: `DropDownChooseMenu` (a head showing the choice, a drop button and a list
// of 76-point rows that opens below the head), `DropDownTopButn` (the head alone) and
// `DropDownMenu` (the list alone).

#include <string>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicCCLayer.h"

/// The rows of an open list and its highlight, shared by the two list widgets.
class DropDownRows {
public:
    static constexpr int kHighlightTag = 199;
    static constexpr int kRowLabelTag = 200;

    /// Builds the list node and its background of `width` × `listHeight`.
    void build(int width, int listHeight);
    /// One row: a separator and the centred text, tagged `index`.
    static engine::Node* getItem(const std::string& text, int index, int width);
    void setItems(const std::vector<std::string>& items);
    /// Moves the highlight to row `i`; false when `i` is the current choice already.
    bool highlight(int i);
    /// The row under a touch, or -1.
    int rowAt(const engine::Touch& touch) const;
    bool contains(const engine::Touch& touch) const;

    const std::vector<std::string>& items() const { return items_; }
    std::string textOf(int row) const;
    int selected = 0;
    int width = 0;
    engine::Ref<engine::NineSliceSprite> background;
    engine::Node* listNode = nullptr;  // child of the background

private:
    std::vector<std::string> items_;
};

class DropDownChooseMenu : public engine::Make<DropDownChooseMenu, BasicCCLayer> {
public:
    enum Report { kClosed = 0, kOpened = 1 };
    static constexpr int kDropButtonTag = 1;

    bool init() { return BasicCCLayer::init(); }
    ~DropDownChooseMenu() override;

    using BasicCCLayer::initView;
    void initView(int width, int listHeight);
    /// The rows, top first; the head shows the chosen one.
    void setList(const std::vector<std::string>& items);
    engine::Node* getItem(const std::string& text, int index, int width) {
        return DropDownRows::getItem(text, index, width);
    }
    engine::Node* getItemByIndex(int i) const;
    void showSelectCell(int i);
    int getTouchItemIndx(const engine::Touch& touch) const { return rows_.rowAt(touch); }
    void tryShowTouchItem(const engine::Touch& touch);
    bool isInTouchItem(const engine::Touch& touch) const { return rows_.contains(touch); }
    /// The drop button's handler: opens or closes the list.
    void action(engine::Object* sender);
    void hideTable();
    bool isOpen() const;

    virtual engine::NineSliceSprite* gettableBg() const { return rows_.background; }
    virtual void settableBg(engine::NineSliceSprite* bg) { rows_.background = bg; }
    virtual int getselectid() const { return rows_.selected; }
    virtual void setselectid(int id) { rows_.selected = id; }

    engine::Label* headLabel() const { return head_; }
    engine::ControlButton* dropButton() const { return dropButton_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    void report(int what);
    DropDownRows rows_;
    engine::Label* head_ = nullptr;  // child
    engine::ControlButton* dropButton_ = nullptr;  // child
};

class DropDownTopButn : public engine::Make<DropDownTopButn, BasicCCLayer> {
public:
    bool init() { return BasicCCLayer::init(); }
    using BasicCCLayer::initView;
    void initView(int width);
    /// The drop button's handler: reports (0, 0, the head).
    void action(engine::Object* sender);

    virtual engine::Label* gettitel() const { return titel_; }
    virtual void settitel(engine::Label* l) { titel_ = l; }
    virtual engine::ControlButton* getbutn() const { return butn_; }
    virtual void setbutn(engine::ControlButton* b) { butn_ = b; }

private:
    engine::Label* titel_ = nullptr;  // child
    engine::ControlButton* butn_ = nullptr;  // child
};

/// The list of a drop-down without its head: choosing a row only changes the choice, and
/// a release inside the list removes the whole layer before reporting (tag, 0, null).
class DropDownMenu : public engine::Make<DropDownMenu, BasicCCLayer> {
public:
    bool init() { return BasicCCLayer::init(); }
    using BasicCCLayer::initView;
    void initView(int width, int listHeight);
    void setList(const std::vector<std::string>& items);
    int getselectid() const { return rows_.selected; }
    void hideTable();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    void follow(const engine::Touch& touch);
    DropDownRows rows_;
};
