#include "widget/gallery/WidgetGallery.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/runtime/Screens.h"
#include "widget/bars/BottomBarLayer.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/button/GHButton.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/choice/RadioButton.h"
#include "widget/guide/GuideLayer.h"
#include "widget/input/TextInputBox.h"
#include "widget/popup/MessageSouerButnLayer.h"
#include "widget/popup/SpendIgnotTips.h"
#include "widget/util/Amounts.h"
#include "widget/util/GameTables.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

namespace widget_gallery {
namespace {

constexpr engine::Color3 kHeading{233, 208, 132};
constexpr engine::Size kActionSize{190, 86};

engine::Label* heading(engine::Node* on, const std::string& text, float y) {
    auto* label = getText(text, kHeading, 30);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(24, y);
    on->addChild(label, 2);
    return label;
}

engine::Scene* emptyScene() {
    auto* scene = engine::Scene::create();
    auto* bg = engine::Sprite::create("bg_1.jpg");
    bg->setAnchorPoint({0, 0});
    scene->addChild(bg, -1);
    return scene;
}

void addButtons(engine::Node* on) {
    heading(on, "按钮：正常、按下、不可用", 1230);
    ButtonHandler none;
    auto* normal = createButn("确定", look::kFreeButton, 1, {130, 1170}, none, look::kButtonCaps, {200, 86},
                              look::kWhiteTitle, look::kTitleSize);
    auto* pressed = createButn("确定", look::kFreeButton, 2, {360, 1170}, none, look::kButtonCaps, {200, 86},
                               look::kWhiteTitle, look::kTitleSize);
    pressed->setHighlighted(true);
    auto* disabled = createButn("确定", look::kFreeButton, 3, {590, 1170}, none, look::kButtonCaps, {200, 86},
                                look::kWhiteTitle, look::kTitleSize);
    disabled->setEnabled(false);
    for (auto* b : {normal, pressed, disabled}) on->addChild(b, 2);

    heading(on, "活动按钮：免费、花费元宝、次数已尽", 1100);
    auto* free = createActionButton("免费改运", ActionLook::Free, 4, {130, 1040}, none, kActionSize);
    auto* paid = createActionButton("逆天改运", ActionLook::Paid, 5, {360, 1040}, none, kActionSize);
    setButtonBadge(paid, 3);
    auto* spent = createActionButton("次数已尽", ActionLook::Exhausted, 6, {590, 1040}, none, kActionSize);
    for (auto* b : {free, paid, spent}) on->addChild(b, 2);
}

void addChoices(engine::Node* on) {
    heading(on, "选择", 970);
    auto* off = CheckBoxWithText::create();
    off->setTitel("记住密码");
    off->setPosition(24, 915);
    on->addChild(off, 2);
    auto* ticked = CheckBoxWithText::create();
    ticked->setTitel("自动登录");
    ticked->getradio()->setSelect(true);
    ticked->setPosition(270, 915);
    on->addChild(ticked, 2);

    auto* head = DropDownTopButn::create();
    head->initView(200);
    head->gettitel()->setString("全部");
    head->setPosition(496, 915);
    on->addChild(head, 2);

    auto* menu = DropDownChooseMenu::create();
    menu->initView(300, 228);
    menu->setList({"一区 云溪", "二区 天门", "三区 凌霄"});
    menu->setPosition(24, 835);
    on->addChild(menu, 5);
    menu->action(nullptr);  // open
    menu->showSelectCell(1);
}

void addBars(engine::Node* on) {
    heading(on, "进度条：空、一半、满", 560);
    struct Bar { float max, value; const char* caption; float y; };
    const Bar bars[] = {{0, 0, "0/0", 505}, {100, 50, "50/100", 445}, {100, 250, "100/100", 385}};
    for (const auto& b : bars) {
        auto* bar = ProgressBarLayer::create();
        bar->upProgressBar(b.max, b.value);
        bar->gettext()->setString(b.caption);
        bar->setPosition(20, b.y);
        on->addChild(bar, 2);
    }
}

void addTexts(engine::Node* on) {
    heading(on, "数量与时间", 770);
    std::string amounts = GameStringFormat("%s · %s · %s · %s", amountText(99'999).c_str(),
                                           amountText(120'000).c_str(), conversionText(10'000).c_str(),
                                           amountText(300'000'000).c_str());
    auto* line = getText(amounts, look::kWhiteTitle, 32);
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(370, 730);
    on->addChild(line, 2);
    auto* clock = getText("剩余 " + clockText(3661), getColorByQuality(5), 32);
    clock->setAnchorPoint({0, 0.5f});
    clock->setPosition(370, 680);
    on->addChild(clock, 2);

    heading(on, "长文字截断", 320);
    auto* cut = getText(shortenUTF8("云溪门掌门弟子今日完成了所有的日常任务并领取了奖励", 16), getColorByQuality(3), 32);
    cut->setAnchorPoint({0, 0.5f});
    cut->setPosition(24, 275);
    on->addChild(cut, 2);

    auto* input = TextInputBox::createTextInputBox("input_auth.png", {540, 275}, TextInputBox::Done(), 7,
                                                   kInputDigitsOnly);
    input->field()->setString("1234567");
    on->addChild(input, 2);

    auto* strip = OnTextBlackBase::create();
    strip->initView({720, 70});
    strip->setTextString("今日剩余次数：3");
    strip->setPosition(0, 170);
    on->addChild(strip, 2);
}

}  // namespace

engine::Scene* buildGallery() {
    auto* scene = emptyScene();
    addButtons(scene);
    addChoices(scene);
    addTexts(scene);
    addBars(scene);
    auto* bottom = BottomBarLayer::create();
    bottom->setAnchorPoint({0, 0.5f});
    bottom->setPosition(0, 45);
    bottom->upLeftValue("背包 8/20");
    bottom->upRightValue("第1页");
    bottom->upIgnotValue(amountText(123'456));
    scene->addChild(bottom, 3);
    return scene;
}

engine::Scene* buildSpendConfirmation() {
    auto* scene = buildGallery();
    auto* tips = SpendIgnotTips::create();
    tips->setIngot(50);
    scene->addChild(tips, 10);
    tips->showSpendMesg(getConsumeTips(120'000, 50, "购买一次改运"), SpendIgnotTips::GoOn(), nullptr);
    return scene;
}

engine::Scene* buildMessagePopup() {
    auto* scene = buildGallery();
    auto* popup = BetMessageLayer::create();
    popup->setMessage("下注成功，比赛结束后可在我的下注中领取奖励");
    scene->addChild(popup, 10);
    return scene;
}

engine::Scene* buildUserGuide() {
    auto* scene = emptyScene();
    scene->addChild(UserGuide::create(), 3);
    return scene;
}

engine::Scene* buildBoundGuide() {
    auto* scene = emptyScene();
    auto* guide = BoundGuide::create();
    scene->addChild(guide);
    guide->gotoPage(3);
    return scene;
}

COMPANION_SCREEN("widgets", buildGallery);
COMPANION_SCREEN("widgets_spend", buildSpendConfirmation);
COMPANION_SCREEN("widgets_message", buildMessagePopup);
COMPANION_SCREEN("widgets_guide", buildUserGuide);
COMPANION_SCREEN("widgets_bound_guide", buildBoundGuide);

}  // namespace widget_gallery
