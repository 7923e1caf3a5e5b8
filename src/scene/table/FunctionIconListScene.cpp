/*
 * Builds a scroll view under the top bar and fills it with a grid made from a list of icons.
 * initView makes the scroll view and an empty list, createIcon only appends to that list, and
 * upButtonSit places the listed icons in a new container. Icons added later therefore stay out of
 * the grid until upButtonSit runs again.
 */
#include "scene/table/FunctionIconListScene.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "scene/table/IconGrid.h"
#include "widget/lists/DragWatch.h"

void FunctionIconListScene::initView() {
    NavigationScene::initView();
    hideTopButn(UI_NODE_HOME);
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Node* bar = topBar();
    const float barHeight = bar ? bar->contentSize().height : kBarHeight;
    // With a 1280-point screen and a 96-point bar this gives 1184; the view, anchored at its
    // centre, then sits at y = 592 and reaches from the bottom edge up to the bar.
    const int height = static_cast<int>(visible.height - barHeight);
    auto* scroll = engine::ScrollView::create(engine::Size(visible.width, static_cast<float>(height)));
    scroll->setIgnoreAnchorForPosition(false);
    scroll->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scroll->setDirection(engine::ScrollDirection::Vertical);
    addChild(scroll, 1);
    scroll->setPosition(static_cast<float>(static_cast<int>(visible.width / 2)), static_cast<float>(height / 2));
    scroll_ = scroll;
    DragWatch::watch(scroll);  // a drag by an icon scrolls the hall; it does not open the icon
    setIconList(engine::Array::create());
}

IconButton* FunctionIconListScene::createIcon(const char* image, int tag) {
    auto* icon = IconButton::create();
    if (!icon) return nullptr;
    icon->addButn(image ? image : "");
    icon->setTag(tag);
    icon->setDelegate(this);
    if (engine::Array* icons = getIconList()) icons->add(icon);
    return icon;
}

void FunctionIconListScene::upButtonSit() {
    engine::Array* icons = getIconList();
    if (!icons || !scroll_) return;
    const auto* first = icons->atAs<engine::Node>(0);
    const engine::Size iconSize = first ? first->contentSize() : engine::Size();
    const float width = engine::Director::shared().visibleSize().width;
    // The first icon's size stands for all. Four 200 x 200 icons on a width of 720 get a gap of 40
    // and a height of 480; the first centre is (120, 380), the fourth (120, 140).
    const IconGridLayout grid = layOutIcons(static_cast<int>(icons->size()), iconSize, width);

    auto* container = engine::Node::create();
    for (std::size_t i = 0; i < icons->size(); ++i) {
        auto* icon = icons->atAs<engine::Node>(i);
        if (!icon) continue;
        // Holds the icon between its two parents: on a repeated run it still sits in the previous
        // container.
        engine::Ref<engine::Node> keep(icon);
        icon->removeFromParent(false);
        // An icon's picture is centred on the icon's origin: with the anchor at the origin,
        // the position is where the picture's centre goes.
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setPosition(grid.centres[i]);
        container->addChild(icon);
    }
    container->setContentSize(engine::Size(width, grid.containerHeight));
    scroll_->setContainer(container);
    scroll_->setContentSize(engine::Size(width, grid.containerHeight));
    // Show the top of the grid.
    scroll_->setContentOffset(engine::Vec2(0, scroll_->viewSize().height - grid.containerHeight));
}
