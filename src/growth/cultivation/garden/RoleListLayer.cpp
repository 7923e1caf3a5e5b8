/*
 * Lays the role pages of the planting screen side by side and tells the delegate which role is in
 * view. addShowList builds one cell per role inside a scroll view, and gotoPage slides that view
 * and reports currentRole, which is also where an arrow press ends. Pages count from 1 while the
 * role array starts at 0. The player's level has to be set before addShowList, because a cell uses
 * it only while its lines are built.
 */
#include "growth/cultivation/garden/RoleListLayer.h"

#include "engine/graphics/Texture.h"
#include "growth/cultivation/garden/GardenRules.h"
#include "text/LanguageManage.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kNameColour{243, 151, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Size kArrowSize{46, 106};
}  // namespace

bool PlantHerbalGardenCell::init() {
    if (!BasicNode::init()) return false;
    setContentSize(kSize);
    return true;
}

void PlantHerbalGardenCell::addData(engine::Dictionary* role, std::int64_t playerLevel) {
    setData(role);
    // A null role is stored and the page stays blank. Otherwise three labels are added without
    // removing earlier ones, so a cell is filled once; addShowList makes fresh cells for each
    // list.
    if (!role) return;
    LanguageManage* language = LanguageManage::getInstance();
    auto line = [this](const std::string& text, engine::Color3 colour, int size, float y) {
        engine::Label* label = getText(text, colour, size);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(20, y);
        addChild(label);
        return label;
    };
    const std::int64_t level = role->u32("player_role_level");
    name_ = line(role->text("player_role_name"), kNameColour, 40, 174);
    level_ = line(GameStringFormat("%s: %lld", language->getString("user_roleleve"), static_cast<long long>(level)),
                  kWhite, 36, 126);
    experience_ = line(garden::experienceLine(language->getString("user_experience"), level, playerLevel,
                                              role->u64("player_role_experience"), role->u64("max_experience")),
                       kWhite, 36, 78);
}

bool RoleListLayer::init() {
    // Set ahead of the base init, so that init already finds it false.
    showPoints_ = false;
    if (!GuideLayer::init()) return false;
    // Asked with the buttons, and the touch goes on to them.
    setTouchPriority(0);
    setSwallowsTouches(false);
    setIsSwippeEnd(false);
    setContentSize(kSize);
    addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), kSize.width, kSize.height));
    auto arrow = [this](const char* picture, int tag, float x) {
        engine::ControlButton* b =
            createButn("", picture, tag, {x, 112}, ButtonHandler(this, &RoleListLayer::action), kArrowSize, 36);
        // A button that could not be made is left out and the layer still works. The arrows' z of
        // 3 keeps them above the scroll view, which is added at 1.
        if (b) addChild(b, kArrowZ);
    };
    arrow("arrow_YYZZ_left.png", garden::kLeftArrow, 45);
    arrow("arrow_YYZZ_right.png", garden::kRightArrow, 675);
    return true;
}

void RoleListLayer::addShowList(engine::Array* roles) {
    // Holds the array for the whole call, since setShowList replaces the stored list while the
    // loop below still reads this one.
    engine::Ref<engine::Array> keep(roles);
    const int n = roles ? static_cast<int>(roles->size()) : 0;
    setShowList(roles);
    auto* container = engine::Layer::create();
    for (int i = 0; i < n; ++i) {
        auto* page = PlantHerbalGardenCell::create();
        page->setPosition(static_cast<float>(i) * PlantHerbalGardenCell::kSize.width, 0);
        page->addData(roles->atAs<engine::Dictionary>(static_cast<std::size_t>(i)), playerLevel_);
        container->addChild(page);
    }
    container->setAnchorPoint({0, 0});
    container->setContentSize({static_cast<float>(n) * PlantHerbalGardenCell::kSize.width, kSize.height});
    if (engine::ScrollView* old = getScrollView()) old->removeFromParent();
    auto* view = engine::ScrollView::create(PlantHerbalGardenCell::kSize, container);
    view->setContentSize(container->contentSize());
    view->setTouchEnabled(false);  // the layer drags the pages itself
    view->setDirection(engine::ScrollDirection::Horizontal);
    view->setClippingToBounds(true);
    view->setPosition(kPagesX, 0);
    view->setContentOffset({0, 0}, false);
    setScrollView(view);
    addChild(view, 1);
    // Set for an empty or null list too: it records that an answer came, not that there are roles,
    // which is what hasRoles tells.
    rolesArrived_ = true;
}

void RoleListLayer::gotoPage(int page) {
    // The delegate's callbacks below may drop this layer, so it holds itself until the call is
    // done.
    engine::Ref<RoleListLayer> keep(this);
    const int n = pageCount();
    // Going past the last page is reported before clamping, as afterwards the wish to go further
    // can no longer be seen.
    if (getPage() == n && page > getPage() && getGuideDelegate()) getGuideDelegate()->showEnd(this);
    setPage(garden::clampPage(page, n));
    // Page 1 sits at offset 0 and each later page one cell width further left: page 3 gives 584 *
    // (1 - 3) = -1168.
    if (engine::ScrollView* view = getScrollView())
        view->setContentOffset({PlantHerbalGardenCell::kSize.width * static_cast<float>(1 - getPage()), 0}, true);
    if (GuideLayerDelegate* delegate = getGuideDelegate()) delegate->showPage(currentRole());
}

void RoleListLayer::action(engine::Object* arrow) {
    auto* node = dynamic_cast<engine::Node*>(arrow);
    if (!node || !rolesArrived_) return;
    gotoPage(garden::pageAfterArrow(getPage(), node->tag(), pageCount()));
}

engine::Dictionary* RoleListLayer::currentRole() const {
    engine::Array* roles = getShowList();
    const int page = getPage();
    // The page is tested against 1 before the cast, as a negative number would turn into a huge
    // index.
    if (!roles || page < 1 || static_cast<std::size_t>(page) > roles->size()) return nullptr;
    return roles->atAs<engine::Dictionary>(static_cast<std::size_t>(page - 1));
}
