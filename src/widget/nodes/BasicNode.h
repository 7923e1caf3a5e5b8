#pragma once
// The plain node base of small composite widgets (the message box, bars, choice widgets).

#include "engine/graphics/Node.h"

class BasicNode : public engine::Make<BasicNode, engine::Node> {
public:
    bool init() { return engine::Node::init(); }
};
