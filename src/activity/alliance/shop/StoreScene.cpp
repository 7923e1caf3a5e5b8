/*
 * Shows the card souls of one quality at a time and exchanges them for contribution. StoreScene
 * asks the server for the shop's state, takes the template from the store or requests it, and
 * hands it to XmStoreLayer. The layer keeps all goods in goods_ and the rows on screen in page_;
 * an arrow press changes pageNumber_ at once, but page_ follows when the slide has ended. The
 * replies to the state query and to an exchange update the count of exchanges left, on which the
 * buttons depend.
 */
#include "activity/alliance/shop/StoreScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Director.h"
#include "link/PINetwork.h"
#include "protocol/Module_St_mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
// Indexed by shop::colourOf, whose modulus of 3 has to match the number of colours here.
const engine::Color3 kPageColours[] = {{23, 151, 57}, {78, 109, 220}, {149, 52, 215}};
const engine::Color3 kPrice{247, 235, 57};
constexpr int kArrowPriority = -135;
constexpr float kSlideSeconds = 0.5f;
/// The exchange while it is out: no button sends until its answer, a lost link or the
/// time-out.
constexpr const char* kExchangeKey = "alliance:exchange";
std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

engine::Label* leftLabel(engine::Node* parent, const std::string& text, engine::Color3 colour, Vec2 at, int z = 1,
                         int tag = -1) {
    auto* label = getText(text, colour, 36);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label, z, tag);
    return label;
}
}  // namespace

bool XmStoreLayer::init() {
    if (!Layer::init()) return false;
    window_ = engine::Director::shared().winSize();
    const float W = window_.width;
    const float H = window_.height;
    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), W, 0.1f * H);
    panel->setIgnoreAnchorForPosition(false);
    panel->setAnchorPoint(Vec2(0.5f, 0));
    panel->setPosition(W / 2, 14 + 0.8f * H);
    addChild(panel);
    auto* title = getText(text("HMSD_REN_JIAN_KA_HUN"), {242, 151, 57}, 43);
    title->setPosition(W / 2, 10 + 0.85f * H);
    addChild(title, 1, kTitleTag);
    // The index is the arrow code that shop::turnedPage understands: 1 turns back, 2 turns on.
    const struct {
        const char* image;
        int index;
        float x;
    } arrows[] = {{"arrow_YYZZ_left.png", 1, 0.1f * W - 28}, {"arrow_YYZZ_right.png", 2, 20 + 0.9f * W}};
    for (const auto& a : arrows) {
        CCButton* arrow = CCButton::create(1, CCButton::kPicture, a.image, nullptr, nullptr, kArrowPriority, true,
                                           CCButton::Callback(this, &XmStoreLayer::nextEven));
        if (!arrow) continue;
        arrow->index = a.index;
        arrow->setPosition(a.x, 10 + 0.85f * H);
        addChild(arrow, 50);
    }
    // No goods are held yet, so page_ stays empty and the title keeps its general text until
    // StoreScene passes the template in.
    getGameData();
    leftLabel(this, "", {255, 235, 255}, Vec2(15, 42), 80, kExchangesTag);
    auto* mark = engine::Sprite::create("kahunMark.png");
    mark->setPosition(0.75f * W, 42);
    addChild(mark, 1);
    leftLabel(this, "200", kPrice, Vec2(35 + 0.75f * W, 42), 80, kContributionTag);
    table_ = addTable(this, this, engine::Size(W, 0.743f * H), Vec2(0, 0.07f * H));
    table_->reloadData();
    // The reply handlers use table_ without a check, so listening starts after the table exists.
    listen();
    return true;
}

void XmStoreLayer::addObservers() {
    engine::observe(this, "get_st_union_shop_info", &XmStoreLayer::StUnionShopInfo);
    engine::observe(this, "st_union_shop_exchange", &XmStoreLayer::exchangeResult);
}

// Changes neither page_ nor the table, so callers follow it with moveEndEven. A null value, as
// before the template has come, gives no goods and no pages.
void XmStoreLayer::setGameData(const Json::Value& cardSouls) {
    goods_ = shop::goodsOf(cardSouls);
    pages_ = shop::pageCount(goods_);
}

void XmStoreLayer::getGameData() {
    page_ = shop::goodsOfPage(goods_, pageNumber_);
    // The title is the quality name of the page's first good; an empty page leaves the title as it
    // was.
    if (!page_.empty())
        if (auto* title = childByTag<engine::Label>(kTitleTag)) title->setString(page_.front().qualityName);
}

void XmStoreLayer::nextEven(CCButton* arrow) {
    // A press during a slide is dropped, otherwise pageNumber_ could run ahead of the rows and a
    // second move would start on the same table.
    if (sliding_ || !arrow) return;
    const int page = shop::turnedPage(pageNumber_, arrow->index, pages_);
    // At either end turnedPage gives the same page back, for example left on page 1, and nothing
    // slides.
    if (page == pageNumber_ || !table_) return;
    const bool back = page < pageNumber_;
    pageNumber_ = page;
    sliding_ = true;
    // Turning back moves the table out to the right, turning on moves it out to the left, by one
    // window width. The rows change in the call at the end of the sequence, while the table is out
    // of view.
    table_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, Vec2(back ? window_.width : -window_.width, 0.1f * window_.height - 50)),
         engine::Call::create([this] { moveEndEven(); })}));
}

// Ends a slide, and also serves StoreScene to show new goods without one: it picks the page's
// goods, puts the table back at its resting place and reloads it.
void XmStoreLayer::moveEndEven() {
    sliding_ = false;
    getGameData();
    table_->setPosition(0, 0.07f * window_.height);
    table_->reloadData();
}

engine::Size XmStoreLayer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return engine::Size(window_.width, kRowHeight);
}

engine::TableViewCell* XmStoreLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the labels and button of the row it showed before.
    if (cell) cell->removeAllChildren();
    else cell = engine::TableViewCell::create();
    // A row past the page gets an empty cell instead of a read beyond page_.
    if (index >= page_.size()) return cell;
    const shop::storeInfo& good = page_[index];
    const float W = window_.width;
    auto* name = leftLabel(cell, good.name, kPageColours[shop::colourOf(pageNumber_)], Vec2(10, 51));
    // The name starts at 10, so adding 15 to its width leaves the count 5 points behind it.
    leftLabel(cell, good.count, {255, 255, 255}, Vec2(name->contentSize().width + 15, 51));
    auto* mark = engine::Sprite::create("kahunMark.png");
    mark->setPosition(W / 2, 51);
    cell->addChild(mark, 1);
    leftLabel(cell, good.price, kPrice, Vec2(55 + W / 2, 51));
    CCButton* exchange =
        CCButton::create(1, CCButton::kTitled, text("DUI_HUAN").c_str(), look::kFreeButton, kPriority, false,
                         CCButton::Callback(this, &XmStoreLayer::exchangeEven), look::kButtonCaps, {118, 86});
    if (exchange) {
        exchange->setImageForScale9Sprite("btn_none_2.png");
        // The button carries the good's id, not its row, and exchangeEven sends that id.
        exchange->index = static_cast<int>(good.id);
        // The state is fixed when the row is drawn, which is why the table is reloaded once the
        // exchanges run out.
        exchange->setScaleImageState(exchanges_ < 1 ? CCButton::kRefusing : 1);
        exchange->setPosition(0.9f * W, 51);
        cell->addChild(exchange, 50);
    }
    addRowLine(cell);
    return cell;
}

void XmStoreLayer::exchangeEven(CCButton* button) {
    // One exchange at a time: a press while one is out sends nothing.
    if (!button || exchanges_ < 1 || button->state() == CCButton::kRefusing || requestIsOut(kExchangeKey)) return;
    const int id = button->index;
    // Read before the request goes, because sentSince needs the count as it stood before this
    // exchange.
    const std::uint64_t before = PINetwork::getInstance()->sentCount();
    oneRequest(
        nullptr,
        [id] {
            // The id is sent as a short, so the template's ids have to fit 16 bits.
            Module_St_mobile::getInstance()->sendGet_st_union_shop_exchange(
                engine::CocoData<short>::create(static_cast<short>(id)));
        },
        kExchangeKey);
    if (!requestIsOut(kExchangeKey)) return;  // no link: nothing went
    // Recorded only when the request is out; an entry for an exchange that was not sent would take
    // the next reply as its own answer.
    exchangesOut_.sentSince(before, true);
}

bool XmStoreLayer::exchangeAnswered() {
    // Every "st_union_shop_exchange" reply, refusals too, answers the oldest exchange out; the
    // link names it.
    return exchangesOut_.answered().has_value();
}

void XmStoreLayer::showExchanges() {
    if (auto* label = childByTag<engine::Label>(kExchangesTag)) {
        std::string shown = text("JIN_RI_DUI_HUAN_CI_SHU");
        // The count replaces the first "%s"; a text without one is shown unchanged.
        const std::size_t at = shown.find("%s");
        if (at != std::string::npos) shown.replace(at, 2, conversionText(exchanges_));
        label->setString(shown);
    }
}

void XmStoreLayer::StUnionShopInfo(Dictionary* reply) {
    if (!reply) return;
    exchanges_ = reply->u8("exchange_count");
    // With nothing left, the rows are drawn again so that their buttons refuse.
    if (exchanges_ == 0) table_->reloadData();
    showExchanges();
    if (auto* label = childByTag<engine::Label>(kContributionTag))
        label->setString(shop::contributionText(reply->u32("contribute_value")));
}

void XmStoreLayer::exchangeResult(Dictionary* reply) {
    if (!exchangeAnswered()) return;  // an answer to no exchange of this screen
    // A null reply counts as -1 and brings no message, just the redraw at the end.
    switch (reply ? reply->u8("result") : -1) {
        case 0:
            // Lowered here at once, so label and buttons are right before the reply to the query
            // below brings the server's own count.
            --exchanges_;
            showExchanges();
            // The contribution spent: the server tells what is left.
            Module_St_mobile::getInstance()->sendGet_st_union_shop_info();
            showMessage(text("XIAN_MENG_CHENG_GONG"));
            break;
        case 69: showMessage(text("XIAN_MENG_WEI_KAI_FANG")); break;
        case 73: showMessage(text("XIAN_MENG_JUAN_XIAN_BU_ZU")); break;
        case 75: showMessage(text("XIAN_MENG_DUI_HUAN_CI_SHU_XIAN_ZHI")); break;
        case 76: showMessage(text("XIAN_MENG_BIAN_HAO_WU_XIAO")); break;
        default: break;
    }
    // After the last exchange the count goes from 1 to 0, and this redraw turns the buttons to
    // refusing.
    table_->reloadData();
}

void StoreScene::initView() {
    // The bar shows no ingots here: the contribution is what the goods cost.
    openAlliance("XIAN_MENG_SHANG_DIAN",
                 {.y = 0.035f * engine::Director::shared().winSize().height, .z = 1, .ingots = std::nullopt});
    Module_St_mobile::getInstance()->sendGet_st_union_shop_info();
    // Stays null while the template is not held: the shop then opens without goods, and
    // getTemplateSuccess fills it.
    Json::Value cardSouls;
    if (hasTemplateData("card_soul")) {
        if (TemplateData* tmpl = storedTemplate("card_soul")) cardSouls = tmpl->getJson();
    } else {
        requestTemplateData("card_soul");
    }
    layer_ = XmStoreLayer::create();
    if (layer_) {
        layer_->setGameData(cardSouls);
        layer_->moveEndEven();
        addChild(layer_, 2);
    }
}

void StoreScene::getTemplateSuccess(TemplateData* tmpl) {
    // The goods come with a late template.
    if (!layer_ || tmpl->getType() != "card_soul") return;
    layer_->setGameData(tmpl->getJson());
    layer_->moveEndEven();
}
