#pragma once
// 仙盟捐献: the alliance's values, the player's allowance for today, today's ranking, and a
// box for the units of 10,000 coins to donate; each unit earns one contribution.

#include <optional>
#include <string>
#include <vector>

#include <json/json.h>

#include "activity/alliance/AllianceScreen.h"
#include "engine/controls/TableView.h"
#include "engine/core/Value.h"
#include "link/RequestsOut.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/CCButton.h"
#include "widget/input/TextInputBox.h"

struct memberInfo {
    std::string nickname;
    int job = 0;
    std::string jobName;
    std::int64_t coins = 0;
};

class DonationLayer : public engine::Make<DonationLayer, alliance::AllianceLayer>,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr int kAllowanceTag = 1001;
    static constexpr int kContributionTag = 1004;
    static constexpr int kAllianceTag = 2000;

    bool init();

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return members_.size(); }

    void setGameData(const Json::Value& jobs, const Json::Value& levels);
    void getInputString(engine::Object* box);
    void donationLayerEven(CCButton* button);
    void unionDonateInfo(engine::Dictionary* reply);
    void DonateResult(engine::Dictionary* reply);
    void createGangInfo() {}

    std::int64_t allowance() const { return allowance_; }

private:
    void addObservers() override;
    /// The amount of the donation the reply being handled answers; none for a reply to no
    /// donation of this screen.
    std::optional<std::int64_t> donationAnswered();

    int units_ = 0;
    RequestsOut<std::int64_t> donations_;  // the amounts out
    std::int64_t allowance_ = 0;
    std::vector<memberInfo> members_;
    Json::Value jobs_;
    Json::Value levels_;
    engine::TableView* table_ = nullptr;  // a child
    TextInputBox* box_ = nullptr;  // a child
    CCButton* donate_ = nullptr;  // a child
    engine::Size window_;
};

class DonationScene : public engine::Make<DonationScene, alliance::AllianceScene> {
public:
    static constexpr const char* kTemplates[] = {"st_union_job", "st_union_level"};
    void initView() override;
    void getTemplateSuccess(TemplateData* tmpl) override;

private:
    Json::Value jobs_;
    Json::Value levels_;
    DonationLayer* layer_ = nullptr;  // a child
};
