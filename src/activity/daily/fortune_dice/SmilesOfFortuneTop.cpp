/*
 * Builds a panel of six dice, a title, a result area and a row of buttons, and redraws each part
 * when its owner calls one of the up... methods. The base init fixes the layout and calls the
 * virtual creatButn and initTextList, so the fortune panel's overrides run while the base is still
 * being set up. Presses go the other way: butnAction passes the button's tag to report. In the
 * fortune panel the result area has no fixed height, so whatever changes it must be followed by
 * upSit, which moves the dice and the buttons to fit.
 */
#include "activity/daily/fortune_dice/SmilesOfFortuneTop.h"

#include <algorithm>

#include "engine/graphics/Action.h"
#include "engine/graphics/Director.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Color3 kTitle{243, 151, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kYellow{255, 255, 0};
// These tags mark whether a die is leaving or arriving; the callback at the end of its slide reads
// them.
constexpr int kFadeOutTag = 3;
constexpr int kFadeInTag = 4;

float visibleWidth() { return engine::Director::shared().visibleSize().width; }

engine::Label* boldText(const std::string& text, int size) {
    auto* label = engine::Label::create(text, "Arial-BoldMT", static_cast<float>(size));
    label->setColor(kTitle);
    return label;
}
}  // namespace

// --- the base panel ---------------------------------------------------------------------------

const char* SmilesOfFortuneTop::dieImage(int face) {
    // The numbers in the picture names do not follow the faces: face 1 is sz_5.png and face 4 is
    // sz_1.png. Go through this table rather than building a name from the face.
    switch (face) {
        case 1: return "sz_5.png";
        case 2: return "sz_6.png";
        case 3: return "sz_4.png";
        case 4: return "sz_1.png";
        case 5: return "sz_3.png";
        case 6: return "sz_2.png";
        default: return nullptr;
    }
}

bool SmilesOfFortuneTop::init() {
    if (!BasicCCLayer::init()) return false;
    const float w = visibleWidth();
    setContentSize({w, kHeight});
    typeText_ = boldText("", 66);
    typeText_->setPosition(w / 2, 570);
    addChild(typeText_, 1);

    iconlistBox_ = engine::Node::create();
    iconlistBox_->setAnchorPoint({0, 0});
    iconlistBox_->setPosition(0, 441);
    addChild(iconlistBox_, 1);
    // The width left over by six dice is split into seven equal gaps, cut to whole pixels. At a
    // width of 720 that is (720 - 564) / 7 = 22.
    const int g = static_cast<int>((w - 6 * kDieSize) / 7);
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        // Positions are die centres, hence the 47, half of a die's 94. With a gap of 22 the
        // centres run 69, 185, 301 and so on to 649. The homes are kept because later slides start
        // and end relative to them.
        homes_[i] = Vec2(47 + static_cast<float>(g) + static_cast<float>(i) * (static_cast<float>(g) + kDieSize), 0);
        // A face without a picture leaves this slot null, and upShowList allows for that when it
        // replaces the die.
        if (const char* image = dieImage(faces_[i])) iconList_[i] = engine::Sprite::create(image);
        if (iconList_[i]) {
            iconList_[i]->setPosition(homes_[i]);
            iconlistBox_->addChild(iconList_[i]);
        }
    }

    resultBox_ = engine::Node::create();
    resultBox_->setAnchorPoint({0, 0});
    resultBox_->setContentSize({w, 112});
    resultBox_->setPosition(0, 222);
    addChild(resultBox_, 1);
    // The labels are only created here; they join the result area when upTextList has texts for
    // them.
    initTextList(112);

    bottomBox_ = engine::Node::create();
    bottomBox_->setAnchorPoint({0, 1});
    bottomBox_->setPosition(0, 138);
    addChild(bottomBox_, 1);
    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(w / 2, 0);
        bottomBox_->addChild(line);
    }
    throwTimesBox_ = engine::Node::create();
    throwTimesBox_->setAnchorPoint({0, 0.5f});
    throwTimesBox_->setPosition(0, -62);
    bottomBox_->addChild(throwTimesBox_);
    // Comes after bottomBox_ exists, because the button is added to it, and after setContentSize,
    // because the fortune panel's override reads the width.
    creatButn(-184);
    return true;
}

void SmilesOfFortuneTop::creatButn(int y) {
    throwButn_ = createButn(LanguageManage::getInstance()->getString("JXGZ_TOU_ZHI"), look::kFreeButton, kThrowTag,
                            Vec2(visibleWidth() / 2, static_cast<float>(y)),
                            ButtonHandler(this, &SmilesOfFortuneTop::butnAction), look::kButtonCaps, {154, 86}, kWhite,
                            look::kTitleSize);
    if (!throwButn_) return;
    // Hidden until upTadyThrowTimes reports at least one throw left.
    throwButn_->setVisible(false);
    bottomBox_->addChild(throwButn_);
}

void SmilesOfFortuneTop::initTextList(int y) {
    const float fy = static_cast<float>(y);
    // Two columns of two lines, filled left to right and then down: texts 0 and 1 share the upper
    // line, 2 and 3 the lower. With y at 112 the lines lie at 94 and -10.
    for (const Vec2 at : {Vec2(67, fy - 18), Vec2(427, fy - 18), Vec2(67, fy - 122), Vec2(427, fy - 122)}) {
        engine::Label* label = getText("", kWhite, look::kTitleSize);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(at);
        // This reference keeps the label alive while it has no parent, both now and after
        // upTextList clears the area.
        textList_.emplace_back(label);
    }
}

void SmilesOfFortuneTop::upTitel(const std::string& text) { typeText_->setString(text); }

// Lays out three labels of different colours end to end from x = 0, adding up their widths, then
// centres the whole box. The old labels are dropped first, so repeated calls do not pile up.
void SmilesOfFortuneTop::upTadyThrowTimes(int n) {
    LanguageManage* texts = LanguageManage::getInstance();
    throwTimesBox_->removeAllChildren();
    float x = 0;
    for (const auto& [text, colour] :
         {std::pair<std::string, engine::Color3>{texts->getString("JXGZ_taday_times"), kWhite},
          {std::to_string(n), kGreen},
          {" " + std::string(texts->getString("dan_ge_chi")), kWhite}}) {
        engine::Label* label = getText(text, colour, look::kTitleSize);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(x, 0);
        throwTimesBox_->addChild(label);
        x += label->contentSize().width;
    }
    // Centres the row on a width of 720, cut to whole pixels: labels 301 wide together give (720 -
    // 301) / 2 = 209.5, so the box starts at 209.
    throwTimesBox_->setPosition(static_cast<float>(static_cast<int>((720 - x) / 2)), -62);
    if (throwButn_) throwButn_->setVisible(n > 0);
}

void SmilesOfFortuneTop::upShowList(const std::vector<int>& faces) {
    if (faces.size() != faces_.size()) return;
    // Counts only the dice that really change, so unchanged ones leave no pause. If places 1 and 5
    // change, their delays are 0 and 0.08 s.
    int k = 0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces[i] == faces_[i]) continue;
        // Holds the leaving die past the reassignment of its slot below, so it can still be given
        // its exit.
        engine::Ref<engine::Sprite> old = iconList_[i];
        // A face without a picture keeps the die as it stands.
        const char* image = dieImage(faces[i]);
        engine::Sprite* fresh = image ? engine::Sprite::create(image) : nullptr;
        if (!fresh) continue;
        iconList_[i] = fresh;
        // Updated only once the new sprite exists, so faces_ keeps matching the dice on display
        // and a face that could not be drawn is tried again on the next call.
        faces_[i] = faces[i];
        fresh->setPosition(homes_[i] + Vec2(0, kDieSize));
        // The new die waits one die height above its home, and it has to be invisible until its
        // delay has passed.
        fresh->setOpacity(0);
        iconlistBox_->addChild(fresh);
        const float delay = static_cast<float>(k) * kDieDelay;
        if (old) creatAction(old, homes_[i] - Vec2(0, kDieSize), true, delay);
        creatAction(fresh, homes_[i], false, delay);
        ++k;
    }
}

// Runs two sequences side by side after the same delay, one for the slide and one for the fade,
// both 0.16 s long. With all six dice changing, the last starts at 0.4 s and ends at 0.56 s.
void SmilesOfFortuneTop::creatAction(engine::Node* node, Vec2 to, bool fadeOut, float delay) {
    node->setTag(fadeOut ? kFadeOutTag : kFadeInTag);
    engine::Node* target = node;
    node->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::MoveTo::create(kDieSlide, to), engine::Call::create([target] {
             target->stopAllActions();
             // The tag is read when the slide ends, not when it starts. A die replaced while still
             // sliding in has been retagged by then, so it is removed as well. Removal comes last,
             // as it may drop the last reference to the node.
             if (target->tag() == kFadeOutTag) target->removeFromParent();
         })}));
    node->runAction(
        engine::Sequence::create({engine::Delay::create(delay),
                                  fadeOut ? engine::FadeOut::create(kDieSlide) : engine::FadeIn::create(kDieSlide)}));
}

// Only as many labels as there are texts go back into the area: two texts show two lines, and a
// fifth text is ignored. Anything else in the area, such as a result list, is cleared too.
void SmilesOfFortuneTop::upTextList(const std::vector<std::string>& texts) {
    resultBox_->removeAllChildren();
    for (std::size_t i = 0; i < texts.size() && i < textList_.size(); ++i) {
        textList_[i]->setString(texts[i]);
        resultBox_->addChild(textList_[i]);
    }
}

// Colours all the labels, including those not on display, so the colour holds for later texts.
void SmilesOfFortuneTop::upTextListColor(engine::Color3 colour) {
    for (auto& label : textList_) label->setColor(colour);
}

void SmilesOfFortuneTop::butnAction(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    report(node ? node->tag() : 0, nullptr);
}

// --- the fortune panel ------------------------------------------------------------------------

bool HallSmilesOfFortuneTop::init() {
    // The base init already calls this class's creatButn, so the buttons exist once it returns.
    if (!SmilesOfFortuneTop::init()) return false;
    iconlistBox_->setPosition(0, iconlistBox_->position().y + 100);
    resultBox_->setContentSize({visibleWidth(), 300});
    // Needs the height set just above, as the whole layout is worked out from it.
    upSit();
    return true;
}

void HallSmilesOfFortuneTop::initTextList(int y) { SmilesOfFortuneTop::initTextList(y); }

void HallSmilesOfFortuneTop::creatButn(int y) {
    SmilesOfFortuneTop::creatButn(y);
    // The left place of a row of three, 210 apart and centred on the panel. At a width of 720 the
    // places are 150, 360 and 570.
    const float c = static_cast<float>(static_cast<int>(contentSize().width / 2 - 210));
    const float d = static_cast<float>(y - 40);
    const auto make = [this](const std::string& title, const char* image, int tag, Vec2 at) {
        return engine::Ref<engine::ControlButton>(
            createButn(title, image, tag, at,
                       ButtonHandler(static_cast<SmilesOfFortuneTop*>(this), &SmilesOfFortuneTop::butnAction),
                       look::kButtonCaps, {200, 86}, kWhite, look::kTitleSize));
    };
    throwPoint_ = Vec2(c, d);
    if (throwButn_) {
        // The base gave this button tag 0, which means collect in this panel, so it must be
        // retagged before presses are reported.
        throwButn_->setTag(kThrow);
        throwButn_->setPosition(throwPoint_);
        throwButn_->setVisible(true);
        // Takes the button out of the row where the base put it; throwButn_ still holds it, and
        // show puts it back when needed.
        throwButn_->removeFromParent();
    }
    souerButn_ = make("收取", look::kFreeButton, kCollect, throwPoint_);
    startPoint_ = throwPoint_;
    batchButn_ = make("批量改运", look::kPaidButton, kBatch, Vec2(c + kButtonRowGap, d));
    // The free and the paid reroll are given the same third place in the row.
    freeButn_ = make("免费改运", look::kFreeButton, kFree, Vec2(c + 2 * kButtonRowGap, d));
    inverseDaysButn_ = make("逆天改运", look::kPaidButton, kPaid, Vec2(c + 2 * kButtonRowGap, d));
    if (freeButn_) {
        auto* holder = engine::Node::create();
        holder->setContentSize({58, 58});
        holder->setPosition(195, 80);
        if (auto* picture = engine::Sprite::create("icon_notify.png")) {
            picture->setContentSize({58, 58});
            holder->addChild(picture);
        }
        badge_ = getText("2", kWhite, look::kTitleSize);
        badge_->setPosition(-2, 4);
        holder->addChild(badge_, 1);
        freeButn_->addChild(holder, 5);
    }
}

// Buttons that are off leave the row altogether and live on through the members' references. The
// parent check keeps a button from being added twice, and setVisible undoes a hide by
// upTadyThrowTimes.
void HallSmilesOfFortuneTop::show(engine::ControlButton* button, bool on) {
    if (!button) return;
    if (!on) {
        if (button->parent()) button->removeFromParent();
        return;
    }
    if (!button->parent()) bottomBox_->addChild(button);
    button->setVisible(true);
}

void HallSmilesOfFortuneTop::showButtons(const dice::Buttons& b) {
    const Vec2 batchPlace = batchButn_ ? batchButn_->position() : throwPoint_;
    // The throw button stands in the middle place when it is shown; otherwise it is put back at
    // its own place on the left.
    if (throwButn_) throwButn_->setPosition(b.throwButton ? batchPlace : throwPoint_);
    if (souerButn_)
        souerButn_->setPosition(b.collectAtBatch ? batchPlace : b.collectAtThrow ? batchPlace : startPoint_);
    show(throwButn_, b.throwButton);
    show(souerButn_, b.collect);
    show(batchButn_, b.batch);
    show(freeButn_, b.freeReroll);
    show(inverseDaysButn_, b.paidReroll);
}

void HallSmilesOfFortuneTop::upfree_chang_luck_times(int n) {
    if (badge_) badge_->setString(std::to_string(n));
    // Only takes the button away. A later count of 1 or more changes the badge but does not bring
    // the button back; showButtons does that.
    if (n < 1 && freeButn_ && freeButn_->parent()) freeButn_->removeFromParent();
}

// Replaces the whole area, then takes over the new node's height and calls upSit so the dice and
// the buttons follow. The early test for an empty list matters because both builders read the
// first entry.
void HallSmilesOfFortuneTop::upResultList(const std::vector<dice::Entry>& entries, int mode) {
    resultBox_->removeAllChildren();
    if (entries.empty()) {
        resultBox_->setContentSize({visibleWidth(), 300});
    } else {
        engine::Node* node = mode == 0 ? getCreatResultType1(entries.front()) : getCreatResultType2(entries);
        resultBox_->setContentSize(node->contentSize());
        resultBox_->addChild(node);
    }
    upSit();
}

namespace {
std::vector<engine::Label*> valueLabels(const dice::Entry& entry) {
    std::vector<engine::Label*> labels;
    for (const dice::ValueLine& line : dice::valueLines(entry)) {
        engine::Label* label = getText(line.text, line.yellow ? kYellow : kWhite, look::kTitleSize);
        label->setAnchorPoint({0, 0.5f});
        labels.push_back(label);
    }
    return labels;
}
// Height of n values set two to a row, rows 81 high, with an odd last value taking a row of its
// own: 3 values give (1 + 1) * 81 = 162, and none give 0.
float rowsHeight(std::size_t n) { return static_cast<float>((n / 2 + n % 2) * 81); }
}  // namespace

engine::Node* HallSmilesOfFortuneTop::getCreatResultType1(const dice::Entry& entry) {
    const float w = contentSize().width;
    const std::vector<engine::Label*> lines = valueLabels(entry);
    // With three values a is 162: the node is 371 high, the title sits at 257, and the values at
    // 157 and 76.
    const float a = rowsHeight(lines.size());
    auto* node = engine::Node::create();
    node->setAnchorPoint({0, 0});
    node->setContentSize({w, a + 209});
    engine::Label* title = boldText(entry.title, 68);
    title->setPosition(w / 2, a + 95);
    node->addChild(title);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = a - 5 - 81 * static_cast<float>(i / 2);
        engine::Label* label = lines[i];
        // The left value ends 100 short of the middle and the right one starts 100 past it, so the
        // pair keeps a gap of 200 whatever the text widths.
        label->setPosition(i % 2 == 0 ? w / 2 - 100 - label->contentSize().width : w / 2 + 100, y);
        node->addChild(label);
    }
    return node;
}

// Sets the values two to a row in a band 520 wide around the middle, left ones starting at its
// left edge and right ones ending at its right edge. top is the centre of the first row, and each
// further row lies 81 lower.
void HallSmilesOfFortuneTop::placeValueLines(engine::Node* node, const std::vector<engine::Label*>& lines, float top) {
    const float w = contentSize().width;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Label* label = lines[i];
        const float y = top - 81 * static_cast<float>(i / 2);
        if (i % 2 == 0) {
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(w / 2 - 260, y);
        } else {
            label->setAnchorPoint({1, 0.5f});
            label->setPosition(w / 2 + 260, y);
        }
        node->addChild(label);
    }
}

engine::Node* HallSmilesOfFortuneTop::getCreatTotalItem(const dice::Entry& entry) {
    const float w = contentSize().width;
    std::vector<engine::Label*> lines = valueLabels(entry);
    const float a = rowsHeight(lines.size());
    auto* node = engine::Node::create();
    node->setAnchorPoint({0, 0});
    node->setContentSize({w, a});
    placeValueLines(node, lines, a - 34);
    engine::Label* caption = getText("总计:", kGreen, look::kTitleSize);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(w / 2 - 260, a - 34);
    node->addChild(caption);
    if (!lines.empty()) {
        engine::Label* first = lines[0];
        // placeValueLines put the first value exactly where the caption stands, so it is moved
        // right by the caption's width plus 10.
        first->setPosition(first->position().x + caption->contentSize().width + 10, first->position().y);
        const float firstEnd = first->position().x + first->contentSize().width;
        // A first value that now reaches past the middle could run into the second, so the second
        // is set right behind it. At a width of 720, a caption of 90 and a first value of 200 end
        // at 400, past 360, and the second starts at 410.
        if (lines.size() >= 2 && firstEnd > w / 2) {
            lines[1]->setAnchorPoint({0, 0.5f});
            lines[1]->setPosition(firstEnd + 10, lines[1]->position().y);
        }
    }
    return node;
}

engine::Node* HallSmilesOfFortuneTop::getCreatItem1(const dice::Entry& entry, int index) {
    const float w = contentSize().width;
    std::vector<engine::Label*> lines = valueLabels(entry);
    // One row more than the values need, for the caption and the title. Three values give 243,
    // with the caption at 209 and the values at 128 and 47.
    const float h = rowsHeight(lines.size()) + 81;
    auto* node = engine::Node::create();
    node->setAnchorPoint({0, 0});
    node->setContentSize({w, h});
    engine::Label* caption = getText("第" + std::to_string(index + 1) + "次投掷: ", kWhite, look::kTitleSize);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(static_cast<float>(static_cast<int>(w / 2 - 260)), h - 34);
    node->addChild(caption);
    engine::Label* title = getText(entry.title, kYellow, look::kTitleSize);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(caption->position().x + caption->contentSize().width + 5, h - 34);
    node->addChild(title);
    placeValueLines(node, lines, h - 115);
    return node;
}

// Entry 0 holds the totals and the entries after it the single throws, so entry 1 is captioned as
// throw 1. Heights are summed first because children are placed from the bottom up.
engine::Node* HallSmilesOfFortuneTop::getCreatResultType2(const std::vector<dice::Entry>& entries) {
    const float w = contentSize().width;
    auto* node = engine::Node::create();
    node->setAnchorPoint({0, 0});
    engine::Node* total = getCreatTotalItem(entries.front());
    std::vector<engine::Node*> items;
    float sum = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        items.push_back(getCreatItem1(entries[i], static_cast<int>(i - 1)));
        sum += items.back()->contentSize().height;
    }
    const float H = 150 + sum;
    const float totalH = total->contentSize().height;
    node->setContentSize({w, H + totalH});
    // The totals on top, a row's height under the top edge, the throws under them in
    // throw order; the area keeps 150 over the button row's line.
    const float totalsBottom = H - 81;
    // With totals 81 high and two throws of 243, H is 636 and the node 717 high; the totals sit at
    // 555 and the throws at 312 and 69.
    total->setPosition(0, totalsBottom);
    node->addChild(total);
    float top = totalsBottom;
    for (engine::Node* item : items) {
        top -= item->contentSize().height;
        item->setPosition(0, top);
        node->addChild(item);
    }
    return node;
}

// Stacks the panel from the result area's current height: buttons hang below 367, results start
// there and the dice stand above them. For an empty area of 300 the panel is 778 high and the dice
// row lies at 667.
void HallSmilesOfFortuneTop::upSit() {
    const float H = resultBox_->contentSize().height;
    setContentSize({visibleWidth(), H + 478});
    iconlistBox_->setPosition(0, H + 367);
    resultBox_->setPosition(0, 367);
    bottomBox_->setPosition(0, 367);
}
