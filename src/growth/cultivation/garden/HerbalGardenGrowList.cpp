/*
 * Shows the garden's plots as table rows and turns button presses into server requests, whose
 * replies change the plots and redraw the table. Loading is a chain: once the herbs template is
 * stored the plots are asked for, and their arrival asks for the dew count and price. Harvest and
 * clearing replies name no plot, so the ids of sent requests are queued, and the oldest must be
 * taken before the reply's handler runs. A cooldown is kept in its plot as an end time, so
 * redrawing a row does not restart it. Fortune and experience trees go through a planting screen
 * pushed on top.
 */
#include "growth/cultivation/garden/HerbalGardenGrowList.h"

#include <algorithm>

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "growth/cultivation/garden/HerbalGardenGrowCell.h"
#include "growth/cultivation/garden/PlantHerbalGardenScene.h"
#include "link/PINetwork.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "records/TemplateData.h"
#include "scene/stack/SceneControl.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/lists/Countdown.h"
#include "widget/util/Lists.h"

using engine::Dictionary;

namespace {
constexpr const char* kHerbsTemplate = "herbs";
/// Added to a plot: the end of its cooldown, taken when its "cd" arrived.
constexpr const char* kCdEnd = "cd_end";
// Space left under the table for the dew bar. The table is raised and shortened by the same
// amount, so its upper edge stays put when this value changes.
constexpr float kTableTop = 124;
/// The replies that carry no plot: each answers the oldest request of its kind still out.
constexpr std::uint32_t kHarvestReply = requestKey(Module_Mobile::kModuleId, 89);
constexpr std::uint32_t kClearReply = requestKey(Module_Mobile::kModuleId, 93);

// Worked out from the stored end at every call: a plot stamped with 90 seconds gives about 60 half
// a minute later, while its "cd" field still says 90.
std::int64_t cooldownLeft(const Dictionary* plot) { return Deadline::of(plot, kCdEnd).secondsLeft(); }
}  // namespace

// Matches by farmland id, not by pointer, so plant_herbs can pass the planting reply itself as the
// plot to look for. A null list or plot gives -1, and null entries are skipped.
int getHerbsByData(engine::Array* plots, Dictionary* plot) {
    if (!plots || !plot) return -1;
    const std::int64_t id = plot->number("farmland_id");
    for (std::size_t i = 0; i < plots->size(); ++i) {
        auto* p = plots->atAs<Dictionary>(i);
        if (p && p->number("farmland_id") == id) return static_cast<int>(i);
    }
    return -1;
}

bool HerbalGardenGrowList::init() {
    if (!TableViewScene::init()) return false;
    dew_ = 0;
    remaining_ = 0;
    // Read once, so every row drawn by this screen uses the same answer about the token tree.
    tokenTreeOpen_ = getFunctionState(garden::kTokenTreeFunction);
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::TableView* table = getTable()) {
        table->setViewSize(
            {visible.width, static_cast<float>(static_cast<int>(visible.height - kBarHeight - kTableTop))});
        table->setPosition(0, kTableTop);
    }
    return true;
}

std::string HerbalGardenGrowList::getTitel() { return language_->getString("YYZZ_titel"); }

void HerbalGardenGrowList::initView() {
    TableViewScene::initView();
    hideTopButn(UI_NODE_HOME);
    // The standard bar stays a child but gives up its tag, because the dew bar is added under that
    // same tag and a lookup by tag must find the dew bar.
    if (engine::Node* standard = getChildByTag(kBottomBarTag)) {
        standard->setVisible(false);
        standard->setTag(engine::kNoTag);
    }
    bar_ = BottomBarHerbalGarden::create();
    if (!bar_) return;
    bar_->setPosition(0, 0);
    bar_->setDelegate(this);
    addChild(bar_, static_cast<int>(kDewBarZ), kBottomBarTag);
}

// --- loading ------------------------------------------------------------------------------

void HerbalGardenGrowList::addAllNotification() {
    TableViewScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "get_farmlandinfo_list", &HerbalGardenGrowList::get_farmlandinfo_list);
    engine::observe(this, "buy_coin_tree_count_info", &HerbalGardenGrowList::buy_coin_tree_count_info);
    engine::observe(this, "buy_coin_tree_count", &HerbalGardenGrowList::buy_coin_tree_count);
    engine::observe(this, notice::kPlantHerbs, &HerbalGardenGrowList::plant_herbs);
    engine::observe(this, "harvest", &HerbalGardenGrowList::harvest);
    engine::observe(this, "clear_farmland_cd", &HerbalGardenGrowList::clear_farmland_cd);
    // Every harvest and clearing reply, refusals too, answers the oldest of its requests.
    centre.observe(this, link_notice::kReplyArrived, [this](engine::Object* o) {
        const std::optional<std::int64_t> key = engine::integerOf(o);
        // An object that holds no integer leaves the key empty, which equals neither reply key, so
        // no queue moves. The id is parked in a member for harvest() or clear_farmland_cd() to
        // collect, so this notice has to be delivered before theirs.
        if (key == kHarvestReply) answeringHarvest_ = harvests_.answered();
        else if (key == kClearReply) answeringClear_ = clears_.answered();
    });
}

void HerbalGardenGrowList::loadSceneData() {
    // The plots wait for the template because openPlanting later takes the seed table of its mode
    // from it.
    whenTemplatesStored({kHerbsTemplate}, [] { Module_Mobile::getInstance()->sendGet_farmlandinfo_list(); });
}

void HerbalGardenGrowList::onEnter() {
    TableViewScene::onEnter();
    // Back from the planting screen: the rows' countdowns start again from their deadlines.
    if (getIsLoadSceneData()) tableReload();
}

// --- the rows -----------------------------------------------------------------------------

std::size_t HerbalGardenGrowList::numberOfCellsInTableView(engine::TableView*) {
    return getData() ? getData()->size() : 0;
}

engine::TableViewCell* HerbalGardenGrowList::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<HerbalGardenGrowCell*>(table->dequeueCell());
    if (!cell) {
        cell = HerbalGardenGrowCell::create();
        if (!cell) return nullptr;
        // Set on new cells only; a cell taken back from the table already has this delegate.
        cell->setActionDelegate(this);
    }
    auto* plot = getData() ? getData()->atAs<Dictionary>(index) : nullptr;
    if (!plot) return cell;
    // The same deadline picks the row's look and drives its countdown, so the two cannot disagree.
    // The plot at index 0 is shown as number 1.
    const Deadline end = Deadline::of(plot, kCdEnd);
    const garden::PlotLook look = garden::plotLook(plot->i32("is_plant"), end.secondsLeft(), tokenTreeOpen_);
    cell->showPlot(plot, static_cast<int>(index) + 1, look, end);
    engine::ControlButton* harvest = cell->getShouhuo();
    // A reused cell may come from another plot, so the enabled state is set on every draw from the
    // requests still out. The keys must match the ones cellActionL sends with, or a reload would
    // enable a button whose request is unanswered.
    harvest->setEnabled(!requestIsOut(rowKey("harvest", plot->number("farmland_id"))));
    cell->getXianlinTree()->setEnabled(!requestIsOut(rowKey("plant", plot->number("farmland_id"))));
    return cell;
}

// Looks the plot up again when the answer comes, because the list may have been replaced since the
// request went out; -1 then means there is nothing left to update.
int HerbalGardenGrowList::plotIndex(std::int64_t farmlandId) const {
    engine::Array* plots = getData();
    if (!plots) return -1;
    for (std::size_t i = 0; i < plots->size(); ++i) {
        auto* p = plots->atAs<Dictionary>(i);
        if (p && p->number("farmland_id") == farmlandId) return static_cast<int>(i);
    }
    return -1;
}

// --- the buttons --------------------------------------------------------------------------

void HerbalGardenGrowList::cellActionL(int tag, engine::Object* data) {
    auto* plot = dynamic_cast<Dictionary*>(data);
    if (!plot) return;
    Module_Mobile* mobile = Module_Mobile::getInstance();
    const std::int64_t farmland = plot->number("farmland_id");
    switch (tag) {
        case garden::kHarvestButton:
            // The sending step captures locals by reference, so it must run before oneRequest
            // returns.
            oneRequest(
                buttonOf(plot, tag),
                [&] {
                    // Queued in the same step that sends. An id queued without a request, or a
                    // request without an id, would shift every later harvest reply onto the wrong
                    // plot.
                    harvests_.sent(farmland);
                    mobile->sendHarvest(engine::CocoData<int>::create(static_cast<int>(farmland)));
                },
                rowKey("harvest", farmland));
            break;
        case garden::kClearButton: {
            // Measured at the press, not taken from "cd", because the price depends on the seconds
            // still left.
            const std::int64_t left = cooldownLeft(plot);
            if (left <= 0) {
                // The countdown has run out since the rows were drawn: the plot is free.
                tableReload();
                break;
            }
            // The price is fixed when the question is shown. The farmland id travels with the
            // question instead of the plot, since a reply may replace the plot's dictionary before
            // the player answers.
            showSpendMesg(
                garden::clearCooldownPrice(left),
                [this](engine::Object* id) {
                    const int farmlandId = static_cast<int>(engine::integerOf(id).value_or(0));
                    oneRequest(
                        nullptr,
                        [&] {
                            clears_.sent(farmlandId);
                            Module_Mobile::getInstance()->sendClear_farmland_cd(
                                engine::CocoData<int>::create(farmlandId));
                        },
                        rowKey("clear", farmlandId));
                },
                engine::boxInt(static_cast<int>(farmland)));
            break;
        }
        case garden::kTokenButton:
            oneRequest(
                buttonOf(plot, tag),
                [&] {
                    // Planted straight from the row: the second argument is the role id, which the
                    // planting screen fills with the chosen role and which is 0 here.
                    mobile->sendPlant_herbs_new(engine::CocoData<int>::create(static_cast<int>(farmland)),
                                                engine::CocoData<int>::create(0),
                                                engine::CocoData<unsigned char>::create(garden::kTokenTree));
                },
                rowKey("plant", farmland));
            break;
        case garden::kFortuneButton:
            if (!canUseFunctionByFunctionIdAndShowMessge(garden::kFortuneTreeFunction)) break;
            // Judged by the dew count last received or counted down here, before any screen is
            // opened; an experience tree skips this check.
            if (garden::fortunePlanting(dew_) == garden::FortunePlanting::NoDew) {
                showMessage(language_->getString("YYZZ_xian_lu_bu_zhu"));
                break;
            }
            openPlanting(plot, garden::kFortuneMode);
            break;
        case garden::kExperienceButton: openPlanting(plot, garden::kExperienceMode); break;
        default: break;
    }
}

// Searches the table's nodes for the row holding this very dictionary; an equal copy would not
// match. Any tag but the harvest one yields the token tree button, and a plot without a row gives
// null.
engine::ControlButton* HerbalGardenGrowList::buttonOf(Dictionary* plot, int tag) const {
    engine::ControlButton* found = nullptr;
    if (engine::TableView* table = getTable()) {
        table->walk([&](engine::Node& n) {
            auto* cell = dynamic_cast<HerbalGardenGrowCell*>(&n);
            if (cell && cell->getCellData() == plot) {
                if (engine::ControlButton* b =
                        tag == garden::kHarvestButton ? cell->getShouhuo() : cell->getXianlinTree())
                    found = b;
            }
            return found == nullptr;
        });
    }
    return found;
}

void HerbalGardenGrowList::openPlanting(Dictionary* plot, int mode) {
    PlantHerbalGardenScene* planting = PlantHerbalGardenScene::create();
    if (!planting) return;
    // Mode and seed table are set before the push because the planting screen's loading reads
    // both. If the template is not stored, a null table is handed over and that screen fetches the
    // seeds itself.
    planting->setMode(mode);
    static const Json::Value none;
    TemplateData* herbs = storedTemplate(kHerbsTemplate);
    planting->setSeedTable(herbs ? herbs->getJson()[garden::seedTableName(mode)] : none);
    planting->setData(plot);
    pushSenc(planting, true);
}

void HerbalGardenGrowList::buyXianLu(int price) {
    // The purchases left stay at 0 until the purchase info arrives, so an earlier press is judged
    // by 0.
    if (garden::dewPurchase(remaining_) == garden::DewPurchase::NoneLeft) {
        showMessage(language_->getString("message_content_gou_mai_ci_shu_bu_gou"));
        return;
    }
    // The price serves only the question; the request carries none. The bar is looked up again
    // when the player agrees.
    showSpendMesg(
        price,
        [this](engine::Object*) {
            oneRequest(bar_ ? bar_->getbuy() : nullptr,
                       [] { Module_Mobile::getInstance()->sendBuy_coin_tree_count(); });
        },
        nullptr);
}

void HerbalGardenGrowList::closePlanting() {
    // All three conditions matter: a planting reply may arrive after the player has left the
    // planting screen or opened something above it, and then no other screen may be popped.
    BasicScene* top = SceneControl::getInstance()->getCurrentScene();
    if (top && top == getChildScene() && dynamic_cast<PlantHerbalGardenScene*>(top)) top->popSence(true);
}

// --- the answers --------------------------------------------------------------------------

void HerbalGardenGrowList::get_farmlandinfo_list(Dictionary* reply) {
    showPlots(reply);
    // Sent after the plots, and even when the reply was null, so the dew bar gets its figures in
    // either case.
    Module_Mobile::getInstance()->sendBuy_coin_tree_count_info();
}

void HerbalGardenGrowList::showPlots(Dictionary* reply) {
    // A null reply leads to an empty list and so to a table without rows.
    auto* plots = engine::Array::create();
    if (reply) {
        for (Dictionary* plot : reply->list("farminfo_list")) {
            // The end time is added to a copy, which keeps the extra key out of the reply's own
            // dictionary. It has to be stamped now, as "cd" counts seconds from the reply's
            // arrival.
            Dictionary* own = plot->copy();
            own->set(kCdEnd, Deadline::in(own->u32("cd")).box());
            plots->add(own);
        }
    }
    setData(plots);
    tableReload();
}

void HerbalGardenGrowList::harvest(Dictionary* reply) {
    // Taken and emptied in one step, ahead of the null check, so an id is used for one reply at
    // most and cannot leak into the next.
    const std::optional<std::int64_t> farmland = std::exchange(answeringHarvest_, std::nullopt);
    if (!reply || !farmland) return;
    const int index = plotIndex(*farmland);
    if (index < 0) return;
    auto* plot = getData()->atAs<Dictionary>(static_cast<std::size_t>(index));
    const std::int64_t cd = garden::cooldownAfterHarvest(reply->u8("type"), reply->u32("cd"));
    // Changed in place, so the row index and dictionary stay the same. A cooling plot counts as
    // free in "is_plant"; the end time is what tells it apart in tableCellAtIndex.
    plot->set("is_plant", engine::boxInt(garden::kFree));
    plot->set("cd", engine::CocoData<long long>::create(cd));
    plot->set(kCdEnd, Deadline::in(cd).box());
    tableReload();
}

void HerbalGardenGrowList::clear_farmland_cd(Dictionary* reply) {
    // The same hand-over as in harvest(), but from the clearing queue; the two are separate, so
    // replies of different kinds may overtake each other.
    const std::optional<std::int64_t> farmland = std::exchange(answeringClear_, std::nullopt);
    if (!reply || !farmland) return;
    const int index = plotIndex(*farmland);
    if (index < 0) return;
    auto* plot = getData()->atAs<Dictionary>(static_cast<std::size_t>(index));
    plot->set("is_plant", engine::boxInt(garden::kFree));
    plot->set("cd", engine::boxInt(0));
    plot->set(kCdEnd, Deadline().box());
    tableReload();
}

void HerbalGardenGrowList::plant_herbs(Dictionary* reply) {
    if (!reply) return;
    const int index = getHerbsByData(getData(), reply);
    // The reply doubles as the new plot and takes the old one's index, so the row order holds.
    // With three plots and index 2, removal leaves two and the insert at 2 appends. For an unknown
    // farmland the list stays as it is, yet the dew and the screen are still handled below.
    if (index >= 0) {
        getData()->removeAt(static_cast<std::size_t>(index));
        Dictionary* planted = reply->copy();
        planted->remove("result");
        getData()->insert(static_cast<std::size_t>(index), planted);
    }
    switch (reply->u8("type")) {
        case garden::kFortuneTree:
            // The dew count is not read from the reply, so the tree's cost is taken off here: 3
            // becomes 2, and 0 stays 0.
            upXianLu(std::max(0, dew_ - 1));
            tableReload();
            closePlanting();
            break;
        // Token trees are planted from the list, so there is no planting screen to close.
        case garden::kTokenTree: tableReload(); break;
        default:
            tableReload();
            closePlanting();
            break;
    }
}

void HerbalGardenGrowList::buy_coin_tree_count_info(Dictionary* reply) {
    if (!reply) return;
    upXianLu(reply->i32("coin_tree_count"));
    if (bar_) bar_->upSpendIngot(reply->i32("ingot"));
    remaining_ = reply->i32("remain_buy_times");
    upremain_buy_times(remaining_);
}

void HerbalGardenGrowList::buy_coin_tree_count(Dictionary* reply) {
    if (!reply) return;
    // This reply names its fields differently from the info reply: "coin_tree_counts" for
    // "coin_tree_count", and "next_buy_need_ingot" for "ingot".
    upXianLu(reply->i32("coin_tree_counts"));
    if (bar_) bar_->upSpendIngot(reply->i32("next_buy_need_ingot"));
    // The purchases left are counted down here, not read from the reply, and never drop below 0.
    remaining_ = std::max(0, remaining_ - 1);
    upremain_buy_times(remaining_);
}

void HerbalGardenGrowList::upXianLu(int dew) {
    dew_ = dew;
    if (bar_) bar_->upXianlu(dew_);
}

// Only passes the number to the bar, unlike upXianLu, which also stores its value; callers must
// set remaining_ themselves, as buyXianLu judges by it.
void HerbalGardenGrowList::upremain_buy_times(int remaining) {
    if (bar_) bar_->upRemainingPurchases(remaining);
}
