/*
 * Runs the escort screen: a panel for choosing an envoy while no escort is out, and a countdown
 * list while one is. loadSceneData first asks which activity kind runs, and that answer triggers
 * the state request whose reply picks the panel, the list or a plain message. Button presses come
 * up from either layer through layerActionDelegate, become requests, and their replies return as
 * notifications that update the scene's fields and redraw whichever layer exists. The scene keeps
 * the shared state: the copied reply, the current envoy, the prices and the arrival time. The
 * layers hold only what they display.
 */
#include "activity/contests/escort/FetchScene.h"

#include <algorithm>

#include "activity/contests/escort/EscortRules.h"
#include "activity/contests/escort/InterceptEnemyScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/Notices.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/GameTables.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr engine::Color3 kOrange{243, 151, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kDeedsColour{209, 189, 103};
constexpr int kFont = 36;
constexpr engine::Size kButtonSize{200, 86};
/// The panels lie between the title bar and the ingot bar.
constexpr float kPanelFoot = 90;
// Taken off the visible height, this covers both bars: 90 below the panel and 204 - 90 = 114 above
// it. On a screen 1280 high the panel is 1076 high and spans y 90 to 1166.
constexpr float kPanelsCut = 204;

// One request of each kind at a time: a second tap while one is out sends nothing.
constexpr const char* kRefreshKey = "refresh_st_take_bible";
// These keys spell the same strings as the notices that addAllNotification observes for the
// answers.
constexpr const char* kSummonKey = "buy_sttb_protection";
constexpr const char* kBlessKey = "buy_sttb_bless";
constexpr const char* kStartKey = "start_st_take_bible";
constexpr const char* kSpeedUpKey = "sttb_quickly";

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

// The anchor sits at the left middle, so a label's x is its left edge. The captions, and the row
// laid out in upcan_take_bible_times, rely on that.
engine::Label* leftLabel(const std::string& s, engine::Color3 colour) {
    engine::Label* label = getText(s, colour, kFont);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

UserinfoModel* model() { return UserinfoModel::getInstanceModel(); }

// Level 0 stands for user info that has not been loaded.
short playerLevel() {
    Dictionary* player = model()->getGameUserInfo();
    return static_cast<short>(player ? player->u16("level") : 0);
}

Module_St_mobile* cross() { return Module_St_mobile::getInstance(); }
}  // namespace

// --- the choose panel ----------------------------------------------------------------------

void FetchChooseLayer::initView(int kind) {
    kind_ = kind;
    setAnchorPoint({0, 0});
    const engine::Size size = contentSize();
    const float H = size.height;

    timesBox_ = engine::Node::create();
    timesBox_->setPosition(0, H - 58);
    addChild(timesBox_, 1);

    initAngelIcon(H - 186);
    initTopButn(H - 386);
    initBottomDescribe();
}

void FetchChooseLayer::initAngelIcon(float y) {
    const float W = contentSize().width;
    // The step is cut to a whole number: a width of 720 gives 686 / 5 = 137.2, so 137, and centres
    // at 91, 228, 365, 502 and 639.
    const float step = static_cast<float>(static_cast<int>((W - 34) / 5));
    for (int j = 0; j < 5; ++j) {
        auto* slot = engine::Node::create();
        slot->setContentSize({148, 148});
        slot->setAnchorPoint({0.5f, 0.5f});
        slot->setPosition(91 + j * step, y);
        addChild(slot, 1);
        slots_.push_back(slot);
    }
    selecteAngel(1);
}

void FetchChooseLayer::initTopButn(float y) {
    const float H = contentSize().height;
    deedsText_ = getText(text("LI_DI_CHENG_FU"), kDeedsColour, kFont);
    deedsText_->setPosition(360, H - 306);
    addChild(deedsText_, 1);
    // The width is split into three equal columns with a button in the middle of each: 720 gives w
    // = 240 and centres at 120, 360 and 600.
    const int w = static_cast<int>(contentSize().width) / 3;
    struct TopButton {
        const char* key;
        const char* image;
        int tag;
        float x;
    };
    const TopButton topButtons[] = {{"HSQJ_butn_husong", look::kFreeButton, escort::kStart, w / 2.0f},
                                    {"HSQJ_butn_shuaxin", look::kPaidButton, escort::kRefresh, 3 * w / 2.0f},
                                    {"HSQJ_butn_zhaohuan", look::kPaidButton, escort::kSummon, 5 * w / 2.0f}};
    for (const TopButton& s : topButtons) {
        engine::ControlButton* b =
            createButn(text(s.key), s.image, s.tag, {s.x, y}, ButtonHandler(this, &FetchChooseLayer::action),
                       look::kButtonCaps, kButtonSize, look::kWhiteTitle, kFont);
        // A button that could not be made is skipped, so refresh_ may stay null and button() may
        // find nothing. Both cases are checked where they are used.
        if (!b) continue;
        addChild(b, 1);
        buttons_.push_back(b);
        if (s.tag == escort::kRefresh) refresh_ = b;
    }
}

void FetchChooseLayer::initBottomDescribe() {
    bottomBox_ = engine::Node::create();
    bottomBox_->setContentSize({720, 400});
    bottomBox_->setAnchorPoint({0, 0});
    addChild(bottomBox_, 1);
    bottomBox_->addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 113), 720, 400));
    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(360, 398);
        bottomBox_->addChild(line);
    }
    envoy_ = leftLabel("", kWhite);
    envoy_->setPosition(17, 332);
    bottomBox_->addChild(envoy_);
    // Places a caption and an empty green value label on one line. The value starts 10 past the
    // caption's end: the caption begins at 17, so one 150 wide puts the value at 177 in whichever
    // language is loaded.
    auto captioned = [this](const char* key, float y) {
        engine::Label* caption = leftLabel(text(key), kWhite);
        caption->setPosition(17, y);
        bottomBox_->addChild(caption);
        engine::Label* value = leftLabel("", kGreen);
        value->setPosition(caption->contentSize().width + 27, y);
        bottomBox_->addChild(value);
        return value;
    };
    reward_ = captioned("HSQJ_husong_jiang_li", 266);
    fellowship_ = leftLabel("", kGreen);
    // This line has no caption of its own, so it takes the reward value's x to stand directly
    // under it. reward_ must therefore be built first.
    fellowship_->setPosition(reward_->position().x, 200);
    bottomBox_->addChild(fellowship_);
    bless_ = captioned("HSQJ_baoyou", 134);
    morale_ = createButn(text("HSQJ_butn_gu_wu_shiqi"), look::kPaidButton, escort::kBless, {604, 73},
                         ButtonHandler(this, &FetchChooseLayer::action), look::kButtonCaps, kButtonSize,
                         look::kWhiteTitle, kFont);
    if (morale_) bottomBox_->addChild(morale_, 1);
    fameBonus_ = captioned("HSQJ_shengwang_jiacheng", 73);
}

// The blessing button lives in the bottom box and not in buttons_, hence its own case. An unknown
// tag gives null.
engine::ControlButton* FetchChooseLayer::button(int tag) const {
    if (tag == escort::kBless) return morale_;
    for (engine::ControlButton* b : buttons_)
        if (b->tag() == tag) return b;
    return nullptr;
}

// The panel's own tag travels with the button's, since FetchScene uses it to tell this panel from
// the escort list.
void FetchChooseLayer::action(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    if (LayerActionDelegate* delegate = getLayerDelegate()) delegate->layerActionDelegate(tag(), node->tag(), nullptr);
}

void FetchChooseLayer::selecteAngel(int icon) {
    selected_ = icon;
    for (int j = 0; j < static_cast<int>(slots_.size()); ++j) {
        engine::Node* slot = slots_[j];
        slot->removeAllChildren();
        // Icons run from right to left: slot 0 shows icon 5 and slot 4 shows icon 1. Selecting
        // icon 1 therefore highlights the rightmost slot.
        const int i = 5 - j;
        if (auto* sprite = engine::Sprite::create(escort::iconPicture(i, i == icon, kind_))) {
            sprite->setPosition(74, 74);
            slot->addChild(sprite);
        }
    }
}

// The refresh button wears the free look while there is no envoy and the paid look otherwise. It
// is built with the paid look, so upAngel has to run once before the panel shows the right one.
void FetchChooseLayer::upShuaXinBg(int envoy) {
    if (!refresh_) return;
    const char* image = envoy == escort::kNoEnvoy ? look::kFreeButton : look::kPaidButton;
    if (auto* background = engine::NineSliceSprite::create(image, look::kButtonCaps))
        refresh_->setBackgroundForState(background, engine::ControlState::Normal);
}

// Call this after initView, which sets kind_ and creates the label and slots. The kind affects
// both the envoy's name and the pictures, and the deeds kind also appends X2 to the line.
void FetchChooseLayer::upAngel(int envoy, int level) {
    if (envoy_) {
        std::string line =
            text("HSQJ_dang_qian_shi_zhe") + "【" + getShizeName(envoy, kind_) + " Lv." + std::to_string(level) + "】";
        if (kind_ == escort::kDeedsKind) line += "X2";
        envoy_->setString(line);
    }
    selecteAngel(escort::iconNumber(envoy));
    upShuaXinBg(envoy);
}

void FetchChooseLayer::upcan_take_bible_times(int times) {
    if (!timesBox_) return;
    timesBox_->removeAllChildren();
    engine::Label* pieces[] = {leftLabel(text("HSQJ_jin_ri_hai_ke_qujing"), kOrange),
                               leftLabel(std::to_string(times), kGreen), leftLabel(" " + text("dan_ge_chi"), kOrange)};
    // The three pieces are centred as one row around x 360. Widths of 200, 20 and 60 add up to
    // 280, so the row starts at 220 and the next pieces at 420 and 440. Measuring comes first
    // because the count's width changes with its digits.
    float width = 0;
    for (engine::Label* piece : pieces) width += piece->contentSize().width;
    float x = 360 - width / 2;
    for (engine::Label* piece : pieces) {
        piece->setPosition(x, 18);
        timesBox_->addChild(piece);
        x += piece->contentSize().width;
    }
}

// --- the scene ------------------------------------------------------------------------------

bool FetchScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    return true;
}

std::string FetchScene::getTitel() { return language_->getString("HSQJ_titel"); }

void FetchScene::initView() {
    HasBottomBaeScene::initView();
    creatBottomBar();
}

void FetchScene::creatBottomBar() {
    BottomBarLayer* bar = bottomBar();
    if (!bar) return;
    engine::ControlButton* button = createButn("", "text_LJCR.png", kInterceptTag, {635, bar->contentSize().height / 2},
                                               ButtonHandler(this, &FetchScene::shangxiang), {138, 40}, 45);
    if (button) bar->addChild(button, 2);
}

void FetchScene::shangxiang(engine::Object*) {
    if (BasicScene* next = InterceptEnemyScene::create()) pushSenc(next, true);
}

void FetchScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, notice::kScriptureEscortInfo, &FetchScene::get_st_take_bible_info);
    engine::observe(this, "refresh_st_take_bible", &FetchScene::refresh_st_take_bible);
    engine::observe(this, "buy_sttb_bless", &FetchScene::buy_sttb_bless);
    engine::observe(this, "buy_sttb_protection", &FetchScene::buy_sttb_protection);
    engine::observe(this, "start_st_take_bible", &FetchScene::start_st_take_bible);
    engine::observe(this, "sttb_quickly", &FetchScene::sttb_quickly);
    engine::observe(this, "sttb_deeds_so_activity", &FetchScene::sttb_deeds_so_activity);
}

// The activity kind is asked for before the state, because initShiZheUI builds the panel from
// kind_. The state request follows from sttb_deeds_so_activity.
void FetchScene::loadSceneData() { cross()->sendSttb_deeds_so_activity(); }

void FetchScene::askState() { cross()->sendGet_st_take_bible_info_new(engine::CocoData<short>::create(playerLevel())); }

void FetchScene::sttb_deeds_so_activity(Dictionary* reply) {
    // A missing reply counts as kind 0 and the state is still requested, so the screen does not
    // stay empty for want of this answer.
    kind_ = reply ? reply->u8("is_deeds_so_activity") : 0;
    askState();
}

int FetchScene::getShengyu() const {
    return static_cast<int>(escort::secondsLeft(arrival_, model()->getlocal_time(), model()->getserver_time(),
                                                engine::Clock::shared().wallSeconds()));
}

// Both layers are removed before another is added, so two never share a tag. Pointers to either
// layer or its buttons must not be kept across this call; choosePanel() and escortList() look them
// up afresh.
void FetchScene::clearUI() {
    removeChildByTag(FetchChooseLayer::kTag);
    removeChildByTag(kListTag);
    showNoInfo(false);
}

// The row depends on both info_ and envoy_, so envoy_ must be updated before npcLevel() or
// upprotection() is called. Callers have to expect null.
Dictionary* FetchScene::getprotectioinData() const { return escort::envoyRow(info_, envoy_); }

int FetchScene::npcLevel() const {
    Dictionary* row = getprotectioinData();
    return row ? row->u8("npc_level") : 0;
}

// Rebuilds the whole screen from a state reply. A null reply returns before clearUI, so what is
// showing stays.
void FetchScene::get_st_take_bible_info(Dictionary* reply) {
    if (!reply) return;
    clearUI();
    // Kept as a copy: later replies change its blessing and bonus.
    info_ = reply->copy();
    remaining_ = info_->u8("remain_take_count");
    envoy_ = escort::envoyOf(info_, "can_protectioin");
    refreshPrice_ = info_->u16("refresh_price");
    arrival_ = info_->i32("arrival_time");
    quickTime_ = info_->u8("quick_time");
    // Once a speed-up has ended an escort, the reply's arrival, envoy and speed-up count are
    // overridden. This has to come before the branch below, which decides from arrival_ what to
    // show.
    if (ended_) {
        arrival_ = 0;
        envoy_ = escort::kNoEnvoy;
        quickTime_ = 0;
    }
    // A running escort is tested before the remaining count, so the day's last escort still shows
    // its countdown with remaining_ at 0. The branch for no escorts left returns early because
    // there is no layer to fill.
    if (getShengyu() > 0) {
        showHuSongUI(info_->u8("is_deeds_so"));
    } else if (remaining_ <= 0) {
        showNoInfo(true, language_->getString("ju_bao_peng_tims_end"));
        return;
    } else {
        initShiZheUI();
    }
    // Without an envoy no blessing carries over. It is zeroed in info_ because upprotection reads
    // it from there, both now and after a later refresh brings an envoy.
    if (envoy_ == escort::kNoEnvoy) info_->set("bless", engine::boxInt(0));
    upprotection();
}

// Order matters here: initTableView lays the table out from the content size, and the row reads
// the arrival time and envoy name when the reload builds it. The rewards stay empty until the
// caller runs upprotection.
void FetchScene::showHuSongUI(int deeds) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    HuSongListLayer* list = HuSongListLayer::create();
    if (!list) return;
    list->setLayerDelegate(this);
    list->setContentSize({visible.width, visible.height - kPanelsCut});
    list->setAnchorPoint({0, 0});
    list->setPosition(0, kPanelFoot);
    list->setarrival_time(arrival_);
    list->setshizheName(getShizeName(envoy_, deeds == 1 ? escort::kDeedsKind : escort::kPlainKind));
    list->initTableView();
    addChild(list, 1, kListTag);
    list->setleng(1);
    list->tableReload();
}

void FetchScene::initShiZheUI() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    FetchChooseLayer* panel = FetchChooseLayer::create();
    if (!panel) return;
    // The size goes in before initView, which computes positions from it, and the update calls
    // come after, since they write to labels that initView creates.
    panel->setContentSize({visible.width, visible.height - kPanelsCut});
    panel->setPosition(0, kPanelFoot);
    panel->setLayerDelegate(this);
    addChild(panel, 1, FetchChooseLayer::kTag);
    panel->initView(kind_);
    panel->upcan_take_bible_times(remaining_);
    panel->upAngel(envoy_, npcLevel());
    panel->getbottomBox()->setVisible(envoy_ != escort::kNoEnvoy);
    panel->getliDiChengFoText()->setVisible(kind_ == escort::kDeedsKind);
}

// Fills the rewards, bonus and blessing on whichever layer exists, from the current envoy's row.
// With no row it changes nothing, and takeMinutes_ keeps its earlier value too.
void FetchScene::upprotection() {
    Dictionary* row = getprotectioinData();
    if (!row) return;
    // Kept for start_st_take_bible, which works out the arrival from it.
    takeMinutes_ = row->u8("take_time");
    const int buff = info_->u8("buff");
    const int fame = escort::fameWithBonus(row->u16("award_fame"), buff);
    // The coins are unsigned 32-bit: a large award does not show negative.
    const std::string reward =
        GameStringFormat("%s+%u   %s+%d", text("user_coin").c_str(), static_cast<unsigned>(row->u32("award_coin")),
                         text("user_fame").c_str(), fame);
    const std::string fellowship = text("HSQJ_dao_yuan") + "+" + std::to_string(row->u16("award_st_exp"));
    const std::string bonus = "+" + std::to_string(buff) + "%";
    if (FetchChooseLayer* panel = choosePanel()) {
        panel->getrewardText()->setString(reward);
        panel->getdaoyuan()->setString(fellowship);
        panel->getfameADD()->setString(bonus);
        panel->getbottomBox()->setVisible(envoy_ != escort::kNoEnvoy);
    }
    if (HuSongListLayer* list = escortList()) {
        if (HuSongBottomLayer* bottom = list->getbottom()) {
            bottom->getrewardText()->setString(reward);
            bottom->getdaoyuan()->setString(fellowship);
            bottom->getfameADD()->setString(bonus);
        }
    }
    upBaoyou(info_->u8("bless"));
}

void FetchScene::upBaoyou(int bless) {
    const std::string line = "+" + std::to_string(bless) + "%" + text("HSQJ_sheng_ming_zhan_li");
    if (FetchChooseLayer* panel = choosePanel()) {
        // The button goes away once the blessing reaches its full value, so no further one can be
        // bought from the panel.
        if (engine::ControlButton* morale = panel->getmoraleButn()) morale->setVisible(bless < escort::kFullBlessing);
        panel->getblessText()->setString(line);
    }
    if (HuSongListLayer* list = escortList())
        if (HuSongBottomLayer* bottom = list->getbottom()) bottom->getblessText()->setString(line);
}

// Presses from the choose panel are told apart by layer tag; whatever else arrives is treated as
// one of the escort list's codes.
void FetchScene::layerActionDelegate(int layerTag, int tag, engine::Object*) {
    if (layerTag == FetchChooseLayer::kTag) {
        choosePress(tag);
        return;
    }
    switch (tag) {
        case escort::kOneSpeedUp: addSpeed(escort::kOneStep, escort::getSpend(quickTime_)); break;
        case escort::kFullSpeedUp: {
            HuSongListLayer* list = escortList();
            // The full speed-up is priced from the seconds left at the time of the press and the
            // speed-ups already used, while a single one depends on the used count alone.
            addSpeed(escort::kFull, escort::fullSpeedUpCost(list ? list->getShengyu() : 0, quickTime_));
            break;
        }
        case escort::kCountdownEnded: askState(); break;  // the escort has arrived: the state shows what follows
        default: break;
    }
}

// escort::choosePress decides what a press means from the envoy, the button and the escorts left;
// this method only carries it out. The paid cases first check that no request of their kind is
// out, so no confirmation opens for a purchase already under way.
void FetchScene::choosePress(int tag) {
    FetchChooseLayer* panel = choosePanel();
    engine::ControlButton* button = panel ? panel->button(tag) : nullptr;
    switch (escort::choosePress(envoy_, tag, remaining_)) {
        case escort::Press::None: break;
        case escort::Press::NoEnvoy: showMessage(language_->getString("HSQJ_no_shua_xin")); break;
        case escort::Press::AlreadyTop: showMessage(language_->getString("HSQJ_yi_shi_tangsheng")); break;
        case escort::Press::Start:
            oneRequest(
                button, [] { cross()->sendStart_st_take_bible(); }, kStartKey);
            break;
        case escort::Press::RefreshFree:
            // Free: nothing is confirmed, so its answer books nothing.
            oneRequest(
                button,
                [this] {
                    refreshPaid_ = false;
                    cross()->sendRefresh_st_take_bible();
                },
                kRefreshKey);
            break;
        case escort::Press::RefreshPaid:
            if (requestIsOut(kRefreshKey)) break;
            showSpendMesg(
                refreshPrice_,
                [this](engine::Object*) {
                    oneRequest(
                        choosePanel() ? choosePanel()->button(escort::kRefresh) : nullptr,
                        [this] {
                            // Set only when the request is really sent, so opening the
                            // confirmation and cancelling it does not mark a later answer as paid.
                            refreshPaid_ = true;
                            cross()->sendRefresh_st_take_bible();
                        },
                        kRefreshKey);
                },
                nullptr);
            break;
        case escort::Press::Summon:
            if (requestIsOut(kSummonKey)) break;
            showSpendMesg(
                escort::summonPrice(escort::localWeekday(engine::Clock::shared().wallSeconds())),
                [](engine::Object*) {
                    oneRequest(
                        nullptr, [] { cross()->sendBuy_sttb_protection(); }, kSummonKey);
                },
                nullptr);
            break;
        case escort::Press::Bless:
            if (requestIsOut(kBlessKey)) break;
            showSpendMesg(
                escort::kBlessPrice,
                [](engine::Object*) {
                    oneRequest(
                        nullptr, [] { cross()->sendBuy_sttb_bless(); }, kBlessKey);
                },
                nullptr);
            break;
    }
}

void FetchScene::addSpeed(int kind, int cost) {
    if (requestIsOut(kSpeedUpKey)) return;
    // The kind is the sent request's: a confirmation opened and cancelled changes nothing.
    showSpendMesg(
        cost,
        [this, kind](engine::Object*) {
            oneRequest(
                nullptr,
                [this, kind] {
                    sentKind_ = kind;
                    cross()->sendSttb_quickly(
                        engine::CocoData<unsigned char>::create(static_cast<unsigned char>(kind)));
                },
                kSpeedUpKey);
        },
        nullptr);
}

void FetchScene::refresh_st_take_bible(Dictionary* reply) {
    if (!reply) return;
    // Only a paid refresh has a spend to clear. The flag is then lowered so that the next answer
    // starts as unpaid.
    if (refreshPaid_) model()->clearWillSpend();
    refreshPaid_ = false;
    refreshPrice_ = reply->u16("next_price");
    envoy_ = escort::envoyOf(reply, "new_protection");
    // The new bonus is written into the copied state first, because upprotection reads it from
    // there to work out the fame.
    if (info_) info_->set("buff", engine::boxInt(reply->u8("buff")));
    if (FetchChooseLayer* panel = choosePanel()) panel->upAngel(envoy_, npcLevel());
    if (info_) upprotection();
}

void FetchScene::buy_sttb_protection(Dictionary* reply) {
    if (!reply) return;
    model()->clearWillSpend();
    if (info_) info_->set("buff", engine::boxInt(reply->u8("buff")));
    // The envoy is set outright and not read from the reply. It has to change before npcLevel()
    // picks the row for the new level.
    envoy_ = escort::kTopEnvoy;
    if (FetchChooseLayer* panel = choosePanel()) panel->upAngel(envoy_, npcLevel());
    if (info_) upprotection();
}

void FetchScene::buy_sttb_bless(Dictionary* reply) {
    if (!reply) return;
    model()->clearWillSpend();
    const int bless = reply->u8("new_bless");
    // Stored as well as shown: a later upprotection redraws the blessing from info_ and would
    // otherwise bring back the old value.
    if (info_) info_->set("bless", engine::boxInt(bless));
    upBaoyou(bless);
}

void FetchScene::start_st_take_bible(Dictionary* reply) {
    if (!reply) return;
    clearUI();
    --remaining_;
    // The reply's arrival is not read; it is worked out on the server's clock as the server time,
    // plus the local seconds passed since, plus the journey. With local time 1000, server time
    // 1500, a clock at 1010 and 30 minutes, that is 1010 - 1000 + 1500 + 1800 = 3310.
    arrival_ = static_cast<std::int32_t>(engine::Clock::shared().wallSeconds() - model()->getlocal_time() +
                                         model()->getserver_time() + 60 * takeMinutes_);
    showHuSongUI(kind_ == escort::kDeedsKind ? 1 : 0);
    if (info_) upprotection();
}

void FetchScene::sttb_quickly(Dictionary* reply) {
    if (!reply) return;
    // Cleared before the check below, so the spend is dealt with even when the list is gone.
    model()->clearWillSpend();
    // A late answer after the escort has left the screen changes nothing of what shows.
    if (!escortList()) return;
    arrival_ = reply->i32("arrival_time");
    quickTime_ = reply->u8("quick_time");
    const int kind = sentKind_;
    // The outcome is judged with the kind that was sent, the new arrival and the seconds left, so
    // arrival_ must be updated first. If the escort has ended, ended_ is raised before askState,
    // whose answer depends on it.
    if (escort::speedUpOutcome(arrival_, kind, getShengyu()) == escort::SpeedUpOutcome::Ended) {
        arrival_ = 0;
        ended_ = true;
        askState();
        return;
    }
    if (HuSongListLayer* list = escortList()) {
        // The row takes its countdown from the list's arrival time, so the new value goes in
        // before the reload that restarts the timer.
        list->setarrival_time(arrival_);
        list->tableReload();
    }
}
