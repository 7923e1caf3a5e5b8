/*
 * Shows the cross-server alliance's buttons according to the stored G_UnionLevel and pushes the
 * screen of the one tapped. initView asks for missing templates, while each finished entrance
 * checks the cross-server connection and rebuilds the buttons through createBtn. The index given
 * by placeButtons travels on the button to iconButtonAction, which picks the screen from it.
 */
#include "activity/alliance/hubs/ImmortalFactionActivityScene.h"

#include "activity/ActivityScenes.h"
#include "activity/alliance/hubs/HubRules.h"
#include "engine/graphics/Director.h"
#include "link/PINetwork.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"

namespace {
constexpr int kButtonPriority = -128;
constexpr int kButtonZ = 5;
}  // namespace

ImmortalFactionActivityScene::~ImmortalFactionActivityScene() = default;

void ImmortalFactionActivityScene::initView() {
    FunctionIconListScene::initView();
    setTitel(language_->getString("home_xian_meng_huo_dong"));
    for (const char* name : kTemplates)
        if (!hasTemplateData(name)) requestTemplateData(name);
}

void ImmortalFactionActivityScene::onEnterTransitionDidFinish() {
    // The base marks the hub entered (so that back works); its data load is empty here.
    FunctionIconListScene::onEnterTransitionDidFinish();
    CCSocket* cross = PINetwork::getInstance()->getXianjieSocket();
    // The login info is asked for only when the cross-server socket is absent or not connected;
    // the buttons are built right after, without waiting for the answer.
    if (!cross || !cross->getIsConnect()) Module_St_mobile::getInstance()->sendGet_st_login_info();
    createBtn();
}

void ImmortalFactionActivityScene::createBtn() {
    for (CCButton* button : buttons_)
        if (button) button->removeFromParent(true);
    // The list holds plain pointers, so it is emptied as soon as the buttons leave their parent,
    // which may have been all that kept them alive.
    buttons_.clear();
    const engine::Size window = engine::Director::shared().winSize();
    const int level = LanguageManage::getInstance()->G_UnionLevel;
    for (const alliance_hub::Placed& place : alliance_hub::placeButtons(level, window.width, window.height)) {
        // The index is used directly as a position in kUnionButtons, so each row's index must
        // equal its place in that table.
        const char* image = alliance_hub::kUnionButtons[place.index].image;
        CCButton* button = CCButton::create(1, CCButton::kPicture, image, nullptr, nullptr, kButtonPriority, false,
                                            CCButton::Callback(this, &ImmortalFactionActivityScene::iconButtonAction));
        if (!button) continue;
        button->index = place.index;
        button->setPosition(place.x, place.y);
        addChild(button, kButtonZ);
        buttons_.push_back(button);
    }
}

void ImmortalFactionActivityScene::iconButtonAction(CCButton* button) {
    if (!button) return;
    ActivityScene screen;
    switch (button->index) {
        case 0: screen = ActivityScene::XmTreeScene; break;
        case 1: screen = ActivityScene::DonationScene; break;
        case 2: screen = ActivityScene::StoreScene; break;
        default: return;
    }
    if (BasicScene* next = createActivityScene(screen)) pushSenc(next, true);
}
