/*
 * Shows the beast and turns button presses into requests. The scene waits for the stage template,
 * asks for the beast's state, and redraws the layer from each reply: first title, bonuses, prices
 * and bar, then the feedings line and the buttons. The layer only draws and reports the tag of a
 * pressed button; the scene decides what the press does. It decides from the prices and the
 * feedings count kept from earlier replies, so these have to be stored before a press can be
 * judged properly.
 */
#include "growth/pets/beast/PetSence.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "text/LanguageManage.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {

constexpr const char* kStageTemplate = "petanimalstage";
constexpr engine::Size kButtonSize{200, 86};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr engine::Color3 kOrange{243, 151, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr int kLineSize = 36;
constexpr float kLineY = 18;

// Info, feeding and evolving replies are all read through here, so each has to carry these three
// fields.
beast::Beast beastOf(const Dictionary* reply) {
    return {reply->u8("lv"), reply->u8("stage"), static_cast<std::int64_t>(reply->u32("exp"))};
}

/// A line of coloured pieces centred on the node's width, its old content gone.
void fillLine(engine::Node* node, const std::vector<LabelPiece>& pieces) {
    // Old pieces go before the empty check, so an empty list clears the line. The row is rebuilt
    // each time because its width changes with the number in it.
    if (!node) return;
    node->removeAllChildren();
    if (pieces.empty()) return;
    engine::Node* row = labelRow(pieces, kLineSize, RowAlign::Centre);
    row->setPosition(node->contentSize().width / 2, kLineY);
    node->addChild(row);
}

}  // namespace

// --- the layer ----------------------------------------------------------------------------

void PetLayer::initView() {
    const engine::Size size = contentSize();
    const float w = size.width, h = size.height;
    // Positions are cut to whole units so that texts and images do not land on half a pixel: a
    // width of 721 gives 360.
    const float d = static_cast<float>(static_cast<int>(w / 2));

    auto* watermark = engine::Sprite::create("shuiyin_YGHL.png");
    watermark->setAnchorPoint({1, 0.5f});
    watermark->setPosition(w, h - 350);
    addChild(watermark);

    const float t = static_cast<float>(static_cast<int>(h - 78));
    petTitel_ = getText("", kYellow, 36);
    petTitel_->setPosition(d, t);
    addChild(petTitel_, 1);

    timesBox_ = engine::Node::create();
    timesBox_->setContentSize({720, 36});
    timesBox_->setPosition(0, t - 96);
    addChild(timesBox_, 1);

    // The three buttons share one handler and are told apart by tag. They are only created and
    // held here, not added: which of them stand on the layer depends on the beast's state, and no
    // reply has arrived yet.
    ButtonHandler press(this, &PetLayer::action);
    setevolvement(createActionButton(LanguageManage::getInstance()->getString("YGHL_butn_jin_hua"), ActionLook::Free,
                                     kEvolve, {d, 152}, press, kButtonSize));
    setbutn(createActionButton(LanguageManage::getInstance()->getString("YGHL_butn_pu_tong"), ActionLook::Free,
                               kCoinFeed, {d - 110, 152}, press, kButtonSize));
    setyuanbaoButn(createActionButton(LanguageManage::getInstance()->getString("YGHL_butn_yuan_bao"), ActionLook::Paid,
                                      kIngotFeed, {d + 110, 152}, press, kButtonSize));

    spendBox_ = engine::Node::create();
    spendBox_->setContentSize({w, 36});
    spendBox_->setAnchorPoint({0, 0.5f});
    spendBox_->setPosition(0, 253);
    addChild(spendBox_, 1);

    progress_ = ProgressBarLayer::create();
    const engine::Size bar = progress_->contentSize();
    // The bar's own height decides its place: with a height of 30, y is 311 + 15 = 326. The reward
    // box starts at the same y, so the two move together.
    const float y = static_cast<float>(static_cast<int>(311 + bar.height / 2));
    progress_->setPosition(d - bar.width / 2, y);
    addChild(progress_, 1);

    rewardBox_ = engine::Node::create();
    rewardBox_->setContentSize({w, 228});
    rewardBox_->setPosition(0, y);
    addChild(rewardBox_, 1);
}

// The tag given at creation is all that is passed on. The scene, set as the layer's delegate,
// receives it as `senderTag`, so the values of `Tag` must match the cases there.
void PetLayer::action(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) report(button->tag(), nullptr);
}

void PetLayer::upRewardBox(const std::vector<std::string>& lines) {
    if (!rewardBox_) return;
    rewardBox_->removeAllChildren();
    const engine::Size size = rewardBox_->contentSize();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* label = getText(lines[i], kWhite, 36);
        // Lines run downwards from the top of the box, 48 apart: in a height of 228 the first
        // three stand at 180, 132 and 84.
        label->setPosition(static_cast<float>(static_cast<int>(size.width / 2)),
                           static_cast<float>(static_cast<int>(size.height - 48 - 48 * static_cast<float>(i))));
        rewardBox_->addChild(label);
    }
}

void PetLayer::upSpend(int price) {
    if (!spendBox_) return;
    // A price of 0 means the template gave none, so the line is emptied instead of showing a zero.
    if (price == 0) {
        spendBox_->removeAllChildren();
        return;
    }
    LanguageManage* texts = LanguageManage::getInstance();
    fillLine(spendBox_, {{texts->getString("ling_qu_JL_fan_bei1"), kWhite},
                         {std::to_string(price), kYellow},
                         {texts->getString("YGHL_ti_shi_2"), kWhite}});
}

void PetLayer::upFeedTims(int left) {
    LanguageManage* texts = LanguageManage::getInstance();
    fillLine(timesBox_, {{texts->getString("YGHL_ti_shi_3"), kOrange},
                         {std::to_string(left), kGreen},
                         {texts->getString("dan_ge_chi"), kOrange}});
}

// The references held by the layer keep the buttons alive once they are removed, so `showButton`
// can put the same ones back later.
void PetLayer::hidAllButn() {
    for (engine::ControlButton* button : {butn_.get(), yuanbaoButn_.get(), evolvement_.get()})
        if (button && button->parent() == this) button->removeFromParent();
}

// A node can have only one parent, so a button already standing somewhere is left alone and
// repeated calls do no harm.
void PetLayer::showButton(engine::ControlButton* button) {
    if (button && !button->parent()) addChild(button, 2);
}

// --- the scene ----------------------------------------------------------------------------

bool PetSence::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("YGHL_titel"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    layer_ = PetLayer::create();
    if (!layer_) return false;
    layer_->setAnchorPoint({0, 0});
    layer_->setPosition(0, 0);
    // The size has to be set before `initView`, which places everything by `contentSize()`. The
    // delegate is set before any press can arrive.
    layer_->setContentSize({visible.width, static_cast<float>(static_cast<int>(visible.height - 114))});
    layer_->initView();
    layer_->setLayerDelegate(this);
    addChild(layer_, 1);
    return true;
}

void PetSence::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    // The first name differs from the others: the reply "pet_animal_info" is posted as
    // "petAnimalInfo", and the string here must match the posted one.
    engine::observe(this, "petAnimalInfo", &PetSence::petAnimalInfo);
    engine::observe(this, "feed_pet_animal", &PetSence::feed_pet_animal);
    engine::observe(this, "up_pet_animal", &PetSence::up_pet_animal);
}

void PetSence::loadSceneData() {
    // The beast is asked for once, when the template that draws it is stored.
    whenTemplatesStored({kStageTemplate}, [this] { askBeast(); });
}

// Nothing to do per template: the callback given in `loadSceneData` starts the work.
void PetSence::getTemplateSuccess(TemplateData*) {}

void PetSence::askBeast() {
    Module_Mobile::getInstance()->sendPet_animal_info(engine::CocoData<int>::create(userModel_->getplayer_id()));
}

// Returns a reference, so a missing template is answered with a static null value that outlives
// the call. The rules then find no entries: no bonuses, no bar, prices of 0. The cast is there
// because `storedTemplate` is not const.
const Json::Value& PetSence::stages() const {
    static const Json::Value none;
    TemplateData* stages = const_cast<PetSence*>(this)->storedTemplate(kStageTemplate);
    return stages ? stages->getJson() : none;
}

std::optional<std::int64_t> PetSence::getExp(int form, int rank) const { return beast::getExp(stages(), form, rank); }

void PetSence::petAnimalInfo(Dictionary* reply) {
    if (!reply) return;
    upPetInfo(reply);
    upFeedTimes(reply);
}

void PetSence::feed_pet_animal(Dictionary* reply) {
    if (!reply) return;
    upPetInfo(reply);
    upFeedTimes(reply);
}

// The feedings count is not read from this reply; the one stored from the last info or feeding
// reply is used again, since evolving is not a feeding.
void PetSence::up_pet_animal(Dictionary* reply) {
    if (!reply) return;
    upPetInfo(reply);
    if (engine::ControlButton* evolve = layer_->getevolvement()) evolve->removeFromParent();
    upFeedTimeAndButnStat(reply, feedingsLeft_);
}

// Stores the count before drawing, because later presses and the evolving reply rely on
// `feedingsLeft_`.
void PetSence::upFeedTimes(Dictionary* reply) {
    feedingsLeft_ = static_cast<int>(reply->u32("feed_number"));
    upFeedTimeAndButnStat(reply, feedingsLeft_);
}

void PetSence::upPetInfo(Dictionary* reply) {
    const beast::Beast b = beastOf(reply);
    const Json::Value& tmpl = stages();

    std::vector<std::string> lines;
    for (const beast::Bonus& bonus : beast::bonuses(tmpl, b)) lines.push_back(beast::bonusLine(bonus));
    layer_->upRewardBox(lines);

    Dictionary* player = userModel_->getGameUserInfo();
    // Without a player record the level counts as 0, which reads the lowest price entry, "0".
    const beast::Prices prices = beast::feedPrices(tmpl, player ? player->i32("level") : 0);
    coinPrice_ = prices.coin;
    ingotPrice_ = prices.ingot;
    layer_->upSpend(coinPrice_);

    // No bar means the old caption and fill stay as they are, not that they are cleared.
    if (const auto bar = beast::experienceBar(b, getExp(b.form, b.rank))) {
        if (ProgressBarLayer* progress = layer_->getprogress()) {
            if (engine::Label* caption = progress->gettext()) caption->setString(bar->caption);
            // The maximum goes first and the value second, the reverse of the order in the
            // caption.
            progress->upProgressBar(static_cast<float>(bar->max), static_cast<float>(bar->value));
        }
    }

    const beast::Beast shown = b;
    const Json::Value* form = beast::formEntry(tmpl, b.form);
    // A form the template lacks gives an empty name, but the title still shows the rank.
    layer_->getpetTitel()->setString(beast::beastTitle(form ? json::text(*form, "name") : std::string(), shown));
    if (engine::Node* price = layer_->getspendBox()) price->setVisible(!beast::isTop(b));
}

void PetSence::upFeedTimeAndButnStat(Dictionary* reply, int left) {
    const beast::Beast b = beastOf(reply);
    layer_->upFeedTims(left);
    // All buttons come off first and the fitting ones are put back below, so none is left over
    // from the previous state, whichever state that was.
    layer_->hidAllButn();
    BottomBarLayer* bar = bottomBar();
    // At the top there is nothing left to feed: the bottom bar shows a message in place of its
    // icon, the feedings line is hidden, and the early return leaves the layer without buttons.
    if (beast::isTop(b)) {
        if (bar) {
            bar->isHowIncon(false);
            bar->upMidelValue(language_->getString("YGHL_ti_shi_1"));
        }
        if (engine::Node* times = layer_->gettimesBox()) times->setVisible(false);
        return;
    }
    if (bar) bar->isHowIncon(true);
    // For example, form 2 at rank 10 with 2900 of 2900 gives only the evolve button; with 2899 and
    // feedings left, it gives both feeding buttons.
    switch (beast::beastButtons(b, getExp(b.form, b.rank), left)) {
        case beast::Buttons::Feeding:
            layer_->showButton(layer_->getbutn());
            layer_->showButton(layer_->getyuanbaoButn());
            break;
        case beast::Buttons::Evolve: layer_->showButton(layer_->getevolvement()); break;
        case beast::Buttons::None: break;
    }
}

void PetSence::layerActionDelegate(int, int senderTag, engine::Object*) {
    Dictionary* player = userModel_->getGameUserInfo();
    switch (senderTag) {
        case PetLayer::kCoinFeed:
            // A missing player record counts as 0 coins, so any price above 0 ends in the message
            // and nothing is sent.
            switch (beast::coinFeeding(feedingsLeft_, player ? player->number("coins") : 0, coinPrice_)) {
                case beast::Feed::Send:
                    Module_Mobile::getInstance()->sendFeed_pet_animal(
                        engine::CocoData<unsigned char>::create(beast::kCoinFeeding));
                    break;
                case beast::Feed::NoCoins: showMessage(language_->getString("lie_yao_NO_ENOUGH_COIN")); break;
                default: break;
            }
            break;
        case PetLayer::kIngotFeed:
            switch (beast::ingotFeeding(feedingsLeft_, player ? player->i32("vip_level") : 0, ingotPrice_)) {
                case beast::Feed::Confirm:
                    // Nothing is sent until the player confirms. The feeding type travels as the
                    // callback's object, and the ingot type stands in if no number can be read
                    // from it. The callback captures nothing, so it does not depend on this scene
                    // still existing.
                    showSpendMesg(
                        ingotPrice_,
                        [](engine::Object* type) {
                            Module_Mobile::getInstance()->sendFeed_pet_animal(engine::CocoData<unsigned char>::create(
                                static_cast<unsigned char>(engine::integerOf(type).value_or(beast::kIngotFeeding))));
                        },
                        engine::CocoData<unsigned char>::create(beast::kIngotFeeding));
                    break;
                case beast::Feed::VipTooLow:
                    showMessage(language_->getString("message_content_NOT_ENOUGH_VIP_LEVEL"));
                    break;
                default: break;
            }
            break;
        // Sent without a check, because the button only stands on the layer when `beastButtons`
        // found the beast ready.
        case PetLayer::kEvolve: Module_Mobile::getInstance()->sendUp_pet_animal(); break;
        default: break;
    }
}
