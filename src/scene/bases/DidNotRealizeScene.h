#pragma once
// The page shown for a function that is not open yet.

#include "scene/bases/NavigationScene.h"

class DidNotRealizeScene : public engine::Make<DidNotRealizeScene, NavigationScene> {
public:
    bool init();
};
