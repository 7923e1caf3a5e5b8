/*
 * Lists the goods of the store, sends purchases and keeps stock and daoyuan up to date from the
 * answers. Once the goods template is stored, the goods and the daoyuan are asked for; the answers
 * become the table's data, and rows join that data with template prices. The chosen quantity lives
 * in each good's dictionary as "buy_number", written by the cell and read back when buying. A sent
 * purchase waits in out_ until a reply moves it to answering_, where the purchase handler picks it
 * up, so the arrival notice has to come before that handler.
 */
#include "growth/items/stores/XianJieStore.h"

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "growth/items/stores/XianJieStoreCell.h"
#include "link/PINetwork.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr const char* kGoodsTemplate = "daoyuan_goods";
constexpr int kDaoyuan = 1;  // "resource_type" of daoyuan
// Compared with the integer the arrival notice carries, to tell purchase replies from the other
// traffic on the link.
constexpr std::uint32_t kPurchaseReply = requestKey(Module_St_mobile::kModuleId, 30);
constexpr engine::Color3 kWhite{255, 255, 255};

// One key per good, so a purchase that is out turns off the button of that good alone.
std::string purchaseKey(std::int64_t itemId) { return rowKey("good", itemId); }
}  // namespace

bool XianJieStore::init() { return TableViewScene::init(); }

std::string XianJieStore::getTitel() { return language_->getString("XIAN_JIE_SHANG_DIAN"); }

void XianJieStore::initView() {
    TableViewScene::initView();
    BottomBarLayer* bar = bottomBar();
    // Without a bar the daoyuan icon and label stay null; upDaoyuan allows for that and still
    // keeps the figure.
    if (!bar) return;
    engine::Label* ingots = bar->getgoldText();
    const float y = ingots ? ingots->position().y : 45;
    if (engine::Sprite* icon = bar->geticonGold()) icon->setPosition(152, icon->position().y);
    if (ingots) {
        ingots->setAnchorPoint({0, 0.5f});
        ingots->setPosition(225, y);
    }
    daoyuanIcon_ = engine::Sprite::create("icon_DY.png");
    if (daoyuanIcon_) {
        daoyuanIcon_->setScale(0.75f);  // clear of the figure beside it
        daoyuanIcon_->setPosition(395, y);
        bar->addChild(daoyuanIcon_, 1);
    }
    daoyuanText_ = getText("0", kWhite, 36);
    // Anchored at its right edge, the figure grows to the left as it gains digits; upDaoyuan moves
    // the icon to keep clear of it.
    daoyuanText_->setAnchorPoint({1, 0.5f});
    daoyuanText_->setPosition(600, y);
    bar->addChild(daoyuanText_, 1);
}

void XianJieStore::addAllNotification() {
    TableViewScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "st_login", &XianJieStore::st_login);
    engine::observe(this, "get_player_resource", &XianJieStore::get_player_resource);
    engine::observe(this, "daoyuan_shop_item_list", &XianJieStore::daoyuan_shop_item_list);
    engine::observe(this, "buy_daoyuan_shop_item", &XianJieStore::buy_daoyuan_shop_item);
    // Every purchase reply, refusals too, answers the oldest purchase still out.
    centre.observe(this, link_notice::kReplyArrived, [this](engine::Object* o) {
        if (engine::integerOf(o) != kPurchaseReply) return;
        // Emptied first, so a purchase left from an earlier reply that no handler took is not
        // credited to this one.
        answering_.reset();
        if (out_.empty()) return;
        answering_ = out_.front();
        out_.pop_front();
        // A refusal leaves the row as it was; its button comes back once the reply is handled.
        engine::Scheduler::shared().scheduleOnce(this, "store-redraw", 0, [this] { tableReload(); });
    });
    // Replies to purchases sent over the lost link will not come. Left in the queue, those
    // purchases would be matched with the replies to later ones.
    centre.observe(this, link_notice::kLinkLost, [this](engine::Object*) { out_.clear(); });
}

void XianJieStore::loadSceneData() {
    // Names and prices come from the template, so rows built before it is stored would have
    // neither.
    whenTemplatesStored({kGoodsTemplate}, [this] { askGoods(); });
}

void XianJieStore::askGoods() {
    Module_St_mobile::getInstance()->sendDaoyuan_shop_item_list();
    Module_Mobile::getInstance()->sendGet_player_resource(engine::CocoData<unsigned char>::create(kDaoyuan));
}

void XianJieStore::onExit() {
    TableViewScene::onExit();
    // The store speaks to the cross-server host; the main link comes back when it is left.
    PINetwork::getInstance()->connectToHost();
}

// --- the rows -----------------------------------------------------------------------------

std::size_t XianJieStore::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

stores::GoodPrice XianJieStore::priceOf(std::int64_t itemId) {
    return stores::goodPrice(templateRow(kGoodsTemplate, itemId));
}

// Returns the dictionary held in the table's data, not a copy, so what the caller changes shows at
// the next reload. Null when the list is absent or lacks the good.
Dictionary* XianJieStore::goodOf(std::int64_t itemId) const {
    if (engine::Array* goods = getData())
        for (engine::Object* o : *goods)
            if (auto* good = dynamic_cast<Dictionary*>(o); good && good->u8("item_id") == itemId) return good;
    return nullptr;
}

engine::TableViewCell* XianJieStore::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<XianJieStoreCell*>(table->dequeueCell());
    if (!cell) {
        cell = XianJieStoreCell::create();
        if (!cell) return nullptr;
        // Set once, when the cell is made; a cell taken back from the table still has its
        // delegate.
        cell->setActionDelegate(this);
    }
    auto* good = getData() ? getData()->atAs<Dictionary>(index) : nullptr;
    // Handed over even when null, so a reused cell does not go on holding the good of its former
    // row.
    cell->setData(good);
    if (!good) return cell;
    const std::int64_t itemId = good->u8("item_id");
    const stores::GoodPrice price = priceOf(itemId);
    cell->setShengYuNum(good->u16("item_num"));
    // Brings back the quantity chosen for this good, which a reused cell would otherwise show from
    // another row.
    cell->setbuyNumber(good->i32("buy_number"));
    cell->setIconImage(getItemIcon(static_cast<int>(itemId)));
    cell->getwupinNameText()->setString(templateName(kGoodsTemplate, itemId));
    cell->showPrice(price);
    cell->canBuy(stores::goodBuyable(price, good->u16("item_num"), itemId, invite_, requestIsOut(purchaseKey(itemId))));
    cell->getmaskLayer()->setVisible(index % 2 == 1);
    return cell;
}

void XianJieStore::cellActionL(int tag, engine::Object* data) {
    auto* good = dynamic_cast<Dictionary*>(data);
    if (tag != XianJieStoreCell::kBuy || !good) return;
    const std::int64_t itemId = good->u8("item_id");
    const int quantity = good->i32("buy_number");
    const stores::GoodPrice price = priceOf(itemId);
    // The id and quantity are captured by value: with ingots the call comes only after the player
    // confirms, and by then the row may show another good or quantity.
    auto send = [this, itemId, quantity](engine::Object*) {
        oneRequest(
            nullptr,
            [&] {
                auto* fields = Dictionary::create();
                fields->set("item_id", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(itemId)));
                fields->set("item_num", engine::CocoData<short>::create(static_cast<short>(quantity)));
                // Queued in the same step as the send, so the order of out_ is the order of the
                // requests. The reply observer relies on that, as it matches by position and not
                // by item id.
                out_.push_back({itemId, quantity});
                Module_St_mobile::getInstance()->sendBuy_daoyuan_shop_item(fields);
            },
            purchaseKey(itemId));
        tableReload();  // its button is off while the purchase is out
    };
    // Ingots are confirmed with the whole sum, so 3 of a good at 20 ask for 60. A purchase in
    // daoyuan is sent at once if the held amount covers it, and otherwise only a message appears.
    switch (stores::goodPurchase(price, quantity, daoyuan_)) {
        case stores::GoodPurchase::Nothing: break;
        case stores::GoodPurchase::ConfirmIngots: showSpendMesg(price.ingots * quantity, send, nullptr); break;
        case stores::GoodPurchase::SendNow: send(nullptr); break;
        case stores::GoodPurchase::TooLittleDaoyuan: showMessage(language_->getString("DAO_YUAN_BU_ZU")); break;
    }
}

// --- the answers --------------------------------------------------------------------------

void XianJieStore::st_login(Dictionary*) {
    // Asks again after a login only if the scene has begun loading and the template is there;
    // before that, loadSceneData does the asking itself.
    if (getIsLoadSceneData() && hasTemplateData(kGoodsTemplate)) askGoods();
}

void XianJieStore::get_player_resource(Dictionary* reply) {
    // The same answer serves other resources too, so any other type must not overwrite the daoyuan
    // figure.
    if (!reply || reply->u8("resource_type") != kDaoyuan) return;
    upDaoyuan(static_cast<int>(reply->u32("resource_value")));
}

void XianJieStore::upDaoyuan(int daoyuan) {
    daoyuan_ = daoyuan;
    if (!daoyuanText_) return;
    daoyuanText_->setString(std::to_string(daoyuan));
    // The icon stands 28 left of the figure's left edge: with the right edge at 600 and a figure
    // 60 wide, x is 512. The inner cast drops the fraction to keep the icon on a whole coordinate.
    if (daoyuanIcon_)
        daoyuanIcon_->setPosition(
            static_cast<float>(static_cast<int>(daoyuanText_->position().x - daoyuanText_->contentSize().width - 28)),
            daoyuanIcon_->position().y);
}

void XianJieStore::daoyuan_shop_item_list(Dictionary* reply) {
    if (!reply) return;
    invite_ = reply->u8("is_invite_zq");
    auto* goods = engine::Array::create();
    // The rows write stock and quantity into these dictionaries, so the list holds copies instead
    // of the reply's own entries. Quantities chosen in the former list go with it.
    for (Dictionary* good : reply->list("item_list")) goods->add(good->copy());
    setData(goods);
    tableReload();
}

void XianJieStore::buy_daoyuan_shop_item(Dictionary* reply) {
    // Takes the purchase and empties the slot in one step, so one purchase cannot be charged
    // twice. The slot is emptied even when the reply is null.
    const std::optional<Purchase> purchase = std::exchange(answering_, std::nullopt);
    if (!reply || !purchase) return;
    if (Dictionary* good = goodOf(purchase->itemId)) {
        good->set("item_num", engine::boxInt(reply->u16("lave_goods_num")));
        good->set("buy_number", engine::boxInt(0));
    }
    // The new balance is worked out from the price and the quantity sent, as no balance is read
    // from the reply. This is done even if the good has since left the list.
    upDaoyuan(stores::daoyuanAfter(daoyuan_, priceOf(purchase->itemId), purchase->quantity));
    tableReload();
}
