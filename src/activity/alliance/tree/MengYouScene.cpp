/*
 * Lists the alliance mates and sends a blessing to the one whose heart is pressed. MengYouScene
 * asks for the list when it is created, and getNeedBlessPlayer stores the reply in mates_ and
 * remaining_, from which the rows are drawn. A press goes to BlessingEven, which sends one request
 * at a time and marks the mate; BlessingResult tells the outcome and redraws.
 */
#include "activity/alliance/tree/MengYouScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
/// The blessing while it is out: no heart sends until its answer, a lost link or the time-out.
constexpr const char* kBlessKey = "alliance:bless";
const engine::Color3 kWhite{255, 255, 255};
std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }
}  // namespace

bool MengYouLayer::init() {
    if (!Layer::init()) return false;
    window_ = engine::Director::shared().winSize();
    const float W = window_.width;
    const float H = window_.height;
    // Shared by the shade and the table so that they cover the same area: with a window 1000 high
    // both are 875 tall and start at 60.
    const engine::Size view(W, 155 + H * 0.72f);
    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), view.width, view.height);
    panel->setIgnoreAnchorForPosition(false);
    panel->setAnchorPoint(Vec2(0.5f, 0));
    panel->setPosition(W / 2, H * 0.1f - 40);
    addChild(panel);
    table_ = addTable(this, this, view, Vec2(0, H * 0.1f - 40));
    table_->reloadData();
    listen();
    return true;
}

void MengYouLayer::addObservers() {
    engine::observe(this, "need_bless_player", &MengYouLayer::getNeedBlessPlayer);
    engine::observe(this, "bless_st_union_player", &MengYouLayer::BlessingResult);
}

engine::Size MengYouLayer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return engine::Size(window_.width, kRowHeight);
}

engine::TableViewCell* MengYouLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) cell->removeAllChildren();
    else cell = engine::TableViewCell::create();
    // A row past the list gets an empty cell instead of a read beyond mates_.
    if (index >= mates_.size()) return cell;
    const needBlessPlayerInfo& mate = mates_[index];
    auto* number = getText(std::to_string(index + 1) + " ：", kWhite, 36);
    number->setAnchorPoint(Vec2(0, 0.5f));
    number->setPosition(20, 50);
    cell->addChild(number, 8);
    auto* name = getText(mate.nickname, kWhite, 36);
    name->setAnchorPoint(Vec2(0, 0.5f));
    // The number starts at 20, so the name follows 2 points after its end, however many digits it
    // has.
    name->setPosition(number->contentSize().width + 22, 50);
    cell->addChild(name, 8);
    CCButton* heart = CCButton::create(1, CCButton::kPicture, "xin.png", nullptr, nullptr, kPriority, false,
                                       CCButton::Callback(this, &MengYouLayer::BlessingEven));
    if (heart) {
        heart->setPosition(window_.width * 0.9f, 50);
        heart->index = static_cast<int>(mate.id);
        // The row, not the id, is what BlessingEven uses to find the mate again.
        heart->number = static_cast<int>(index);
        // Hidden for a mate marked kNoBless, and hidden in every row once no blessings remain.
        heart->setVisible(mate.needBless != kNoBless && remaining_ >= 1);
        cell->addChild(heart, 50, kHeartTag);
    }
    addRowLine(cell);
    return cell;
}

void MengYouLayer::getNeedBlessPlayer(Dictionary* reply) {
    if (!reply) return;
    // A reply replaces the whole list, so the marks set by earlier presses give way to the
    // server's flags.
    mates_.clear();
    for (Dictionary* record : reply->list("player"))
        mates_.push_back({record->u32("st_player_id"), record->text("nickname"), record->text("stage_name"),
                          record->text("server_name"), record->u8("is_need_bless")});
    remaining_ = reply->u8("remain_award_num");
    table_->reloadData();
}

void MengYouLayer::BlessingEven(CCButton* button) {
    if (!button || !button->isVisible() || requestIsOut(kBlessKey)) return;
    const std::size_t row = static_cast<std::size_t>(button->number);
    // The list may have been replaced by a shorter one since this heart was drawn; its row then
    // names nobody.
    if (row >= mates_.size()) return;
    // The heart goes at the press: its mate is marked, so a redraw cannot bring it back
    // and a second press cannot send again.
    const std::int64_t id = mates_[row].id;
    oneRequest(
        nullptr,
        [id] {
            // The id was read as 32 bits unsigned and keeps its bits on the way out: 3,000,000,000
            // is sent as -1,294,967,296.
            Module_St_mobile::getInstance()->sendBless_st_union_player(
                engine::CocoData<int>::create(static_cast<int>(static_cast<std::uint32_t>(id))));
        },
        kBlessKey);
    if (!requestIsOut(kBlessKey)) return;  // no link: nothing went
    // Marked only once the request is out, so without a link the heart stays for another try.
    mates_[row].needBless = kNoBless;
    button->setVisible(false);
}

void MengYouLayer::BlessingResult(Dictionary* reply) {
    // A null reply counts as -1: no message, just the redraw.
    switch (reply ? reply->u8("result") : -1) {
        case 0: showMessage(text("XIAN_MENG_ZHU_FU_CHENG_GONG") + std::to_string(reply->u32("award_coin"))); break;
        case 76: showMessage(text("XIAN_MENG_FEI_TONG_MENG")); break;
        case 79: showMessage(text("XIAN_MENG_GAI_WAN_JIA_YI_XU_YUAN")); break;
        case 80: showMessage(text("XIAN_MENG_YI_ZHU_MENG_YOU")); break;
        default: break;
    }
    // The hearts are drawn from needBless again, so a mate marked at the press stays without one
    // whatever the result.
    table_->reloadData();
}

bool MengYouScene::init() {
    // The list is asked for at each creation of the scene; a new layer holds no mates until the
    // reply comes.
    Module_St_mobile::getInstance()->sendNeed_bless_player();
    return NavigationScene::init();
}

void MengYouScene::initView() {
    openAlliance("XIAN_MENG_ZHI_SHU", {.ingots = alliance::TabBar::Ingots{.icon = -20, .count = 25}});
    if (auto* layer = MengYouLayer::create()) addChild(layer, 2);
}
