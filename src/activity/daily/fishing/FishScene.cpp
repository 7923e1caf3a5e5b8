/*
 * Builds the fishing screen from top to bottom and keeps its hook count and last catch in step
 * with the server's answers. A tap sends a cast through oneRequest; the answer comes back to
 * processData, which passes it to showCast, and a catch goes on to showAward. The labels and the
 * panel are created in initView and written to by the later handlers, so initView has to run
 * before any reply is processed.
 */
#include "activity/daily/fishing/FishScene.h"

#include "activity/daily/fishing/FishRules.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr const char* kItemTemplate = "item";
constexpr engine::Color3 kCatchColour{255, 255, 0};
constexpr std::uint8_t kPanelOpacity = 180;
constexpr engine::Size kCastButtonSize{200, 86};
// One cast out at a time: a second tap before its answer would spend a second hook.
constexpr const char* kCastKey = "fishing:cast";
}  // namespace

bool FishScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    return true;
}

void FishScene::initView() {
    HasBottomBaeScene::initView();
    setTitel(language_->getString("DIAO_YU"));
    const auto& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    // Everything below is placed downwards from this line, each part using the measured height of
    // the one above.
    const float top = visible.height - kBarHeight;

    auto* hook = engine::Sprite::create("fish_hook.png");
    hook->setAnchorPoint(Vec2(0, 1));
    hook->setPosition(20, top - 20);
    addChild(hook, 1);
    const engine::Size hookSize = hook->contentSize();

    hookCount_ = getText("0", look::kWhiteTitle, kHookCountSize);
    hookCount_->setAnchorPoint(Vec2(0, 0.5f));
    hookCount_->setPosition(20 + hookSize.width, top - 20 - hookSize.height / 2);
    addChild(hookCount_, 1);

    auto* pond = engine::Sprite::create("fish_midel_bg.png");
    pond->setAnchorPoint(Vec2(0.5f, 1));
    // 20 above the hook and 20 below it: a hook picture 60 high puts the pond's top edge 100 under
    // the bar.
    const float pondTop = top - 20 - hookSize.height - 20;
    pond->setPosition(visible.width / 2, pondTop);
    addChild(pond, 1);
    const float pondBottom = pondTop - pond->contentSize().height;

    // The last catch, over the bottom of the pond.
    const float panelHeight = hookSize.height + 10;
    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, kPanelOpacity), visible.width, panelHeight);
    panel->setPosition(0, pondBottom);
    // Hidden until showAward has a catch to show; after that it stays visible.
    panel->setVisible(false);
    addChild(panel, 2);
    catchPanel_ = panel;
    auto* caption = getText(language_->getString("DIAO_YU_JIANG_LI"), look::kWhiteTitle, look::kTitleSize);
    caption->setAnchorPoint(Vec2(0, 0.5f));
    caption->setPosition(20, panelHeight / 2);
    panel->addChild(caption);
    // Only a first text: showAward overwrites it before the panel is made visible.
    catchLabel_ = getText(language_->getString("user_coin"), kCatchColour, look::kTitleSize);
    catchLabel_->setAnchorPoint(Vec2(0, 0.5f));
    catchLabel_->setPosition(20 + caption->contentSize().width + 20, panelHeight / 2);
    panel->addChild(catchLabel_);

    castButton_ = GHButton::createWithScaleSprite(language_->getString("DIAO_YI_DIAO"), look::kFreeButton,
                                                  look::kButtonCaps, kCastButtonSize);
    castButton_->setFontSize(look::kTitleSize);
    castButton_->setEnableScale(true);
    castButton_->setOnClickListener(this);
    // The position is taken as the button's centre, so half its height (43) is added to the gap of
    // 40, which puts it 83 below the pond.
    castButton_->setPosition(visible.width / 2, pondBottom - 40 - kCastButtonSize.height / 2);
    addChild(castButton_, 1);
}

void FishScene::onEnterTransitionDidFinish() {
    HasBottomBaeScene::onEnterTransitionDidFinish();
    Module_Mobile::getInstance()->sendGet_player_fishhook();
    if (!hasTemplateData(kItemTemplate)) requestTemplateData(kItemTemplate);
}

void FishScene::onClick(engine::Object*) {
    oneRequest(
        nullptr, [] { Module_Mobile::getInstance()->sendDo_fishing(); }, kCastKey);
}

void FishScene::processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) {
    // Replies meant for other scenes, and empty ones, are dropped before a label is touched.
    if (scene != SCENE_FISHING || !reply) return;
    if (data == DATA_PLAYER_FISHHOOK) {
        hookCount_->setString(std::to_string(reply->number("fishhook_number")));
    } else if (data == DATA_DO_FISHING) {
        showCast(*reply);
    }
}

void FishScene::showCast(engine::Dictionary& reply) {
    const int result = reply.u8("result");
    if (result == fishing::kCaught) {
        // The count is taken from the reply, not reduced here, so it follows the server. A refused
        // cast leaves both the count and the panel as they were.
        hookCount_->setString(std::to_string(reply.number("fishhook_number")));
        showAward(static_cast<int>(reply.number("item_id")), static_cast<int>(reply.number("number")));
        return;
    }
    // Codes without a text of their own pass silently.
    if (const char* key = fishing::refusalKey(result)) showMessage(language_->getString(key));
}

void FishScene::showAward(int itemId, int number) {
    TemplateData* names = storedTemplate(kItemTemplate);
    // Without the item names the catch line is not written: the names are requested, a message
    // says so, and the panel keeps its state. The hook count has already been updated by showCast.
    if (!names) {
        requestTemplateData(kItemTemplate);
        showMessage(language_->getString("XIA_ZAI_MO_BAN_SHU_JU"));
        return;
    }
    catchLabel_->setString(fishing::catchText(names->getJson(), itemId, number));
    catchPanel_->setVisible(true);
}
