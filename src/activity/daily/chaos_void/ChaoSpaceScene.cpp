/*
 * Draws the hunt page and the bag page it opens, sending presses out as requests and bringing the
 * replies back into labels and buttons. On the hunt page loadSceneData asks for the state, and
 * each successful reply is stored in the members before changeState redraws from them. initView
 * has to come first, because changeState and the handlers write to the nodes it creates. A found
 * beast puts the catch button in place of the two searches, and a successful catch brings them
 * back. The bag page joins the pack rows of its reply with the item templates, which supply the
 * names and colours.
 */
#include "activity/daily/chaos_void/ChaoSpaceScene.h"

#include "activity/daily/chaos_void/ChaosVoidRules.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "text/LanguageManage.h"
#include "text/TextFormat.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr engine::Color3 kOrange{255, 127, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Size kButtonSize{200, 86};
constexpr engine::Size kCatchSize{158, 86};
constexpr int kFont = 36;
constexpr const char* kItemTemplate = "itemlist";
/// A search or a catch at a time: the answer decides what the next press may do.
constexpr const char* kHuntKey = "chaos_void";
// A key apart from the hunt's, so a purchase still waiting for its answer does not block a search
// or a catch.
constexpr const char* kBuyKey = "buy_space_find_count";

// The tag decides which branch of onClick a press takes, so it has to be one of the scene's Tag
// values.
GHButton* titled(const std::string& title, const char* image, engine::Size size, int tag, OnClickListener* listener) {
    GHButton* button = GHButton::createWithScaleSprite(title.c_str(), image, look::kButtonCaps, size);
    button->setFontSize(look::kTitleSize);
    button->setTag(tag);
    button->setEnableScale(true);
    button->setTarget(listener);
    return button;
}

// Anchored at the middle of its left edge, so x is where the text begins and the next piece of a
// line can start at x plus the width.
engine::Label* leftLabel(const std::string& text, engine::Color3 colour, int size = kFont) {
    engine::Label* label = getText(text, colour, size);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

// The position is in the coordinates of `on`, and the anchor is the caller's choice: {0.5, 0}
// stands the picture on the point instead of centring it there.
engine::Sprite* centred(const char* file, engine::Node* on, Vec2 anchor, Vec2 at) {
    engine::Sprite* s = engine::Sprite::create(file);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    on->addChild(s);
    return s;
}
}  // namespace

std::string ChaoSpaceScene::getTitel() { return language_->getString("HUN_DUN_XU_KONG"); }

void ChaoSpaceScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    const float h = visible.height - kBarHeight - kBottomBarHeight;
    centre_ = engine::Node::create();
    centre_->setContentSize({w, h});
    // Hung by its top edge from under the title bar, so inside this node y runs from 0 at the
    // bottom bar up to h.
    centre_->setAnchorPoint({0.5f, 1});
    centre_->setPosition(w / 2, visible.height - kBarHeight);
    addChild(centre_, 2, 2);

    // 今日还可抓捕 n 次 (+)
    engine::Label* today = leftLabel(language_->getString("JIN_RI_HAI_KE_ZHUA_BU"), kOrange);
    // Leaves 15 above the text: with a label 40 high the line's middle is at h - 35.
    const float line1 = h - 15 - today->contentSize().height / 2;
    today->setPosition(15, line1);
    centre_->addChild(today);
    count_ = leftLabel("10", kGreen);
    count_->setPosition(15 + today->contentSize().width + 5, line1);
    centre_->addChild(count_);
    times_ = leftLabel(language_->getString("dan_ge_chi"), kOrange);
    centre_->addChild(times_);
    buy_ = GHButton::create("btn_add_XJSD.png");
    buy_->setTag(kBuy);
    buy_->setEnableScale(true);
    buy_->setTarget(this);
    centre_->addChild(buy_, 1);
    // Gives times_ and buy_ their first positions, for none was set when they were created.
    placeCountLine();

    // ★ 金色异兽 n%
    auto* star = engine::Sprite::create("icon_star.png");
    star->setAnchorPoint({0, 0.5f});
    // Steps from the middle of the first line to the middle of the second: half the label, a gap
    // of 15, half the star. With heights 40 and 50 that is 20 + 15 + 25, so line2 lies 60 under
    // line1.
    const float line2 = line1 - today->contentSize().height / 2 - 15 - star->contentSize().height / 2;
    star->setPosition(15, line2);
    centre_->addChild(star);
    engine::Label* golden = leftLabel(language_->getString("JIN_SE_YI_SHOU"), kWhite);
    golden->setPosition(15 + star->contentSize().width + 5, line2);
    centre_->addChild(golden);
    golden_ = leftLabel("0%", kYellow);
    golden_->setPosition(golden->position().x + golden->contentSize().width + 5, line2);
    centre_->addChild(golden_);

    // The void: nothing found yet, or the beast on its award picture, and the award bar.
    auto* void_ = engine::Sprite::create("chaospace_center_bg.png");
    void_->setAnchorPoint({0.5f, 1});
    void_->setPosition(w / 2, line2 - star->contentSize().height / 2 - 12);
    centre_->addChild(void_);
    const engine::Size vs = void_->contentSize();
    engine::Sprite* none = centred("chaospace_none_bg.png", void_, {0.5f, 0.5f}, {vs.width / 2, vs.height / 2});
    centred("chaospace_none_mark.png", none, {0.5f, 0.5f},
            {none->contentSize().width / 2, none->contentSize().height / 2});
    nothing_ = none;
    // The effects, the beast and its name all hang under this picture, so its visibility alone
    // shows or hides them together.
    engine::Sprite* award = centred("chaospace_award_bg.png", void_, {0.5f, 0}, {vs.width / 2, 0});
    award->setVisible(false);
    award_ = award;
    const engine::Size as = award->contentSize();
    engine::Sprite* effects =
        centred("chaospace_award_effects.png", award, {0.5f, 0}, {as.width / 2, as.height / 2 - 67});
    // This picture and the name below are both overwritten by changeState in the same call that
    // makes award_ visible.
    beast_ = centred("chaospace_item_id_1835.png", effects, {0.5f, 0}, {effects->contentSize().width / 2, 20});
    beastName_ = getText(language_->getString("TAO_TIAN"), kOrange, kFont);
    effects->addChild(beastName_, 1);
    // A child of the void and not of the award picture, so the goods bar can be hidden while the
    // beast stays in view.
    engine::Sprite* bar = centred("chaospace_award_bar_bg.png", void_, {0.5f, 0}, {vs.width / 2, 0});
    bar->setVisible(false);
    awardBar_ = bar;
    awardText_ = getText(language_->getString("HUN_DUN_LING_YE"), kGreen, kFont);
    awardText_->setPosition(bar->contentSize().width / 2, bar->contentSize().height / 2);
    bar->addChild(awardText_);

    // The searches, or the catch.
    const float buttonY = void_->position().y - vs.height - 15 - kButtonSize.height / 2;
    // The pair is centred on the page with 38 between the buttons, and the cast drops any
    // fraction. For w = 720 this gives 360 - 19 - 100 = 241, and the second button lands at 241 +
    // 200 + 38 = 479, leaving 141 free on either side.
    const float searchX = static_cast<float>(static_cast<int>(w / 2 - 19 - kButtonSize.width / 2));
    search_ = titled(language_->getString("XUN_ZHAO_YI_SHOU"), look::kFreeButton, kButtonSize, kSearch, this);
    search_->setPosition(searchX, buttonY);
    centre_->addChild(search_, 1);
    advanced_ = titled(language_->getString("GAO_JI_XUN_ZHAO"), look::kPaidButton, kButtonSize, kAdvancedSearch, this);
    advanced_->setPosition(searchX + kButtonSize.width + 38, buttonY);
    centre_->addChild(advanced_, 1);
    // Stands on the same row as the searches and overlaps them, so setCatchBtnVisible has to keep
    // one or the other hidden.
    catch_ = titled(language_->getString("ZHUA_BU"), look::kFreeButton, kCatchSize, kCatch, this);
    catch_->setPosition(w / 2, buttonY);
    catch_->setVisible(false);
    centre_->addChild(catch_, 1);

    // The bag button belongs to the bottom bar and not to centre_, so without a bar the page has
    // no bag button.
    if (BottomBarLayer* barLayer = bottomBar()) {
        if (auto* bag = GHButton::create("text_ystj.png")) {
            bag->setTag(kBag);
            bag->setEnableScale(true);
            bag->setTarget(this);
            bag->setPosition(w - bag->contentSize().width / 2 - 10, barLayer->contentSize().height / 2);
            barLayer->addChild(bag, 2);
        }
    }
}

void ChaoSpaceScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_player_space_find_info", &ChaoSpaceScene::handleGetSpaceInfo);
    // Both kinds of search are answered here, while a catch is answered under get_space_find.
    engine::observe(this, "do_space_find", &ChaoSpaceScene::handleDoSpaceFind);
    engine::observe(this, "buy_space_find_count", &ChaoSpaceScene::handleBuyCount);
    engine::observe(this, "get_space_find", &ChaoSpaceScene::handleGetSpaceFind);
}

// The state reply and the templates may arrive in either order. If the templates come last, this
// changeState replaces the fallback name and colour of a beast already shown. If they come first,
// beastId_ is still -1, so only the counters and the search buttons are drawn.
void ChaoSpaceScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_player_space_find_info();
    whenTemplatesStored({kItemTemplate}, [this] { changeState(); });
}

void ChaoSpaceScene::getTemplateSuccess(TemplateData* tmpl) {
    engine::logf("template %s: %s", tmpl->getType().c_str(), json::styled(tmpl->getJson()).c_str());
}

// Null until the template is stored. itemName and itemColour accept that and fall back to the
// unknown name and white.
const Json::Value* ChaoSpaceScene::items() {
    TemplateData* t = storedTemplate(kItemTemplate);
    return t ? &t->getJson() : nullptr;
}

// Each piece starts where the previous one ends, so this must run again whenever the text of
// count_ changes its width. With count_ at 200 and 36 wide, times_ goes to 241; if that is 40 wide
// and the button 60, the button goes to 241 + 40 + 10 + 30 = 321.
void ChaoSpaceScene::placeCountLine() {
    times_->setPosition(count_->position().x + count_->contentSize().width + 5, count_->position().y);
    buy_->setPosition(times_->position().x + times_->contentSize().width + 10 + buy_->contentSize().width / 2,
                      count_->position().y);
}

// Redraws from the members and sends nothing, so it can be repeated freely. Which buttons are
// visible is left to setCatchBtnVisible.
void ChaoSpaceScene::changeState() {
    count_->setString(std::to_string(catchCount_));
    placeCountLine();
    golden_->setString(std::to_string(goldenRate_) + "%");
    // With no chance left both searches are disabled and take the exhausted picture. The catch
    // button is not touched.
    const bool live = chaos_void::searchesLive(catchCount_);
    search_->setIsEnable(live);
    advanced_->setIsEnable(live);
    search_->changeScaleImage(live ? look::kFreeButton : look::kExhaustedButton, look::kButtonCaps, kButtonSize);
    advanced_->changeScaleImage(live ? look::kPaidButton : look::kExhaustedButton, look::kButtonCaps, kButtonSize);
    // -1 is the value before any reply and 0 means the reply named no beast. Either way the
    // pictures stay as they are, and nothing here turns award_ back into nothing_.
    if (beastId_ == 0 || beastId_ == -1) return;
    nothing_->setVisible(false);
    award_->setVisible(true);
    // The picture is changed before the name is placed, because the name is set on top of it by
    // its height. A beast at y 20 and 200 high with a name 40 high puts the name's middle at 20 +
    // 200 + 20 = 240.
    setNodeImage(beast_, chaos_void::beastPicture(beastId_));
    beastName_->setString(chaos_void::itemName(items(), beastId_));
    beastName_->setColor(chaos_void::itemColour(items(), beastId_));
    beastName_->setPosition(beast_->position().x,
                            beast_->position().y + beast_->contentSize().height + beastName_->contentSize().height / 2);
}

void ChaoSpaceScene::setCatchBtnVisible(bool visible) {
    catch_->setVisible(visible);
    search_->setVisible(!visible);
    advanced_->setVisible(!visible);
}

// Carries the whole state, including a beast found earlier and not yet caught: a non-zero item_id
// opens the page on the catch button instead of the searches.
void ChaoSpaceScene::handleGetSpaceInfo(Dictionary* reply) {
    if (!reply) return;
    catchCount_ = reply->u16("count");
    beastId_ = reply->u16("item_id");
    goldenRate_ = reply->u16("golden");
    findIngot_ = reply->u16("find_ingot");
    buyIngot_ = reply->u16("buy_ingot");
    changeState();
    setCatchBtnVisible(beastId_ != 0);
}

// A refusal changes nothing on the page, and a code without a text key passes silently. On success
// only the beast and the golden rate are read: the count and the prices keep their values until
// another reply brings them.
void ChaoSpaceScene::handleDoSpaceFind(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result != chaos_void::kSuccess) {
        if (const char* key = chaos_void::searchRefusal(result)) showMessage(language_->getString(key));
        return;
    }
    // An advanced search is paid in ingots, so the balance is asked for again.
    Module_Mobile::getInstance()->sendGet_player_ingot();
    beastId_ = reply->u16("item_id");
    goldenRate_ = reply->u16("golden");
    // Takes away the goods of the previous catch before the new beast is shown.
    awardBar_->setVisible(false);
    changeState();
    setCatchBtnVisible(true);
}

// beastId_ is left as it is on success, so the caught beast stays in view with its goods bar while
// the search buttons return.
void ChaoSpaceScene::handleGetSpaceFind(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result != chaos_void::kSuccess) {
        if (const char* key = chaos_void::catchRefusal(result)) showMessage(language_->getString(key));
        return;
    }
    // The chances left and the price of the next advanced search both come from this reply, and
    // changeState below needs the new count to enable or disable the searches.
    catchCount_ = reply->u16("count");
    findIngot_ = reply->u16("find_ingot");
    std::vector<std::pair<std::string, int>> goods;
    for (Dictionary* good : reply->list("find_goods"))
        goods.emplace_back(chaos_void::itemName(items(), good->u16("item_id")), good->u16("number"));
    const std::string text = chaos_void::goodsText(goods);
    if (!text.empty()) {
        std::string pattern = language_->getString("ZHUA_BU_CHENG_GONG");
        // The language text holds a line break as a backslash and the letter n, two characters
        // that are swapped here for a real newline. Each pass removes one such pair, so the loop
        // ends. It runs before the goods are filled in, so their names are not altered.
        for (std::size_t at; (at = pattern.find("\\n")) != std::string::npos;) pattern.replace(at, 2, "\n");
        showMessage(text::format(pattern, text));
        awardBar_->setVisible(true);
        awardText_->setString(text);
    } else {
        awardBar_->setVisible(false);
    }
    changeState();
    setCatchBtnVisible(false);
}

// A new count can bring disabled searches back to life. The choice between search and catch
// buttons is not touched, so buying while a beast waits keeps the catch button in place.
void ChaoSpaceScene::handleBuyCount(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result != chaos_void::kSuccess) {
        if (const char* key = chaos_void::buyRefusal(result)) showMessage(language_->getString(key));
        return;
    }
    catchCount_ = reply->u16("count");
    buyIngot_ = reply->u16("buy_ingot");
    changeState();
}

// `type` is one of the search codes in the rules, 226 or 227. They fit an unsigned byte but would
// not fit a signed one.
void ChaoSpaceScene::search(int type) {
    oneRequest(
        nullptr,
        [type] {
            Module_Mobile::getInstance()->sendDo_space_find(
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(type)));
        },
        kHuntKey);
}

void ChaoSpaceScene::sendSuperMsg(engine::Object*) { search(chaos_void::kAdvancedSearch); }

void ChaoSpaceScene::addBuyCount(engine::Object*) {
    oneRequest(
        nullptr, [] { Module_Mobile::getInstance()->sendBuy_space_find_count(); }, kBuyKey);
}

void ChaoSpaceScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->tag()) {
        case kBag:
            if (BasicScene* bag = ChaoSpaceBagScene::create()) pushSenc(bag, true);
            break;
        case kSearch:
            if (!requestIsOut(kHuntKey)) search(chaos_void::kSearch);
            break;
        case kAdvancedSearch:
            // Checked before the price is shown, so the player is not asked to spend while a
            // search or catch is still unanswered. The request itself goes out from sendSuperMsg
            // once the spend is confirmed.
            if (!requestIsOut(kHuntKey))
                showSpendMesg(
                    findIngot_, [this](engine::Object* o) { sendSuperMsg(o); }, nullptr);
            break;
        case kBuy:
            // buyIngot_ is the price from the latest state or purchase reply, so it has to be
            // refreshed after each purchase.
            if (!requestIsOut(kBuyKey))
                showSpendMesg(
                    buyIngot_, [this](engine::Object* o) { addBuyCount(o); }, nullptr);
            break;
        case kCatch:
            oneRequest(
                nullptr, [] { Module_Mobile::getInstance()->sendGet_space_find(); }, kHuntKey);
            break;
        default: break;
    }
}

// --- the bag ------------------------------------------------------------------------------

bool ChaoSpaceBagCell::init(float width) {
    if (!CCTableCellBasic::init()) return false;
    name_ = leftLabel(LanguageManage::getInstance()->getString("XU_KONG_YANG_SUI_PIAN"), kWhite);
    name_->setPosition(20, PackageSceneListLayer::kRowHeight / 2);
    addChild(name_, 1, kNameTag);
    count_ = leftLabel("", kWhite);
    // The column is set once, from the width of the name the cell is created with. show does not
    // move it, so the counts of all rows line up whatever their names.
    count_->setPosition(20 + name_->contentSize().width + 80, PackageSceneListLayer::kRowHeight / 2);
    addChild(count_, 1, kCountTag);
    auto* line = engine::NineSliceSprite::create("line_split.png");
    line->setPreferredSize({width, 4});
    line->setAnchorPoint({0, 0.5f});
    // With a height of 4 and its middle at 2, the line fills the lowest 4 units of the row.
    line->setPosition(0, 2);
    addChild(line, 1);
    return true;
}

void ChaoSpaceBagCell::show(const std::string& name, engine::Color3 colour, const std::string& count) {
    name_->setString(name);
    name_->setColor(colour);
    count_->setString(count);
}

engine::TableViewCell* ChaoSpaceBagSceneLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // A dequeued cell still carries the texts of its former row, and show overwrites the name, the
    // colour and the count together.
    auto* cell = dynamic_cast<ChaoSpaceBagCell*>(table->dequeueCell());
    if (!cell) cell = ChaoSpaceBagCell::create(contentSize().width);
    engine::Array* rows = getResultList();
    // An absent list, an index past its end or an entry that is no dictionary gives a null row,
    // and the cell then goes back without a call to show.
    auto* row = rows && index < rows->size() ? dynamic_cast<Dictionary*>(rows->at(index)) : nullptr;
    if (!cell || !row) return cell;
    const Json::Value* items = items_ ? &items_->getJson() : nullptr;
    const int id = row->u16("item_id");
    // The second text is the number held over the number an exchange takes, such as "120/200".
    cell->show(chaos_void::itemName(items, id), chaos_void::itemColour(items, id),
               std::to_string(row->u32("number")) + "/" + std::to_string(row->u16("exchange_num")));
    return cell;
}

std::string ChaoSpaceBagScene::getTitel() { return language_->getString("YI_SHOU_TU_JIANG"); }

void ChaoSpaceBagScene::initView() {
    HasBottomBaeScene::initView();
    if (BottomBarLayer* bar = bottomBar()) bar->isHowIncon(false);
    const engine::Size visible = engine::Director::shared().visibleSize();
    layer_ =
        ChaoSpaceBagSceneLayer::create(engine::Size{visible.width, visible.height - kBarHeight - kBottomBarHeight});
    // Anchored at its lower left corner on top of the bottom bar. Its height leaves out both bars,
    // so its upper edge meets the title bar.
    layer_->setAnchorPoint({0, 0});
    layer_->setPosition(0, kBottomBarHeight);
    addChild(layer_, 1);
}

void ChaoSpaceBagScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_player_chaos_pack", &ChaoSpaceBagScene::get_element_bag_list);
}

// The pack and the templates are awaited separately. Rows drawn before the templates arrive show
// the unknown name in white, which the reload puts right.
void ChaoSpaceBagScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_player_chaos_pack();
    whenTemplatesStored({kItemTemplate}, [this] {
        // Must come before the reload, since tableCellAtIndex reads the names and colours from
        // these items.
        layer_->setItems(storedTemplate(kItemTemplate));
        layer_->tableReload();
    });
}

// The pack comes as a dictionary of rows and is turned into an array, because the table asks for
// its rows by index.
void ChaoSpaceBagScene::get_element_bag_list(Dictionary* reply) {
    if (!reply) return;
    layer_->setList(dictList2ArrayList(reply->dict("chaos_scrap_info")));
}
