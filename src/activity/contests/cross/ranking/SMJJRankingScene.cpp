/*
 * Shows one group's ranking at a time under a pager of groups. loadSceneData asks for the group
 * scores; the first reply creates the pager, the award bar and the start line, then turns the
 * pager to the player's own group. Every turn comes back through showPage, which requests that
 * group's records, and get_stss_score_rank hands them to the table. The claim takes its own way:
 * layerActionDelegate sends it and get_stss_rank_award closes the bar. Until the first group-score
 * reply the three child pointers are null, so code that other callbacks reach checks them.
 */
#include "activity/contests/cross/ranking/SMJJRankingScene.h"

#include "activity/contests/cross/ranking/RankingRules.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Labels.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr engine::Color3 kGold{247, 200, 107};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kGreen{0, 255, 0};
// Ten less than the 300 between x 60 and x 360, so a shortened name keeps a gap before the level.
constexpr float kNameWidth = 290;  // from the name's x to the level's
constexpr float kAwardBarY = 90;
// 437 in all. With the pager's 154 also taken off, a visible height of 1280 leaves the table 689.
constexpr float kAboveBars = 114 + 90 + 233;  // the title bar, the ingot bar and the award part
}  // namespace

// ---- a row --------------------------------------------------------------------------

bool SMJJRankingCell::init() {
    if (!CCTableCellText::init()) return false;
    setContentSize(kSize);
    const float middle = kSize.height / 2;
    auto line = [this, middle](engine::Color3 colour, engine::Vec2 anchor, float x) {
        engine::Label* label = getText("", colour, 36);
        label->setAnchorPoint(anchor);
        label->setPosition(x, middle);
        addChild(label, 1);
        return label;
    };
    rankText_ = line(kGold, {0, 0.5f}, 17);
    if (engine::Label* title = getCellTitel()) {
        title->setColor(kWhite);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(60, middle);
    }
    leveText_ = line(kWhite, {0, 0.5f}, 360);
    // Anchored by its right edge, so a longer score grows to the left and stays 30 inside the 720
    // wide row.
    integralText_ = line(kGold, {1, 0.5f}, 690);
    return true;
}

// Cells are reused, so each text is set on every call; a null record clears what an earlier row
// left behind.
void SMJJRankingCell::show(const Dictionary* record, const std::string& scoreWord) {
    rankText_->setString(record ? std::to_string(record->u16("rank")) : "");
    if (engine::Label* title = getCellTitel()) {
        title->setString(record ? record->text("nickname") : "");
        shortenLabelToWidth(title, kNameWidth);
    }
    leveText_->setString(record ? "Lv." + std::to_string(record->u16("player_level")) : "");
    integralText_->setString(record ? scoreWord + std::to_string(record->u16("score")) : "");
}

// ---- the scene ----------------------------------------------------------------------

bool SMJJRankingScene::init() {
    if (!TableViewScene::init()) return false;
    setTitel(language_->getString("SHEN_MO_JING_JI"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::TableView* table = getTable()) {
        // The cast to int drops a fraction of a point, which keeps the height whole.
        table->setViewSize({720, static_cast<float>(static_cast<int>(visible.height - kAboveBars - kPagerHeight))});
        table->setPosition(0, kTableY);
    }
    return true;
}

void SMJJRankingScene::addAllNotification() {
    TableViewScene::addAllNotification();
    engine::observe(this, "get_player_stss_group_score", &SMJJRankingScene::get_player_stss_group_score);
    engine::observe(this, "get_stss_score_rank", &SMJJRankingScene::get_stss_score_rank);
    engine::observe(this, "get_stss_rank_award", &SMJJRankingScene::get_stss_rank_award);
}

// The ranking itself is not asked for here, because the group to list is known only from this
// reply.
void SMJJRankingScene::loadSceneData() { Module_St_mobile::getInstance()->sendGet_player_stss_group_score(); }

void SMJJRankingScene::get_player_stss_group_score(Dictionary* reply) {
    if (!reply) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    // The pager, the award bar and the start line are made once; a later reply shows its
    // values in them.
    const bool first = rankingTop_ == nullptr;
    // rankingTop_ stands for all three children, so they have to be made together in this block.
    if (first) {
        rankingTop_ = SMJJRankingTop::create();
        // Must be set before firstGotoPage below: without a delegate the pager would turn but no
        // ranking would be requested.
        rankingTop_->setGuideDelegate(this);
        rankingTop_->setPosition(0, static_cast<float>(static_cast<int>(visible.height - kBarHeight - kPagerHeight)));
        addChild(rankingTop_, 2);

        bottomLayer_ = SMJJRankingBottomLayer::create();
        bottomLayer_->setLayerDelegate(this);
        bottomLayer_->setPosition(0, kAwardBarY);
        addChild(bottomLayer_, 2);

        startLine_ = getText("", kGreen, 36);
        startLine_->setPosition(kStartLine.x, kStartLine.y);
        addChild(startLine_, 2);
    }
    auto* pages = engine::Array::create();
    // The same reply goes in once per page, since each page shows the player's own rank and score;
    // the page's index supplies the group name.
    for (int i = 0; i < ranking::kPages; ++i) pages->add(reply);
    rankingTop_->addShowList(pages);

    showAward(reply);

    const std::uint32_t start = reply->u32("race_start_time");
    engine::logf("race_start_time %d", static_cast<int>(start));
    startLine_->setString(std::string(language_->getString("SHEN_MO_DA_ZHAN_JIANG_ZAI")) +
                          ranking::startTimeText(start) + language_->getString("KAI_QI"));

    // A later reply leaves the player on the page in view and sends no new ranking request.
    if (first) firstGotoPage(reply->u8("self_group"));
}

void SMJJRankingScene::showAward(Dictionary* reply) {
    const ranking::AwardBar bar = ranking::awardBar(reply->u8("is_get_award"), reply->u32("award_rank_remian_time"));
    if (bar.claimable) {
        bottomLayer_->endTimer();
    } else {
        bottomLayer_->closeClaim();
        bottomLayer_->stopTimer();
    }
    // Comes last because the branch above may stop the timer; started earlier, the new countdown
    // would be stopped at once.
    if (bar.countdown > 0) bottomLayer_->startTimer(static_cast<int>(bar.countdown));
}

void SMJJRankingScene::firstGotoPage(int group) {
    // gotoPage reports to showPage, so this also sends the first ranking request.
    if (rankingTop_) rankingTop_->gotoPage(ranking::pageOfGroup(group));
}

void SMJJRankingScene::showPage(engine::Object* group) {
    // The group arrives boxed as an object; one that holds no integer is sent as group 0.
    const auto value = engine::integerOf(group);
    Module_St_mobile::getInstance()->sendGet_stss_score_rank(
        engine::CocoData<unsigned char>::create(static_cast<unsigned char>(value.value_or(0))));
}

void SMJJRankingScene::get_stss_score_rank(Dictionary* reply) {
    if (!reply) return;
    // The new list must be in place before the reload, as the row count and the cells are both
    // read from it.
    setscore_ranks(dictList2ArrayList(reply->dict("score_ranks")));
    tableReload();
}

std::size_t SMJJRankingScene::numberOfCellsInTableView(engine::TableView*) {
    return getscore_ranks() ? getscore_ranks()->size() : 0;
}

engine::TableViewCell* SMJJRankingScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // An empty queue or a cell of another type gives null here, and a new cell is made.
    auto* cell = dynamic_cast<SMJJRankingCell*>(table->dequeueCell());
    if (!cell) cell = SMJJRankingCell::create();
    if (!cell) return nullptr;
    engine::Array* records = getscore_ranks();
    const int count = records ? static_cast<int>(records->size()) : 0;
    // The rules decide which record a row shows; a negative answer means none, and the row is
    // drawn empty.
    const int record = ranking::recordOfRow(count, static_cast<int>(index));
    cell->show(record < 0 ? nullptr : records->atAs<Dictionary>(static_cast<std::size_t>(record)),
               language_->getString("JI_FENS"));
    return cell;
}

void SMJJRankingScene::layerActionDelegate(int, int senderTag, engine::Object*) {
    if (senderTag != SMJJRankingBottomLayer::kClaim || !bottomLayer_) return;
    // Read at the press and copied into the callback, so the request carries this level whenever
    // it is sent.
    const std::uint16_t level = ranking::claimLevel(userModel_->getGameUserInfo());
    oneRequest(bottomLayer_->getbutn(), [level] {
        Module_St_mobile::getInstance()->sendGet_stss_rank_award(
            engine::CocoData<short>::create(static_cast<short>(level)));
    });
}

void SMJJRankingScene::get_stss_rank_award(Dictionary*) {
    // The reply's content is not read: its arrival alone closes the claim. The bar may not exist
    // yet if no group-score reply has come.
    if (!bottomLayer_) return;
    bottomLayer_->closeClaim();
    bottomLayer_->stopTimer();
}
