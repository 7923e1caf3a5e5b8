#pragma once
// A plot's row in the herbal garden: "地块N" with the plot's buttons (harvest; the clear
// button while the plot cools down, its title counting the cooldown; the trees on a free
// plot).

#include <string>

#include "engine/controls/ControlButton.h"
#include "growth/cultivation/garden/GardenRules.h"
#include "widget/lists/TimerCell.h"

class HerbalGardenGrowCell : public engine::Make<HerbalGardenGrowCell, TimerCell> {
public:
    bool init();

    virtual engine::ControlButton* getExperienceTree() const { return experience_; }
    virtual void setExperienceTree(engine::ControlButton* b) { experience_ = b; }
    virtual engine::ControlButton* getXianlinTree() const { return token_; }
    virtual void setXianlinTree(engine::ControlButton* b) { token_ = b; }
    virtual engine::ControlButton* getFacaitree() const { return fortune_; }
    virtual void setFacaitree(engine::ControlButton* b) { fortune_ = b; }
    virtual engine::ControlButton* getShouhuo() const { return harvest_; }
    virtual void setShouhuo(engine::ControlButton* b) { harvest_ = b; }
    virtual engine::ControlButton* getTimeButn() const { return clear_; }
    virtual void setTimeButn(engine::ControlButton* b) { clear_ = b; }
    /// The plot this row shows; the garden's rows keep it alive.
    virtual engine::Dictionary* getCellData() const { return getData(); }
    virtual void setCellData(engine::Dictionary* plot) { setData(plot); }

    /// Shows plot number `number` as `look` says; a cooling plot counts down to `cooldownEnd`.
    void showPlot(engine::Dictionary* plot, int number, const garden::PlotLook& look, const Deadline& cooldownEnd);

    /// The countdown's end, and any stop, show the plot's number again.
    void stopTimer() override;
    std::string setTimer(int seconds) override;

    void setTitel(const std::string& text);
    /// A button was pressed: its tag and the row's plot go to the garden.
    void action(engine::Object* button);

    int number() const { return number_; }

private:
    engine::ControlButton* makeButton(const std::string& title, const char* image, int tag, engine::Size size);
    void removeButtons();

    engine::Ref<engine::ControlButton> experience_, token_, fortune_, harvest_, clear_;
    int number_ = 0;
    std::string plotWord_;
};
