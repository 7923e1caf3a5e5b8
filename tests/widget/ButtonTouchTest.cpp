// Buttons, toggles and the scroll-view menu under real touches.
#include <vector>

#include "WidgetStage.h"
#include "engine/controls/Menu.h"
#include "widget/button/CCButton.h"
#include "widget/button/GHButton.h"
#include "widget/button/IconButton.h"
#include "widget/button/QAVMenu.h"
#include "widget/choice/RadioButton.h"

namespace {

class Clicks : public engine::Make<Clicks, engine::Object>,
               public OnClickListener,
               public RadioButtonDelegate,
               public IconButtonDelegate {
public:
    bool init() { return true; }
    void onClick(engine::Object*) override { ++clicks; }
    void radioAciont(bool selected, int id, RadioButton*) override { radio.push_back({selected, id}); }
    void iconButtonAction(int what, engine::Dictionary* item, engine::Node*) override {
        awards.push_back({what, item ? static_cast<int>(item->number("id")) : -1});
    }
    void press(CCButton*) { ++presses; }
    void dragEnd(CCButton*) { ++dragEnds; }
    int clicks = 0, presses = 0, dragEnds = 0;
    std::vector<std::pair<bool, int>> radio;
    std::vector<std::pair<int, int>> awards;
};

class Buttons : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        clicks = Clicks::create();
    }
    engine::Ref<Clicks> clicks;
};

TEST_F(Buttons, GHButtonFeedbackAndClicks) {
    auto* button = GHButton::create("btn_normal.png", "btn_buy.png", "btn_none.png");
    button->setOnClickListener(clicks);
    button->setPosition(360, 640);
    scene->addChild(button);
    const engine::Vec2 on{360, 640}, off{600, 1000};

    down(on);
    EXPECT_EQ(button->state(), BUTTON_STATE_PRESSED);
    move(off);  // dragged off: the pressed look goes at once
    EXPECT_EQ(button->state(), BUTTON_STATE_NORMAL);
    up(off);
    EXPECT_EQ(clicks->clicks, 0);

    down(on);
    cancel();  // a cancelled touch restores the look and reports nothing
    EXPECT_EQ(button->state(), BUTTON_STATE_NORMAL);
    EXPECT_EQ(clicks->clicks, 0);

    tap(on);
    EXPECT_EQ(clicks->clicks, 1);

    button->setIsEnable(false);
    tap(on);
    EXPECT_EQ(button->state(), BUTTON_STATE_DISABLED);
    EXPECT_EQ(clicks->clicks, 1);
    button->setIsEnable(true);
    EXPECT_EQ(button->state(), BUTTON_STATE_NORMAL);

    auto* holder = engine::Node::create();
    scene->addChild(holder);
    button->removeFromParent();
    holder->addChild(button);
    holder->setVisible(false);  // a hidden parent: the button refuses although it is visible
    tap(on);
    EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(Buttons, GHButtonScaleFeedbackKeepsItsRestScale) {
    auto* button = GHButton::createWithScaleSprite("领取", "btn_normal_2.png", {19, 0, 1, 1}, {200, 86});
    button->setEnableScale(true);
    button->setScale(2.0f);
    button->setPosition(360, 640);
    scene->addChild(button);
    down({360, 640});
    EXPECT_FLOAT_EQ(button->scaleX(), 2.24f);
    EXPECT_FLOAT_EQ(button->getScale(), 2.0f);
    cancel();
    EXPECT_FLOAT_EQ(button->scaleX(), 2.0f);
    tap({360, 640});
    EXPECT_FLOAT_EQ(button->scaleX(), 2.0f);
    EXPECT_EQ(button->getString(), "领取");
}

TEST_F(Buttons, CCButtonDragHandleStartsOnAMainlyVerticalMove) {
    struct Case {
        float up, side;
        bool starts;
    };
    const Case cases[] = {{10, 3, true}, {9, 0, false}, {12, 12, false}, {-15, 2, true}};
    for (const auto& c : cases) {
        auto* handle = CCButton::create(1, CCButton::kDragHandle, "icon_YB.png", nullptr, nullptr, -128, true,
                                        CCButton::Callback(clicks.get(), &Clicks::press));
        handle->dragEnded = CCButton::Callback(clicks.get(), &Clicks::dragEnd);
        handle->AddBoxForImage("icon_TQ.png");
        handle->setPosition(200, 200);
        scene->addChild(handle);
        clicks->presses = clicks->dragEnds = 0;

        down({200, 200});
        move({200 + c.side, 200 + c.up});
        move({200 + c.side * 2, 200 + c.up / 2});  // moving on starts nothing more
        EXPECT_EQ(clicks->presses, c.starts ? 1 : 0) << c.up << "/" << c.side;
        EXPECT_EQ(handle->normalSprite()->isVisible(), !c.starts);
        up({200 + c.side * 2, 200 + c.up / 2});
        EXPECT_EQ(clicks->dragEnds, 1) << "the end of the touch is reported, dragged or not";
        EXPECT_TRUE(handle->normalSprite()->isVisible());
        EXPECT_TRUE(handle->boxSprite()->isVisible());
        handle->removeFromParent();
    }
}

TEST_F(Buttons, CCButtonCancelledDragShowsItsPicturesAgain) {
    auto* handle = CCButton::create(1, CCButton::kDragHandle, "icon_YB.png", nullptr, nullptr, -128, true,
                                    CCButton::Callback(clicks.get(), &Clicks::press));
    handle->AddBoxForImage("icon_TQ.png");
    handle->setPosition(200, 200);
    scene->addChild(handle);
    down({200, 200});
    move({200, 230});
    EXPECT_FALSE(handle->normalSprite()->isVisible());
    cancel();
    EXPECT_TRUE(handle->normalSprite()->isVisible());
    EXPECT_TRUE(handle->boxSprite()->isVisible());
    EXPECT_EQ(clicks->dragEnds, 0);
}

TEST_F(Buttons, CCButtonPressesAndTheRefusingState) {
    auto* picture = CCButton::create(1, CCButton::kPicture, "icon_YB.png", nullptr, nullptr, -130, true,
                                     CCButton::Callback(clicks.get(), &Clicks::press));
    picture->setPosition(200, 200);
    scene->addChild(picture);
    down({200, 200});
    EXPECT_FLOAT_EQ(picture->normalSprite()->scaleX(), 1.12f);
    up({200, 200});
    EXPECT_EQ(clicks->presses, 1);
    EXPECT_FLOAT_EQ(picture->normalSprite()->scaleX(), 1.0f);
    touch({200, 200}, {500, 500});
    EXPECT_EQ(clicks->presses, 1);
    EXPECT_FLOAT_EQ(picture->normalSprite()->scaleX(), 1.0f);
    down({200, 200});
    cancel();  // no longer stays grown after a cancelled touch
    EXPECT_FLOAT_EQ(picture->normalSprite()->scaleX(), 1.0f);
    EXPECT_EQ(clicks->presses, 1);

    auto* titled = CCButton::create(1, CCButton::kTitled, "出战", "btn_normal_2.png", -135, true,
                                    CCButton::Callback(clicks.get(), &Clicks::press), {19, 0, 1, 1}, {150, 80});
    titled->setImageForScale9Sprite("btn_none_2.png");
    titled->setPosition(500, 300);
    scene->addChild(titled);
    titled->setScaleImageState(CCButton::kRefusing);
    EXPECT_TRUE(titled->secondImage()->isVisible());
    EXPECT_FALSE(titled->firstImage()->isVisible());
    tap({500, 300});
    EXPECT_EQ(clicks->presses, 1);
    titled->setScaleImageState(1);
    tap({500, 300});
    EXPECT_EQ(clicks->presses, 2);
    EXPECT_FLOAT_EQ(titled->firstImage()->scaleX(), 1.0f);
}

TEST_F(Buttons, QAVMenuFiresOnlyInsideItsClipAndWithoutTravel) {
    int fired = 0;
    auto* menu = QAVMenu::create(engine::Rect(0, 0, 720, 600));
    auto* item = engine::MenuItemImage::create("icon_YB.png", "", [&](engine::Object*) { ++fired; });
    menu->addItem(item);
    item->setPosition(360, 300);
    scene->addChild(menu);
    engine::Vec2 at = centreOf(item);

    menu->setClipRect(engine::Rect(0, 0, 100, 100));  // the item lies outside the clip
    tap(at);
    EXPECT_EQ(fired, 0);
    menu->setClipRect(engine::Rect(0, 0, 720, 600));
    touch(at, at + engine::Vec2(8, 0), at);  // moved 8 points and came back
    EXPECT_EQ(fired, 1);
    touch(at, at + engine::Vec2(5, 0), at + engine::Vec2(9, 0));
    EXPECT_EQ(fired, 1);
}

TEST_F(Buttons, AwardButtonHandsOutItemsLastFirstAndKeepsTheLast) {
    auto* award = AwardButton::create();
    award->setTypeAndIcon("gift", "icon_YB.png");
    award->setDelegate(clicks);
    for (int id = 1; id <= 3; ++id) {
        auto* item = engine::Dictionary::create();
        item->set("id", engine::boxInt(id));
        award->getItemList()->add(item);
    }
    for (int i = 0; i < 4; ++i) award->doAction();
    EXPECT_EQ(clicks->awards, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {1, 1}, {1, 1}}));
}

TEST_F(Buttons, RadioButtonFlipsAndReports) {
    auto* radio = RadioButton::create("radio_normal.png", "radio_select.png");
    radio->setRadioId(4);
    radio->setDelegate(clicks);
    radio->setPosition(300, 300);
    scene->addChild(radio);
    EXPECT_FALSE(radio->getSelect());
    tap({300, 300});
    tap({300, 300});
    EXPECT_EQ(clicks->radio, (std::vector<std::pair<bool, int>>{{true, 4}, {false, 4}}));

    auto* box = CheckBoxWithText::create();
    box->setTitel("记住密码");
    EXPECT_FLOAT_EQ(box->contentSize().width, box->caption()->contentSize().width + 70);
    EXPECT_FLOAT_EQ(box->contentSize().height, 60);
}

}  // namespace
