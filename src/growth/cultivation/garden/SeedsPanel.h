#pragma once
// The planting screen's seed pieces: an icon of one seed quality, and the panel that
// describes the drawn seed (its name, the count planted, what the harvest brings).

#include <json/json.h>

#include <cstdint>
#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicNode.h"

class SeedsIcon : public engine::Make<SeedsIcon, BasicNode> {
public:
    static constexpr engine::Size kSize{154, 200};

    bool init();
    /// The plain picture of quality `quality` in `mode`, with its quality's name.
    void setType(int mode, int quality);
    /// The chosen picture.
    void setSelect(int mode, int quality);

private:
    engine::Sprite* image_ = nullptr;  // a child
    engine::Label* label_ = nullptr;  // a child
};

class SeedsDescribe : public engine::Make<SeedsDescribe, BasicNode> {
public:
    bool init();
    /// Rebuilds the three lines from a seed row (an empty value: no name) in `mode`.
    void upData(const Json::Value& seedRow, int mode);
    /// The harvest line's value.
    void upCoinOrExp(std::int64_t yield);
    /// A caption with its value at `y`; returns the value label.
    engine::Label* creatText(engine::Color3 colour, const std::string& caption, float y, const std::string& value);

    engine::Label* yieldLabel() const { return yield_; }

private:
    engine::Label* yield_ = nullptr;  // a child
};
