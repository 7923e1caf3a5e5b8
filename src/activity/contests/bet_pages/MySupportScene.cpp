/*
 * Shows one table row per contest stage with what became of the player's bet on it. The opener
 * hands over the race step and the bets, and the reload then has tableCellAtIndex build the rows.
 * Each row index becomes a stage, the stage finds its bet, and outcomeOf picks the setter that
 * fills the cell's content box.
 */
#include "activity/contests/bet_pages/MySupportScene.h"

#include "activity/contests/bet_pages/BetPageRules.h"
#include "activity/contests/bets/BetRules.h"
#include "text/LanguageManage.h"
#include "widget/util/Labels.h"

using engine::Dictionary;

namespace {
constexpr int kFontSize = 36;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kNotBacked{131, 133, 133};
constexpr engine::Color3 kWinnings{0, 255, 0};
constexpr engine::Color3 kLost{255, 0, 0};
constexpr float kRowMiddle = 52;

// Only adds a label row and clears nothing, so the caller must empty the box beforehand.
void fill(engine::Node* box, const std::vector<LabelPiece>& pieces) {
    if (!box) return;
    box->addChild(labelRow(pieces, kFontSize));
}
}  // namespace

bool MySupportCell::init() {
    if (!CCTableCellText::init()) return false;
    if (engine::Label* title = getCellTitel()) {
        title->setColor(kWhite);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(17, kRowMiddle);
    }
    // Labels hang from this node, so clearing its children leaves the cell's title in place.
    contentBox_ = engine::Node::create();
    contentBox_->setPosition(200, kRowMiddle);
    addChild(contentBox_, 1);
    return true;
}

bool MySupportScene::init() {
    if (!TableViewScene::init()) return false;
    setTitel(language_->getString("WO_DE_ZHI_CHI"));
    return true;
}

// Call setCurRaceStep first: rows read curRaceStep_ when they are built, and this method does not
// set it.
void MySupportScene::setResultData(engine::Array* bets, bool teamRace) {
    isTeamRace_ = teamRace;
    // The row count and the team flag must both be set before the reload, since the table asks for
    // the count and each row uses the flag to find its stage.
    rowCount_ = bet_pages::supportRowCount(teamRace);
    setData(bets ? bets : engine::Array::create());
    tableReload();
}

// Entries that are not dictionaries are skipped. For k = 1 the search is for race step 50; a k
// outside 0 to 4 searches for 255.
Dictionary* MySupportScene::getResultItem(int k) const {
    std::vector<Dictionary*> bets;
    if (engine::Array* data = getData())
        for (engine::Object* o : *data)
            if (auto* bet = dynamic_cast<Dictionary*>(o)) bets.push_back(bet);
    return bet_pages::betOnStage(bets, getRace_step(k));
}

std::uint8_t MySupportScene::getRace_step(int k) const { return bet_pages::supportStageStep(k); }

std::string MySupportScene::getBisaiName(int k) const {
    const char* key = bet_pages::supportStageNameKey(k);
    return key ? language_->getString(key) : "";
}

engine::TableViewCell* MySupportScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // A null or foreign cell from the queue fails the cast, and a new one is created instead.
    auto* cell = dynamic_cast<MySupportCell*>(table->dequeueCell());
    if (!cell) cell = MySupportCell::create();
    if (!cell) return nullptr;
    // Row 0 is stage 0 for the immortal way but stage 1 for a team race, so use k, not index, from
    // here on.
    const int k = bet_pages::supportStage(static_cast<int>(index), isTeamRace_);
    if (engine::Label* title = cell->getCellTitel()) title->setString(getBisaiName(k));
    Dictionary* bet = getResultItem(k);
    cell->setData(bet);
    engine::Node* box = cell->getcontentBox();
    // A reused cell still holds the labels of the row it showed before; without this they would
    // overlap the new ones.
    if (box) box->removeAllChildren();
    switch (bet_pages::outcomeOf(bet, curRaceStep_, getRace_step(k))) {
        case bet_pages::Outcome::NotStarted: setDengdaiBisaiWeiKaishi(box, bet); break;
        case bet_pages::Outcome::NotBacked: setItemWeiZhiChi(box, bet); break;
        case bet_pages::Outcome::Waiting: setDengdaiBisaiJieguo(box, bet); break;
        case bet_pages::Outcome::Won: setItemZhiCG(box, bet); break;
        case bet_pages::Outcome::Lost: setItemZhiShiBai(box, bet); break;
        // A bet with an unknown result code leaves the box empty beside the stage name.
        case bet_pages::Outcome::Nothing: break;
    }
    return cell;
}

void MySupportScene::setItemZhiCG(engine::Node* box, Dictionary* bet) {
    fill(box, {{language_->getString("ZHI_CHI_CHENG_GONG_HUO_LI"), kWhite},
               {bet_pages::winningsText(bet) + language_->getString("user_coin"), kWinnings}});
}

void MySupportScene::setItemZhiShiBai(engine::Node* box, Dictionary*) {
    fill(box, {{language_->getString("ZHI_CHI_SHI_BAI"), kLost}, {language_->getString("WU_JIANG_LI"), kWhite}});
}

void MySupportScene::setItemWeiZhiChi(engine::Node* box, Dictionary*) {
    fill(box, {{language_->getString("WEI_ZHI_CHI"), kNotBacked}});
}

void MySupportScene::setDengdaiBisaiJieguo(engine::Node* box, Dictionary*) {
    fill(box, {{language_->getString("DENG_DAI_BI_SAI_JIE_GUO"), kWhite}});
}

void MySupportScene::setDengdaiBisaiWeiKaishi(engine::Node* box, Dictionary*) {
    fill(box, {{language_->getString("JCHD_bisai_weikaishi"), kWhite}});
}
