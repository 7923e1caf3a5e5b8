/*
 * Drives the incense list from template rows to a finished offering. getListData fills offerings_,
 * tableCellAtIndex turns each entry into a cell, and offer sends a request for the pressed row,
 * after a confirmation if it costs ingots. While that request is out, offeringOut_ and selected_
 * tie the coming notice to its row. incenseSuccsee then takes the refusal or the success and
 * redraws the table.
 */
#include "activity/daily/incense/IncenseListScene.h"

#include "activity/daily/incense/BurnIncenseCell.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"

using engine::Dictionary;

namespace {
/// The key of the offering while it is out: one at a time, whichever row.
constexpr const char* kOfferingKey = "incense:offering";
constexpr std::uint8_t kWatermarkOpacity = 60;
}  // namespace

bool IncenseListScene::init() {
    if (!TableViewScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    // Starts on "faction_offerings"; a derived scene that wants the other template chooses it
    // after this init has run.
    mars_ = false;
    selected_.reset();
    return true;
}

void IncenseListScene::addAllNotification() {
    TableViewScene::addAllNotification();
    engine::observe(this, "jishengSuccsee", &IncenseListScene::incenseSuccsee);
}

engine::Size IncenseListScene::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return BurnIncenseCell::kCellSize;
}

// The pointer leads into offerings_, so it dies when the list is cleared or rebuilt. No selection,
// or an index beyond the list, gives null.
const incense::Offering* IncenseListScene::getShangXiangItem() const {
    return selected_ && *selected_ < offerings_.size() ? &offerings_[*selected_] : nullptr;
}

std::string IncenseListScene::getZhuFu(int count) {
    return incense::blessingText(language_->getString("user_bless"), count, language_->getString("dan_ge_chi"));
}

engine::TableViewCell* IncenseListScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<BurnIncenseCell*>(table->dequeueCell());
    if (!cell) {
        cell = BurnIncenseCell::create();
        if (!cell) return nullptr;
    }
    cell->setActionDelegate(this);
    // Cells are reused for other rows, so the tag is written each time; it is the row number that
    // cellActionL gets back.
    cell->getbtn_118()->setTag(static_cast<int>(index));
    if (index < offerings_.size()) initCellData(cell, offerings_[index]);
    // Buttons follow the request key rather than a state of their own, which is why a reload is
    // enough to lock or release them all.
    cell->getbtn_118()->setEnabled(!requestIsOut(kOfferingKey));
    return cell;
}

void IncenseListScene::initCellData(BurnIncenseCell* cell, const incense::Offering& offering) {
    cell->getCellTitel()->setString(offering.name);
    const incense::Price price =
        incense::priceOf(offering, language_->getString("dan_ge_xu"), language_->getString("user_skill"),
                         language_->getString("ling_qu_JL_fan_bei2"));
    cell->getspendText()->setString(price.text);
    // Needs the title's text set first, as its width is measured here. 17 is the title's x and 10
    // the gap, so a title 60 wide puts the price at 87.
    cell->getspendText()->setPositionX(17 + cell->getCellTitel()->contentSize().width + 10);
    cell->setPaidLook(price.paidLook);
    cell->getrewardText()->setString(incense::rewardText(getZhuFu(static_cast<int>(offering.blessingCount)),
                                                         language_->getString("user_fame"), offering.fame));
}

// Below 1 the rows go and the closing text appears. With 1 or more the rows are left as they are,
// so a caller that has none yet must also call getListData.
void IncenseListScene::upRemain_insense_times(int remaining) {
    remaining_ = remaining;
    if (remaining < 1) {
        offerings_.clear();
        tableReload();
        showNoInfo(true, language_->getString("bai_guan_shangxiang_end"));
    }
}

// Without a stored template the null value stands in, and the list comes out empty.
void IncenseListScene::getListData() {
    TemplateData* rows = storedTemplate(templateType());
    static const Json::Value none;
    offerings_ = incense::offeringsOf(rows ? rows->getJson() : none);
    tableReload();
}

engine::Sprite* IncenseListScene::setJiShenackground(const std::string& image) {
    auto* sprite = engine::Sprite::create(image);
    if (!sprite) return nullptr;
    // A watermark: faint, so that the rows over it stay readable.
    sprite->setOpacity(kWatermarkOpacity);
    addChild(sprite, 0);
    return sprite;
}

// A row out of range, or a press while a request is out, is dropped before the selection changes,
// so the selection still names the row whose notice is awaited.
void IncenseListScene::offer(std::size_t row, void (*send)(int offeringId)) {
    if (row >= offerings_.size() || requestIsOut(kOfferingKey)) return;
    setShangXiangItem(row);
    const incense::Offering offering = offerings_[row];
    const int id = static_cast<int>(offering.id);
    // Runs at once or after the confirmation, when offer has already returned; it therefore holds
    // the id and sender by value. The cell is looked up only now and may be null, in which case
    // the request is made without a button.
    auto go = [this, send, id](engine::Object*) {
        engine::TableView* table = getTable();
        engine::TableViewCell* cell = table ? table->cellAtIndex(*selected_) : nullptr;
        auto* incenseCell = dynamic_cast<BurnIncenseCell*>(cell);
        if (oneRequest(
                incenseCell ? incenseCell->getbtn_118() : nullptr, [send, id] { send(id); }, kOfferingKey)) {
            // Asks the key instead of assuming true, so the flag agrees with what the buttons will
            // show on reload.
            offeringOut_ = requestIsOut(kOfferingKey);
            tableReload();  // every row's button waits for the notice
        }
    };
    if (incense::needsConfirmation(offering)) showSpendMesg(static_cast<int>(offering.ingot), go, nullptr);
    else go(nullptr);
}

void IncenseListScene::incenseSuccsee(Dictionary* notice) {
    // A notice with no offering of ours out (late, repeated) names nothing on this screen.
    const incense::Offering* offering = getShangXiangItem();
    if (!offeringOut_ || !offering || !notice) return;
    // Cleared before the refusal is told from the success, so either outcome ends the wait and a
    // repeated notice stops at the check above.
    offeringOut_ = false;
    const std::string zhufu = notice->text("zhufu");
    const std::string lingqu = notice->text("lingqu");
    if (!incense::isSuccess(lingqu)) {
        // A refusal: count, rows and selection stay; its spend is dropped with its reply.
        if (!zhufu.empty()) showMessage(zhufu);
        tableReload();
        return;
    }
    // A copy, because the next line clears offerings_ when the last offering is used (remaining 1
    // becomes 0), and the pointer would then lead nowhere.
    const incense::Offering done = *offering;
    upRemain_insense_times(remaining_ - 1);
    userModel_->clearWillSpend();
    const std::string title = language_->getString("bai_guan_shang_xiang_chenggong");
    const std::string content = incense::successText(zhufu, done, language_->getString("dan_ge_chi"),
                                                     language_->getString("user_fame"), lingqu);
    engine::logLine("showMessageTitel:" + title);
    engine::logLine("showMessageContent:" + content);
    auto* message = Dictionary::create();
    message->set("showMessageTitel", engine::box(title));
    message->set("showMessageContent", engine::box(content));
    engine::post("showMessageWithTitel", message);
    tableReload();
}
