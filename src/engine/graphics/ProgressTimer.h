#pragma once
// A picture shown in part: a bar that fills from one side, or a radial sweep.

#include "engine/graphics/Sprite.h"

namespace engine {

class ProgressTimer : public Make<ProgressTimer, Node> {
public:
    enum class Kind { Bar, Radial };
    bool init() { return false; }
    bool init(Sprite* sprite);

    void setKind(Kind k) {
        kind_ = k;
        Redraw::needed();
    }
    Kind kind() const { return kind_; }
    /// 0 to 100; values outside are clamped.
    void setPercentage(float p);
    float percentage() const { return percentage_; }
    /// For bars: where the fill starts (0..1 each way) and which axes it grows along, as
    /// (1, 0) horizontal, (0, 1) vertical.
    void setMidpoint(Vec2 m) {
        midpoint_ = m;
        Redraw::needed();
    }
    void setBarChangeRate(Vec2 r) {
        changeRate_ = r;
        Redraw::needed();
    }
    void setReverseDirection(bool r) {
        reverse_ = r;
        Redraw::needed();
    }
    Sprite* sprite() const { return sprite_.get(); }

    void draw(Canvas& canvas, const Affine& toWorld, float opacity) override;

private:
    Ref<Sprite> sprite_;
    Kind kind_ = Kind::Bar;
    float percentage_ = 0;
    Vec2 midpoint_{0, 0};
    Vec2 changeRate_{1, 0};
    bool reverse_ = false;
};

}  // namespace engine
