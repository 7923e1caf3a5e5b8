/*
 * Shows the Buddha's offerings on the shared incense list, but with rows and a selection of its
 * own. loadSceneData fetches the template, and the rows are built when get_player_incense_type
 * brings the player's state and level, so the template must be stored by then for rows to appear.
 * A press records the row and prepares a request; player_rulai_incense announces the recorded row
 * and closes the day.
 */
#include "activity/daily/incense/BuddhaListSence.h"

#include "activity/daily/incense/BurnIncenseCell.h"
#include "engine/core/Notifications.h"
#include "records/TemplateData.h"

using engine::Dictionary;

namespace {
constexpr const char* kRulaiTemplate = "rulai";
constexpr const char* kDayDone = "今日已上香，请明日再来";
}  // namespace

bool BuddhaListSence::init() {
    if (!IncenseListScene::init()) return false;
    setTitel("如来上香");
    return true;
}

void BuddhaListSence::addAllNotification() {
    IncenseListScene::addAllNotification();
    engine::observe(this, "get_player_incense_type", &BuddhaListSence::get_player_incense_type);
    engine::observe(this, "player_rulai_incense", &BuddhaListSence::player_rulai_incense);
}

void BuddhaListSence::loadSceneData() {
    if (!hasTemplateData(kRulaiTemplate)) requestTemplateData(kRulaiTemplate);
}

// The selection is kept as an index and checked against the current rows, so an index left from a
// longer list gives null. The pointer is good until rows_ is rebuilt or cleared.
const incense::Offering* BuddhaListSence::getincenseItem() const {
    return chosen_ && *chosen_ < rows_.size() ? &rows_[*chosen_] : nullptr;
}

void BuddhaListSence::get_player_incense_type(Dictionary* reply) {
    if (!reply) return;
    const int type = reply->u8("incense_type");
    // Type 0 gives 1 (may offer) and type 1 gives 0. Larger types are caught first, because 1 -
    // type would be negative and turn into true.
    mayOffer_ = type < 2 ? 1 - type : 0;
    if (type != 0) {
        showNoInfo(true, kDayDone);
        return;
    }
    level_ = reply->u8("rulai_level");
    TemplateData* rulai = storedTemplate(kRulaiTemplate);
    static const Json::Value none;
    const Json::Value& document = rulai ? rulai->getJson() : none;
    // This template keeps its rows under "offerings", beside "attr", whereas getListData of the
    // base class takes the whole template as the array. The type is tested before the key lookup,
    // and anything but an object leaves the list empty.
    rows_ = incense::offeringsOf(document.isObject() ? document["offerings"] : none);
    tableReload();
}

// Joins the share for the player's level with the offering's own fame: a 10% share and a fame of
// 30 give "护送声望+10%  声望＋30". It reads level_, so the level must be set before the table reloads.
std::string BuddhaListSence::rewardOf(const incense::Offering& offering) const {
    TemplateData* rulai = const_cast<BuddhaListSence*>(this)->storedTemplate(kRulaiTemplate);
    static const Json::Value none;
    // No "attr" row at the player's level: an empty share rather than a read of nothing.
    const std::string share = incense::buddhaShare(rulai ? rulai->getJson() : none, level_, offering.id);
    return share + "  声望＋" + offering.fame;
}

engine::TableViewCell* BuddhaListSence::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<BurnIncenseCell*>(table->dequeueCell());
    if (!cell) {
        cell = BurnIncenseCell::create();
        if (!cell) return nullptr;
    }
    cell->setActionDelegate(this);
    cell->getbtn_118()->setTag(static_cast<int>(index));
    if (index < rows_.size()) initCellData(cell, rows_[index]);
    return cell;
}

void BuddhaListSence::initCellData(BurnIncenseCell* cell, const incense::Offering& offering) {
    cell->getCellTitel()->setString(offering.name);
    const incense::Price price = incense::priceOf(offering, "需", "阅历", "元宝");
    cell->getspendText()->setString(price.text);
    cell->getspendText()->setPositionX(17 + cell->getCellTitel()->contentSize().width + 10);
    cell->setPaidLook(price.paidLook);
    cell->getrewardText()->setString(rewardOf(offering));
}

void BuddhaListSence::cellActionL(int row, engine::Object*) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
    setincenseItem(static_cast<std::size_t>(row));
    // The request is made ready but, as in the game, not sent.
    request_ = Dictionary::create();
    request_->set("incense_type", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(rows_[row].id)));
}

void BuddhaListSence::player_rulai_incense(Dictionary*) {
    mayOffer_ = false;
    const incense::Offering* chosen = getincenseItem();
    // The message is made before rows_ is cleared, since chosen points into that list.
    if (chosen) {
        auto* message = Dictionary::create();
        message->set("showMessageTitel", engine::box("上" + chosen->name + "成功"));
        message->set("showMessageContent", engine::box(rewardOf(*chosen)));
        engine::post("showMessageWithTitel", message);
    }
    rows_.clear();
    tableReload();
    chosen_.reset();
    showNoInfo(true, kDayDone);
}
