#pragma once
// The cornucopia's page: the uses left today, the bowl, "招财进宝" and what the next use
// costs and gives.

#include <string>

#include "widget/nodes/BasicCCLayer.h"

class CornucopiaLayer : public engine::Make<CornucopiaLayer, BasicCCLayer> {
public:
    static constexpr int kUseTag = 1;

    bool init(engine::Size size);
    void initView() override;

    void upTimes(int usesLeft);
    void upSpendCoins(int ingots, const std::string& coins);
    void action(engine::Object* sender);

private:
    engine::Node* usesLine_ = nullptr;  // child
    engine::Node* priceLine_ = nullptr;  // child
};
