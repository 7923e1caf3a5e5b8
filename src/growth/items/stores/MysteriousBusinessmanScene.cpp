/*
 * Lists the merchant's offers, sells them and counts down to the next list. The list is asked for
 * once both templates are stored; its reply replaces the rows, sets the deadline and starts a
 * one-second tick, which asks for a new list when the time runs out. A tap prices the offer from
 * the templates, confirms any ingot fee and sends the purchase. The success reply is matched to
 * its row by item and store ids, and that row is then marked as bought.
 */
#include "growth/items/stores/MysteriousBusinessmanScene.h"

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "growth/items/stores/MysteriousBusinessmanCell.h"
#include "link/CCSocket.h"
#include "link/PINetwork.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/Lists.h"

using engine::Dictionary;

namespace {
constexpr const char* kStoreTemplate = "itemstore";
constexpr const char* kItemTemplate = "item_ext";
constexpr const char* kTick = "merchant-refresh";

/// The key of an offer's purchase while it is out.
std::string purchaseKey(const Dictionary* offer) {
    // Both ids go into the key, so the same item offered under two store ids has two separate
    // requests. The cell and the purchase must build it the same way, or the button would not stay
    // off while its request is out.
    return rowKey("offer" + std::to_string(offer->u32("lucky_store_id")), offer->u32("item_id"));
}

stores::OfferKey keyOf(const Dictionary* offer) {
    return offer ? stores::OfferKey{offer->u32("item_id"), offer->u32("lucky_store_id")} : stores::OfferKey{};
}
}  // namespace

MysteriousBusinessmanScene::~MysteriousBusinessmanScene() {
    // The tick's callback holds a bare pointer to this scene, so it must not outlive it.
    engine::Scheduler::shared().unschedule(this, kTick);
    // The server hears that the player left the store; without a link there is no one to tell.
    CCSocket* link = PINetwork::getInstance()->getSocket();
    if (link && link->getIsConnect()) Module_Mobile::getInstance()->sendClose_lucky_store_panel();
}

bool MysteriousBusinessmanScene::init() {
    if (!TableViewScene::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::TableView* table = getTable()) {
        // The table gives up the strip's height as well as both bars, and starts above the strip,
        // so the last row is not covered.
        table->setViewSize({visible.width, visible.height - kBarHeight - kBottomBarHeight - kStripHeight});
        table->setPosition(0, kBottomBarHeight + kStripHeight);
    }
    strip_ = OnTextBlackBase::create();
    strip_->initView({visible.width, kStripHeight});
    strip_->setPosition(0, kBottomBarHeight);
    if (engine::Label* text = strip_->gettext()) {
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(17, kStripHeight / 2);
    }
    addChild(strip_, 1);
    upText(0);
    return true;
}

std::string MysteriousBusinessmanScene::getTitel() { return language_->getString("SMSR_titel"); }

void MysteriousBusinessmanScene::addAllNotification() {
    TableViewScene::addAllNotification();
    engine::observe(this, notice::kLuckyShopItemList, &MysteriousBusinessmanScene::lucky_shop_item_list);
    engine::observe(this, "buy_lucky_shop_item_sucess", &MysteriousBusinessmanScene::buy_lucky_shop_item_sucess);
}

void MysteriousBusinessmanScene::loadSceneData() {
    Module_Mobile::getInstance()->sendLucky_store_online();
    // Rows take their names and prices from these two templates, so the list request waits until
    // both are there.
    whenTemplatesStored({kStoreTemplate, kItemTemplate},
                        [] { Module_Mobile::getInstance()->sendGet_lucky_store_item_list(); });
}

void MysteriousBusinessmanScene::onEnter() {
    TableViewScene::onEnter();
    // Before the first list there is no deadline to count to; the list's reply starts the tick in
    // that case.
    if (listed_) startTick();
}

void MysteriousBusinessmanScene::onExit() {
    TableViewScene::onExit();
    stopTick();
}

// --- the countdown ------------------------------------------------------------------------

void MysteriousBusinessmanScene::upText(int seconds) {
    if (strip_) strip_->setTextString(std::string(language_->getString("SMSR_shua_xin")) + clockText(seconds));
}

void MysteriousBusinessmanScene::startTick() {
    auto& scheduler = engine::Scheduler::shared();
    // Both entering the screen and a new list come here, so the old tick is removed first to keep
    // a single one running.
    scheduler.unschedule(this, kTick);
    scheduler.schedule(this, kTick, 1.0f, [this](float) { upSeconds(); });
}

void MysteriousBusinessmanScene::stopTick() { engine::Scheduler::shared().unschedule(this, kTick); }

void MysteriousBusinessmanScene::upSeconds() {
    // The time left is read from the deadline, not counted down by ticks, so the strip is right
    // again after the tick has been stopped for a while.
    const std::int64_t left = refresh_.secondsLeft();
    upText(static_cast<int>(left));
    if (left > 0) return;
    // The hour is over: the offers are renewed.
    stopTick();
    // Clearing the flag keeps onEnter from restarting the tick on a spent deadline while the new
    // list is awaited.
    listed_ = false;
    Module_Mobile::getInstance()->sendGet_lucky_store_item_list();
}

// --- the rows -----------------------------------------------------------------------------

std::size_t MysteriousBusinessmanScene::numberOfCellsInTableView(engine::TableView*) {
    return getData() ? getData()->size() : 0;
}

stores::OfferPrice MysteriousBusinessmanScene::priceOf(Dictionary* offer) {
    const std::int64_t storeId = offer->u32("lucky_store_id");
    // An offer without a store id has no row in the store template and is priced from its item row
    // alone.
    return stores::offerPrice(storeId, storeId ? templateRow(kStoreTemplate, storeId) : nullptr,
                              templateRow(kItemTemplate, offer->u32("item_id")));
}

std::string MysteriousBusinessmanScene::nameOf(Dictionary* offer) {
    return templateName(kItemTemplate, offer->u32("item_id"));
}

engine::TableViewCell* MysteriousBusinessmanScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<MysteriousBusinessmanCell*>(table->dequeueCell());
    if (!cell) {
        cell = MysteriousBusinessmanCell::create();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
    }
    auto* offer = getData() ? getData()->atAs<Dictionary>(index) : nullptr;
    cell->setData(offer);
    if (!offer) return cell;
    const stores::OfferPrice price = priceOf(offer);
    // The fee and count are written into the offer itself; the purchase reply later reads
    // "itemCount" for its message.
    offer->set("yuanbaoxianfei", engine::CCUInt::create(static_cast<std::uint32_t>(price.ingotFee())));
    offer->set("itemCount", engine::CCUInt::create(static_cast<std::uint32_t>(price.count)));
    // Without a known price the count is taken as 1, which leaves the bare name as the title.
    cell->getCellTitel()->setString(stores::offerTitle(nameOf(offer), price.known ? price.count : 1));
    cell->upSpend(price.known, price.ingots, price.price);
    const bool onSale = offer->u8("buy_flag") == stores::kOnSale;
    // An offer the templates do not price is shown, and not sold.
    cell->showOnSale(onSale && price.known, !onSale);
    // Set on each binding, because a reused cell may still carry another offer's disabled button.
    cell->getbtn_118()->setEnabled(!requestIsOut(purchaseKey(offer)));
    return cell;
}

void MysteriousBusinessmanScene::cellActionL(int, engine::Object* data) {
    auto* offer = dynamic_cast<Dictionary*>(data);
    // The flag is checked again here, since the offer may have been bought after its row was
    // drawn.
    if (!offer || offer->u8("buy_flag") != stores::kOnSale) return;
    const stores::OfferPrice price = priceOf(offer);
    if (!price.known) return;
    setItem(offer);
    // The ids and the key are copied, so a confirmation answered after a new list has replaced the
    // rows still buys the offer that was tapped.
    auto send = [itemId = offer->u32("item_id"), storeId = offer->u32("lucky_store_id"),
                 key = purchaseKey(offer)](engine::Object*) {
        oneRequest(
            nullptr,
            [&] {
                auto* fields = Dictionary::create();
                fields->set("item_id", engine::CocoData<int>::create(static_cast<int>(itemId)));
                fields->set("lucky_store_id", engine::CocoData<int>::create(static_cast<int>(storeId)));
                Module_Mobile::getInstance()->sendBuy_lucky_store_item(fields);
            },
            key);
    };
    // An offer that costs no ingots is sent at once; otherwise the purchase waits as the callback
    // of the spending prompt.
    if (price.ingotFee() == 0) send(nullptr);
    else showSpendMesg(price.ingotFee(), send, nullptr);
}

// --- the answers --------------------------------------------------------------------------

void MysteriousBusinessmanScene::lucky_shop_item_list(Dictionary* reply) {
    if (!reply) return;
    auto* offers = engine::Array::create();
    // Copies are kept because the rows write their price fields and the bought flag into them.
    for (Dictionary* offer : reply->list("item_list")) offers->add(offer->copy());
    setData(offers);
    tableReload();
    refresh_ = Deadline::in(reply->u16("refresh_seconds"));
    upText(static_cast<int>(refresh_.secondsLeft()));
    listed_ = true;
    startTick();
}

void MysteriousBusinessmanScene::buy_lucky_shop_item_sucess(Dictionary* reply) {
    if (!reply) return;
    // The answer names its offer: a second purchase made before it came cannot take its place.
    std::vector<stores::OfferKey> keys;
    // One key is pushed for each row, even one that is not a dictionary, so positions in the keys
    // match positions in the data.
    if (engine::Array* offers = getData())
        for (engine::Object* o : *offers) keys.push_back(keyOf(dynamic_cast<Dictionary*>(o)));
    const int index = stores::offerNamed(keys, keyOf(reply));
    // The ingot balance is asked for before the row check, so it is refreshed even when the offer
    // has already left the list.
    Module_Mobile::getInstance()->sendGet_player_ingot();
    if (index < 0) return;
    auto* offer = getData()->atAs<Dictionary>(static_cast<std::size_t>(index));
    offer->set("buy_flag", engine::boxInt(stores::kBought));
    if (offer->u32("item_id") != 0)
        showMessage(stores::purchaseText(language_->getString("ju_bao_peng_huo_de"), nameOf(offer),
                                         static_cast<int>(offer->u32("itemCount"))));
    tableReload();
    // The selection is cleared only if it is this offer; another one tapped in the meantime stays
    // selected.
    if (getItem() == offer) setItem(nullptr);
}
