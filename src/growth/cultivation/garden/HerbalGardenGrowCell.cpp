/*
 * Draws one plot's row in the garden list and lets the row be reused for other plots. The five
 * buttons are made once in init; showPlot then detaches them all and attaches those the given
 * PlotLook asks for. The title shows either the plot's number or the running cooldown, switched by
 * the overridden timer methods, and presses on any button go through one handler.
 */
#include "growth/cultivation/garden/HerbalGardenGrowCell.h"

#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr float kButtonY = 52;
constexpr engine::Size kTreeSize{154, 86};
constexpr engine::Size kSmallSize{118, 86};
}  // namespace

bool HerbalGardenGrowCell::init() {
    if (!TimerCell::init()) return false;
    LanguageManage* language = LanguageManage::getInstance();
    plotWord_ = language->getString("YYZZ_di_kuai");
    token_ = makeButton(language->getString("YYZZ_butn_xian_ling"), look::kFreeButton, garden::kTokenButton, kTreeSize);
    harvest_ =
        makeButton(language->getString("YYZZ_butn_shou_huo"), look::kFreeButton, garden::kHarvestButton, kSmallSize);
    clear_ = makeButton("", "btn_cd.png", garden::kClearButton, kSmallSize);
    fortune_ =
        makeButton(language->getString("YYZZ_butn_fa_cai"), look::kFreeButton, garden::kFortuneButton, kTreeSize);
    experience_ =
        makeButton(language->getString("YYZZ_butn_jin_yan"), look::kFreeButton, garden::kExperienceButton, kTreeSize);
    // A single missing button fails the whole cell, which is why showPlot can place them without
    // null checks.
    return token_ && harvest_ && clear_ && fortune_ && experience_;
}

// The x of 0 is provisional: showPlot sets the real one when it attaches the button. The result
// may be null, which init checks.
engine::ControlButton* HerbalGardenGrowCell::makeButton(const std::string& title, const char* image, int tag,
                                                        engine::Size size) {
    engine::ControlButton* button =
        createButn(title, image, tag, {0, kButtonY}, ButtonHandler(this, &HerbalGardenGrowCell::action),
                   look::kButtonCaps, size, look::kWhiteTitle, look::kTitleSize);
    // Inside a scrolling table: asked before the table.
    if (button) button->setTouchPriority(0);
    return button;
}

void HerbalGardenGrowCell::removeButtons() {
    // Detached without cleanup, because the same buttons are attached again later. The members,
    // not the node tree, must keep them alive meanwhile.
    for (engine::ControlButton* b : {token_.get(), harvest_.get(), clear_.get(), fortune_.get(), experience_.get()})
        if (b && b->parent()) b->removeFromParent(false);
}

void HerbalGardenGrowCell::showPlot(engine::Dictionary* plot, int number, const garden::PlotLook& look,
                                    const Deadline& cooldownEnd) {
    setCellData(plot);
    // Set before the timer is touched below, since stopTimer writes the title from this number.
    number_ = number;
    removeButtons();
    auto place = [this](engine::ControlButton* b, float x) {
        b->setPosition(x, kButtonY);
        addChild(b, 1);
    };
    // Harvest, clear and token share one place at the right end. plotLook turns on at most one of
    // them, and moves fortune there only when the token button is off.
    if (look.harvest) place(harvest_, garden::kTokenX);
    if (look.clear) place(clear_, garden::kTokenX);
    if (look.experience) place(experience_, look.experienceX);
    if (look.fortune) place(fortune_, look.fortuneX);
    if (look.token) place(token_, garden::kTokenX);
    // A reused row may still be counting the cooldown of the plot it showed before.
    if (look.clear) countDownTo(cooldownEnd);
    else stopTimer();
}

// Stopping also restores the title, so no old countdown text is left on a reused row.
void HerbalGardenGrowCell::stopTimer() {
    TimerCell::stopTimer();
    setTitel(garden::plotTitle(plotWord_, number_));
}

std::string HerbalGardenGrowCell::setTimer(int seconds) {
    std::string text = TimerCell::setTimer(seconds);
    // At zero the row shows its plot's number again; its buttons stay until the rows are redrawn.
    setTitel(seconds > 0 ? garden::countdownTitle(plotWord_, seconds) : garden::plotTitle(plotWord_, number_));
    return text;
}

void HerbalGardenGrowCell::setTitel(const std::string& text) {
    if (engine::Label* title = getCellTitel()) title->setString(text);
}

// All five buttons arrive here and differ by their PlotButton tags. A sender that isn't a node is
// passed on as null.
void HerbalGardenGrowCell::action(engine::Object* button) { butnAction(dynamic_cast<engine::Node*>(button)); }
