#pragma once
// The home hub's bottom bar: the bag, warehouse, mission sweep and formation tabs.

#include <string>

#include "home/HomeDelegates.h"
#include "widget/nodes/BasicNode.h"

class HomeBottomLayer : public engine::Make<HomeBottomLayer, BasicNode> {
public:
    static constexpr float kHeight = 189;

    ~HomeBottomLayer() override { delegate_ = nullptr; }
    bool init();

    void setDelegate(HomeBottomDelegate* delegate) { delegate_ = delegate; }
    void createButnBottom(const std::string& title, const std::string& image, int tag, int x);
    void action(engine::Object* button);

private:
    HomeBottomDelegate* delegate_ = nullptr;  // not owned
};
