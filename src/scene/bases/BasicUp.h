#pragma once
// A node with a per-frame operation at a rate of its own (1/60 s unless set).

#include "engine/graphics/Node.h"

class BasicUp : public engine::Make<BasicUp, engine::Node> {
public:
    static constexpr float kDefaultRate = 1.0f / 60;

    bool init();
    /// Enters the stage and runs `upDate` at the rate.
    virtual void startUp();
    /// Leaves the stage and stops everything it scheduled.
    virtual void stopUp();
    /// A new rate; restarts the operation when it runs.
    void setUpRate(float rate);
    virtual void upDate(float dt);

private:
    float rate_ = kDefaultRate;
    bool running_ = false;
};
