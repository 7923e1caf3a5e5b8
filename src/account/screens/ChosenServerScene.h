#pragma once
// The page the server choice opens while the home hub is not part of the build: it names the
// chosen server and its character, and its top bar leads back to the account page.

#include "scene/bases/NavigationScene.h"

class ChosenServerScene : public engine::Make<ChosenServerScene, NavigationScene> {
public:
    static constexpr int kServerTag = 40;
    static constexpr int kPlayerTag = 41;

    bool init();
    /// The back button opens the account page (this page is a root).
    void leftAction(engine::Object* sender) override;
};
