#pragma once
// The dice panel both dice games share. The base (`SmilesOfFortuneTop`): a title line, six
// dice whose changed faces slide down and fade in one after another, "今日还可投掷 n 次", four
// text lines and the throw button. The fortune panel (`HallSmilesOfFortuneTop`) adds the
// collect, batch, free-reroll and paid-reroll buttons, the free rerolls' badge and a result
// area showing one throw or a one-key run's list with its totals. The panels keep no rules:
// the owner says what to show and which buttons stand in the row.

#include <array>
#include <string>
#include <vector>

#include "activity/daily/fortune_dice/DiceRules.h"
#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicCCLayer.h"

class SmilesOfFortuneTop : public engine::Make<SmilesOfFortuneTop, BasicCCLayer> {
public:
    static constexpr float kHeight = 652;
    static constexpr float kDieSize = 94;
    static constexpr float kDieDelay = 0.08f;
    static constexpr float kDieSlide = 0.16f;
    static constexpr int kThrowTag = 0;

    bool init();

    engine::Label* gettypeText() const { return typeText_; }
    engine::Node* getthrowTimesBox() const { return throwTimesBox_; }
    engine::Node* getbottomBox() const { return bottomBox_; }
    engine::Node* geticonlistBox() const { return iconlistBox_; }
    engine::Node* getresultBox() const { return resultBox_; }
    engine::ControlButton* getthrowButn() const { return throwButn_; }
    /// The die sprite at each place (null where a face has no picture).
    const std::array<engine::Ref<engine::Sprite>, 6>& geticonList() const { return iconList_; }
    const dice::Faces& shownFaces() const { return faces_; }

    void upTitel(const std::string& text);
    /// The throws left; the throw button shows while they are above 0.
    void upTadyThrowTimes(int n);
    /// Six faces change the dice that differ, the k-th changed one k × 0.08 s after the first;
    /// any other number of faces changes nothing.
    void upShowList(const std::vector<int>& faces);
    /// Up to four texts in the text lines, in order.
    void upTextList(const std::vector<std::string>& texts);
    void upTextListColor(engine::Color3 colour);

    /// The picture of a die face; none for a face outside 1 to 6.
    static const char* dieImage(int face);
    /// A button of the panel was pressed: the owner hears its tag.
    void butnAction(engine::Object* sender);

protected:
    virtual void creatButn(int y);
    virtual void initTextList(int y);
    void creatAction(engine::Node* node, engine::Vec2 to, bool fadeOut, float delay);

    engine::Label* typeText_ = nullptr;  // child
    engine::Node* iconlistBox_ = nullptr;  // child
    engine::Node* resultBox_ = nullptr;  // child
    engine::Node* bottomBox_ = nullptr;  // child
    engine::Node* throwTimesBox_ = nullptr;  // child of the button row
    engine::Ref<engine::ControlButton> throwButn_;
    std::vector<engine::Ref<engine::Label>> textList_;

private:
    std::array<engine::Ref<engine::Sprite>, 6> iconList_;
    dice::Faces faces_{4, 6, 5, 3, 1, 2};
    std::array<engine::Vec2, 6> homes_{};
};

class HallSmilesOfFortuneTop : public engine::Make<HallSmilesOfFortuneTop, SmilesOfFortuneTop> {
public:
    enum Button : int { kCollect = 0, kThrow = 1, kBatch = 2, kFree = 3, kPaid = 4 };
    static constexpr float kButtonRowGap = 210;

    bool init();

    engine::ControlButton* getfreeButn() const { return freeButn_; }
    engine::ControlButton* getsouerButn() const { return souerButn_; }
    engine::ControlButton* getinverseDaysButn() const { return inverseDaysButn_; }
    engine::ControlButton* getbatchButn() const { return batchButn_; }
    engine::Vec2 getstartPoint() const { return startPoint_; }
    engine::Label* badge() const { return badge_; }

    /// The badge shows n; below 1 the free button leaves the row.
    void upfree_chang_luck_times(int n);
    /// An empty list empties the area; mode 0 shows entry 0 alone, any other mode a one-key
    /// run's list (totals first).
    void upResultList(const std::vector<dice::Entry>& entries, int mode);
    void upSit();

    /// Puts the buttons of a state in the row.
    void showButtons(const dice::Buttons& buttons);

protected:
    void creatButn(int y) override;
    void initTextList(int y) override;

private:
    engine::Node* getCreatResultType1(const dice::Entry& entry);
    engine::Node* getCreatResultType2(const std::vector<dice::Entry>& entries);
    engine::Node* getCreatItem1(const dice::Entry& entry, int index);
    engine::Node* getCreatTotalItem(const dice::Entry& entry);
    void placeValueLines(engine::Node* node, const std::vector<engine::Label*>& lines, float top);
    void show(engine::ControlButton* button, bool on);

    engine::Ref<engine::ControlButton> souerButn_, batchButn_, freeButn_, inverseDaysButn_;
    engine::Vec2 startPoint_;
    engine::Vec2 throwPoint_;
    engine::Label* badge_ = nullptr;  // child of the free button
};
