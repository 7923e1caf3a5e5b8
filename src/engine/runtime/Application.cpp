/*
 * Holds one application factory and creates applications from it, or a built-in sample scene when
 * none is registered. A later registration replaces the earlier one.
 */
#include "engine/runtime/Application.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Node.h"

namespace engine {

namespace {
ApplicationFactory& registered() {
    // A local static is constructed on first use, so registrations made by static initialisers in
    // other files work in whatever order those run.
    static ApplicationFactory f;
    return f;
}

// Shown when no application is linked in: enough to see that the host draws.
class SampleApplication : public Application {
public:
    bool didFinishLaunching() override {
        auto& d = Director::shared();
        d.setDesignResolution(Size(720, 1280));
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4(24, 36, 56, 255)));
        Label* title = Label::create("云溪门", "Arial-BoldMT", 72);
        title->setPosition(Vec2(360, 760));
        title->setColor(Color3(247, 200, 107));
        scene->addChild(title);
        Label* line = Label::create("伙伴应用 · companion", "Arial", 36);
        line->setPosition(Vec2(360, 620));
        scene->addChild(line);
        d.runWithScene(scene);
        return true;
    }
};
}  // namespace

bool registerApplication(ApplicationFactory factory) {
    registered() = std::move(factory);
    // The constant result lets the call initialise a static variable.
    return true;
}

bool hasRegisteredApplication() { return static_cast<bool>(registered()); }

std::unique_ptr<Application> makeApplication() {
    // Calling an empty `std::function` throws, so it is tested first.
    if (registered()) return registered()();
    return std::make_unique<SampleApplication>();
}

}  // namespace engine
