/*
 * Shows the alliance's members with their scores in a table and colours the player's own row.
 * loadSceneData sends the request; the answer comes back as a notification to
 * faction_roll_cake_info, which stores the member records as the table's data and reloads it, and
 * the table then takes its cells from tableCellAtIndex. The rows keep the order of the reply, as
 * nothing is sorted here.
 */
#include "activity/alliance/dice/GangRankingScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr float kStripHeight = 70;
}  // namespace

bool GangRankingCell::init() {
    if (!CCTableCellText::init()) return false;
    number_ = getText("", {255, 255, 255}, look::kTitleSize);
    // Anchored at the middle of its right edge, so short and long scores, 95 or 860, both end at x
    // 703.
    number_->setAnchorPoint({1, 0.5f});
    number_->setPosition(703, 51);
    addChild(number_, 1);
    return true;
}

void GangRankingCell::setTextColor(engine::Color3 colour) {
    if (getCellTitel()) getCellTitel()->setColor(colour);
    number_->setColor(colour);
}

bool GangRankingScene::init() {
    if (!TableViewScene::init()) return false;
    setTitel(std::string(language_->getString("BPJXGZ_titel")));
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (auto* strip = OnTextBlackBase::create()) {
        strip->initView({720, kStripHeight});
        strip->setPosition(0, visible.height - 184);
        strip->setTextString(language_->getString("BPJXGZ_zuigao_ZGDRJFPH"));
        addChild(strip, 1);
    }
    // The table gives up the height of the strip: a view 1000 high becomes 930.
    if (engine::TableView* table = getTable()) {
        const engine::Size view = table->viewSize();
        table->setViewSize({view.width, view.height - kStripHeight});
    }
    return true;
}

void GangRankingScene::addAllNotification() {
    TableViewScene::addAllNotification();
    engine::observe(this, "faction_roll_cake_info", &GangRankingScene::faction_roll_cake_info);
}

void GangRankingScene::loadSceneData() { Module_Mobile::getInstance()->sendFaction_roll_cake_info(); }

void GangRankingScene::faction_roll_cake_info(Dictionary* reply) {
    if (!reply) return;
    auto* rows = engine::Array::create();
    for (Dictionary* member : reply->list("faction_member_score")) rows->add(member);
    setData(rows);
    tableReload();
}

std::size_t GangRankingScene::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

engine::TableViewCell* GangRankingScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<GangRankingCell*>(table->dequeueCell());
    // The table has no cell to reuse at first, so the cast gives null and a new cell is made.
    if (!cell) {
        cell = GangRankingCell::create();
        if (!cell) return nullptr;
    }
    const Dictionary* row = getData() ? getData()->atAs<Dictionary>(index) : nullptr;
    const bool own = row && row->number("player_id") == userModel_->getplayer_id();
    // Set on every pass, not just for the own row: a reused cell still has the colour of the row
    // it showed before.
    cell->setTextColor(own ? kOwnRow : kOtherRow);
    cell->getCellTitel()->setString(row ? row->text("nickname") : "");
    cell->getnumber()->setString(row ? std::to_string(row->u32("score")) : "");
    return cell;
}
