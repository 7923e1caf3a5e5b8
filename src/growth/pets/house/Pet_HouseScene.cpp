/*
 * Runs the summoning of courtyard pets and shows the pet that was won. The screen alternates
 * between two states: two summon buttons with an empty portrait, or a confirm button with the new
 * pet's details. A button press goes through buttonAction and summon to the server; the answer
 * returns through processData, and success switches to the second state, which showSummoning
 * undoes on confirmation. Counts on the labels come from a separate reply, requested at loading
 * and again after a successful summon. The pet's details are read from stored templates, so they
 * depend on those having arrived.
 */
#include "growth/pets/house/Pet_HouseScene.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "growth/pets/house/PetHouseRules.h"
#include "growth/pets/house/Pet_HandBookScene.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {

constexpr const char* kPetTemplate = "courtyard_pet";
constexpr const char* kQualityTemplate = "courtyard_pet_quality";
constexpr const char* kLevelTemplate = "courtyard_pet_level_exp";
constexpr const char* kAttrTemplate = "courtyard_pet_attr";
constexpr const char* kEmptyPortrait = "avata_age.png";

constexpr float kPanelHeight = 696;
constexpr std::uint8_t kPanelAlpha = 109;
constexpr engine::Size kButtonSize{200, 86};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr int kPanelTag = 20;
constexpr int kSkillIconTag = 1;
/// Both summon buttons send under one key: one summon is out at a time.
constexpr const char* kSummonKey = "courtyard_pet_call";

bool pictureExists(const std::string& name) { return engine::TextureCache::shared().exists(name); }

}  // namespace

void Pet_HouseScene::initView() {
    HasBottomBaeScene::initView();
    setTitel(language_->getString("CHONG_WU_FANG"));
    const engine::Size size = engine::Director::shared().visibleSize();
    const float w = size.width, h = size.height;

    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, kPanelAlpha), w, kPanelHeight);
    panel->setAnchorPoint({0, 0});
    // Puts the panel's top edge against the navigation bar. Positions inside the panel count
    // upwards from its bottom edge, hence the many offsets taken from ph.
    panel->setPosition(0, h - NavigationScene::kBarHeight - kPanelHeight);
    panel->setCascadeOpacity(false);  // the shade, not the pet, its texts and its portrait
    addChild(panel, 1, kPanelTag);
    const float pw = w, ph = kPanelHeight;

    auto* effects = engine::Sprite::create("pethousescene_effects.png");
    effects->setAnchorPoint({0.5f, 0});
    effects->setPosition(pw / 2, 20);
    panel->addChild(effects);
    portrait_ = engine::Sprite::create(kEmptyPortrait);
    portrait_->setAnchorPoint({0.5f, 0});
    portrait_->setPosition(pw / 2, 50);
    panel->addChild(portrait_, 1);

    auto* talisman = engine::Sprite::create("quans.png");
    talisman->setAnchorPoint({0, 1});
    talisman->setPosition(10, ph - 10);
    panel->addChild(talisman, 1);
    const engine::Size talismanSize = talisman->contentSize();
    // The 10 is a placeholder that stands until the first reply with the call counts.
    talismanCount_ = getText("10", kWhite, 36);
    talismanCount_->setAnchorPoint({0, 0.5f});
    // Centres the number vertically on the talisman picture. For a picture of 50 by 40 the label
    // starts at x 10 + 50 + 8 = 68, and its middle is at y 696 - 10 - 20 = 666.
    talismanCount_->setPosition(10 + talismanSize.width + 8, ph - 10 - talismanSize.height / 2);
    panel->addChild(talismanCount_, 1);

    petName_ = getText(language_->getString("CHONG_WU_MING"), kYellow, 36);
    petName_->setAnchorPoint({0.5f, 1});
    petName_->setPosition(pw / 2, ph - 20);
    panel->addChild(petName_, 1);
    bonus_ = getText("加成", kWhite, 36);
    bonus_->setDimensions(engine::Size(pw - 20, 0));  // many bonuses wrap rather than leave the screen
    bonus_->setAnchorPoint({0, 1});
    bonus_->setPosition(10, ph - talismanSize.height - 40);
    panel->addChild(bonus_, 1);
    skillCaption_ = engine::Label::create("技能", "Arail", 36);
    skillCaption_->setAnchorPoint({0, 1});
    panel->addChild(skillCaption_, 1);
    skillFrame_ = engine::Sprite::create("pet_skill_kuang_1.png");
    skillFrame_->setAnchorPoint({0, 1});
    panel->addChild(skillFrame_, 1);
    // Must come after the bonus line, caption and frame are created, since placeSkillRow uses the
    // three without a null check. The texts given so far are placeholders, which the next call
    // hides.
    placeSkillRow();
    setPetInfoVisible(false);

    if (BottomBarLayer* bar = bottomBar()) {
        auto* handbook = GHButton::create("chongwuanniu.png");
        handbook->setEnableScale(true);
        // This button reports to onClick through the listener, whereas the three buttons below
        // report to buttonAction.
        handbook->setOnClickListener(this);
        handbook->setTag(kHandbookButton);
        handbook->setPosition(w - handbook->contentSize().width / 2 - 10, HasBottomBaeScene::kBottomBarHeight / 2);
        bar->addChild(handbook, 2, kHandbookButton);
    }

    talismanButton_ = makeButton("灵符召唤", kTalismanButton, {w / 3, h / 4});
    advancedButton_ = makeButton(language_->getString("GAO_JI_ZHAO_HUAN"), kAdvancedButton, {2 * w / 3, h / 4});
    // Confirm sits midway between the two summon buttons, at x 300 against 200 and 400 on a screen
    // 600 wide. It starts hidden because it takes turns with them.
    confirmButton_ = makeButton(language_->getString("button_queding"), kConfirmButton, {w / 2, h / 4});
    confirmButton_->setVisible(false);
    talismanBadge_ = addBadge(talismanButton_);
    advancedBadge_ = addBadge(advancedButton_);
}

// The tag passed here is what buttonAction switches on, so a new button needs its own tag and a
// case there.
engine::ControlButton* Pet_HouseScene::makeButton(const char* title, int tag, Vec2 at) {
    auto* button = createActionButton(title, ActionLook::Free, tag, at,
                                      ButtonHandler(this, &Pet_HouseScene::buttonAction), kButtonSize);
    addChild(button, 2, tag);
    return button;
}

// Returns the label rather than the badge picture, because replies rewrite just the number. The
// badge belongs to the button and its centre lies 5 inside the button's top right corner.
engine::Label* Pet_HouseScene::addBadge(engine::ControlButton* button) {
    auto* badge = engine::Sprite::create("icon_notify.png");
    const engine::Size size = button->contentSize();
    badge->setPosition(size.width - 5, size.height - 5);
    button->addChild(badge, 3);
    auto* label = getText("1", kWhite, 25);
    const engine::Size b = badge->contentSize();
    label->setPosition(b.width / 2 - 2, b.height / 2 + 4);
    badge->addChild(label);
    return label;
}

void Pet_HouseScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_player_pet_call_info();
    // Fetched for the summons and the handbook; nothing waits for them here.
    whenTemplatesStored({kPetTemplate, kQualityTemplate, kLevelTemplate, kAttrTemplate}, nullptr);
}

void Pet_HouseScene::processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) {
    if (scene != SCENE_PET_HOUSE || !reply) return;
    switch (data) {
        case DATA_PET_CALL_INFO: procHandle_get_player_pet_call_info(reply); break;
        case DATA_PET_CALL: procHandle_courtyard_pet_call(reply); break;
        case DATA_PET_LIST: procHandle_get_courtyard_pet_list(reply); break;
        default: break;
    }
}

// The talisman count appears twice, in the panel and on its button, and both labels must be
// updated together. The ingot summon's count appears on its button alone.
void Pet_HouseScene::procHandle_get_player_pet_call_info(engine::Dictionary* reply) {
    normalCallCount_ = reply->u8("normal_call_count");
    ingotCallCount_ = reply->u8("ingot_call_count");
    ingotCost_ = reply->u8("ingot_cost");
    // Counts of 0 keep their badges: the server says why a summon is refused.
    talismanCount_->setString(GameStringFormat("%d", normalCallCount_));
    talismanBadge_->setString(GameStringFormat("%d", normalCallCount_));
    advancedBadge_->setString(GameStringFormat("%d", ingotCallCount_));
}

// Success shows the pet and swaps the buttons. A refusal leaves the screen as it was and shows a
// message if the code has a text key.
void Pet_HouseScene::procHandle_courtyard_pet_call(engine::Dictionary* reply) {
    const int result = reply->u8("result");
    if (result == pets::kSummoned) {
        const int petId = reply->u16("courtyard_pet_id");
        const std::string picture = GameStringFormat("avata_%d.png", petId);
        // A pet without a portrait picture keeps the empty one, while its name and details are
        // still filled in below.
        setNodeImage(portrait_, pictureExists(picture) ? picture : kEmptyPortrait);
        talismanButton_->setVisible(false);
        advancedButton_->setVisible(false);
        confirmButton_->setVisible(true);
        setPetInfo(petId);
        // The summon changed the counts, so they are asked for again. That reply writes to the
        // count labels and leaves the pet on display alone.
        Module_Mobile::getInstance()->sendGet_player_pet_call_info();
        // The advanced summon is paid in ingots: the server's count replaces the shown one.
        Module_Mobile::getInstance()->sendGet_player_ingot();
        return;
    }
    if (const char* key = pets::summonRefusalKey(result)) showMessage(language_->getString(key));
}

void Pet_HouseScene::summon(engine::ControlButton* button, int type) {
    // Both summons wait for the answer (one key): a second summon would hide the first's pet.
    oneRequest(
        button,
        [type] {
            // The type is captured by value, so the closure does not depend on this call's
            // argument still existing. Both values in use, 226 and 204, fit an unsigned char; one
            // above 255 would be cut.
            Module_Mobile::getInstance()->sendCourtyard_pet_call(
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(type)));
        },
        kSummonKey);
}

void Pet_HouseScene::buttonAction(engine::Object* sender) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    switch (button->tag()) {
        case kTalismanButton: summon(button, pets::kTalismanSummon); break;
        case kAdvancedButton: summon(button, pets::kAdvancedSummon); break;
        // Confirming sends nothing: the pet was already granted by the answer, and this just
        // brings the summon buttons back.
        case kConfirmButton: showSummoning(); break;
        default: break;
    }
}

void Pet_HouseScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && node->tag() == kHandbookButton)
        if (BasicScene* handbook = Pet_HandBookScene::create()) pushSenc(handbook, true);
}

// Undoes what a successful answer changed. Anything new shown for a summoned pet has to be reset
// here too, or it stays on screen beside the summon buttons.
void Pet_HouseScene::showSummoning() {
    confirmButton_->setVisible(false);
    talismanButton_->setVisible(true);
    advancedButton_->setVisible(true);
    setNodeImage(portrait_, kEmptyPortrait);
    setPetInfoVisible(false);
}

// The casts give the braced list a single element type, which the loop needs because labels and
// sprites differ. The null check allows a call before the nodes exist.
void Pet_HouseScene::setPetInfoVisible(bool show) {
    for (engine::Node* node : {static_cast<engine::Node*>(petName_), static_cast<engine::Node*>(bonus_),
                               static_cast<engine::Node*>(skillCaption_), static_cast<engine::Node*>(skillFrame_)})
        if (node) node->setVisible(show);
}

void Pet_HouseScene::setPetInfo(int petId) {
    // Without the attribute template the texts stay hidden, and the player sees the portrait
    // alone. A missing pet template does not stop the method; the name then falls back to the id.
    if (!hasTemplateData(kAttrTemplate)) return;
    TemplateData* petTemplate = getTemplateDataByName(kPetTemplate);
    TemplateData* attrTemplate = getTemplateDataByName(kAttrTemplate);
    static const Json::Value none;
    // This local shares its name with the namespace. The pets:: calls below still work, because a
    // name before :: is looked up among namespaces and types, not variables.
    const Json::Value& pets = petTemplate ? petTemplate->getJson() : none;
    const Json::Value* entry = pets::petEntry(pets, petId);

    // A pet the template does not know shows its id in white, without a skill.
    const std::string quality = entry ? json::text(*entry, "quality") : std::string();
    // The quality is kept as text for the frame's file name and as a number for the colour and the
    // attribute row. An empty text gives 0, which is coloured white.
    const int q = std::atoi(quality.c_str());
    petName_->setString(pets::petName(pets, petId));
    petName_->setColor(pets::getColorByQualityId(q));
    petName_->setVisible(true);

    // Drops the previous pet's skill icon, which would otherwise remain under the new one.
    skillFrame_->removeAllChildren();
    const std::string skillPicture =
        entry ? GameStringFormat("pet_skill_%d.png", static_cast<int>(json::number(*entry, "skill"))) : std::string();
    // The name is empty for a pet without an entry. A skill of 12 looks for pet_skill_12.png, and
    // if that picture is absent both frame and caption are hidden.
    if (!skillPicture.empty() && pictureExists(skillPicture)) {
        const std::string frame = "pet_skill_kuang_" + quality + ".png";
        setNodeImage(skillFrame_, pictureExists(frame) ? frame : "pet_skill_kuang_1.png");
        auto* icon = engine::Sprite::create(skillPicture);
        const engine::Size f = skillFrame_->contentSize();
        icon->setPosition(f.width / 2, f.height / 2);
        icon->setScale(0.8f);
        skillFrame_->addChild(icon, 1, kSkillIconTag);
        skillFrame_->setVisible(true);
        skillCaption_->setVisible(true);
    } else {
        skillFrame_->setVisible(false);
        skillCaption_->setVisible(false);
    }

    // Stars and levels play no part here, as a new pet is shown with its first level values.
    // Without a matching row the bonus line keeps its current visibility, which is hidden after
    // initView or showSummoning.
    if (const Json::Value* row = pets::firstLevelAttributes(attrTemplate ? attrTemplate->getJson() : none, petId, q)) {
        bonus_->setString(
            GameStringFormat("%s%s", language_->getString("ZHUANG_TAI_JC"), pets::bonusEntries(*row).c_str()));
        bonus_->setVisible(true);
    }
    // Comes last because the new bonus text may have changed the line's height.
    placeSkillRow();
}

void Pet_HouseScene::placeSkillRow() {
    // The caption and its frame stand under the bonus line, however many lines it takes.
    const Vec2 b = bonus_->position();
    skillCaption_->setPosition(b.x, b.y - bonus_->contentSize().height - 30);
    const Vec2 c = skillCaption_->position();
    skillFrame_->setPosition(c.x + skillCaption_->contentSize().width + 15, c.y);
}
