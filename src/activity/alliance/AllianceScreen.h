#pragma once
// What the cross-server alliance screens share: the scene's frame (the title, the second
// background and the tab bar at the foot, with the player's ingots where the screen shows
// them) and the layer that holds the screen, taking touches at one priority and hearing its
// replies while it is on the stage.

#include <optional>
#include <string>

#include "engine/controls/TableView.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "scene/bases/NavigationScene.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace alliance {

/// The tab bar at the foot of a screen.
struct TabBar {
    /// Where the ingots sit, from the bar's centre: the icon, and the count's left edge.
    struct Ingots {
        float icon = -45;
        float count = 0;
    };
    float y = 45;
    int z = 5;
    std::optional<Ingots> ingots = Ingots{};
};

class AllianceScene : public engine::Make<AllianceScene, NavigationScene> {
protected:
    /// The frame: the title (a text key), no home button, the second background and the bar.
    engine::Sprite* openAlliance(const char* titleKey, const TabBar& tabBar = {}) {
        NavigationScene::initView();
        hideTopButn(UI_NODE_HOME);
        setTitel(language_->getString(titleKey));
        setBg2();
        const engine::Size window = engine::Director::shared().winSize();
        auto* bar = engine::Sprite::create("tabbar.png");
        bar->setPosition(window.width / 2, tabBar.y);
        addChild(bar, tabBar.z);
        if (!tabBar.ingots) return bar;
        const engine::Size barSize = bar->contentSize();
        auto* ingot = engine::Sprite::create("icon_YB.png");
        ingot->setPosition(barSize.width / 2 + tabBar.ingots->icon, barSize.height / 2);
        bar->addChild(ingot, 101);
        auto* ingots = getText(std::to_string(language_->G_Ingot), {255, 252, 255}, 30);
        ingots->setAnchorPoint(engine::Vec2(0, 0.5f));
        ingots->setPosition(barSize.width / 2 + tabBar.ingots->count, barSize.height / 2);
        bar->addChild(ingots, 101);
        return bar;
    }
};

class AllianceLayer : public engine::Make<AllianceLayer, engine::Layer> {
public:
    static constexpr int kPriority = -130;

    void onEnter() override {
        Layer::onEnter();
        addObservers();
    }
    void onExit() override {
        engine::NotificationCenter::shared().removeAll(this);
        Layer::onExit();
    }
    bool onTouchBegan(engine::Touch&) override { return true; }

protected:
    /// The replies the layer hears, registered on every entry and ended on every exit.
    virtual void addObservers() {}

    /// The layer's list: vertical, filled from the top, above the layer's other children.
    engine::TableView* addTable(engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                                engine::Size size, engine::Vec2 at) {
        engine::TableView* table = engine::TableView::create(source, size);
        table->setDirection(engine::ScrollDirection::Vertical);
        table->setFillOrder(engine::FillOrder::TopDown);
        table->setTableDelegate(delegate);
        table->setPosition(at);
        addChild(table, 2000);
        return table;
    }
    /// The line under a row of the list, the layer's width.
    void addRowLine(engine::Node* cell) {
        auto* line = engine::NineSliceSprite::create("line_split.png", engine::Rect());
        line->setPreferredSize(engine::Size(contentSize().width, 4));
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        line->setPosition(0, 2);
        cell->addChild(line);
    }
    /// Takes touches at the alliance screens' priority, passing them on.
    void listen() {
        setTouchPriority(kPriority);
        setSwallowsTouches(false);
        setTouchEnabled(true);
    }
};

}  // namespace alliance
