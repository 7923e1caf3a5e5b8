#pragma once
// The player information panel: the home screen opens like a drawer. The picture of the
// home screen below its top strip slides down by 155 points and uncovers six of the player's
// totals; a tap slides it back and closes the panel.

#include <string>

#include "engine/graphics/Label.h"
#include "scene/model/QAVModelScene.h"
#include "widget/popup/TouchLayer.h"

class UserInfoScene : public engine::Make<UserInfoScene, QAVModelScene>, public TouchLayerDelegate {
public:
    static constexpr float kStripHeight = 230;
    static constexpr float kSlide = 155;
    static constexpr float kSlideSeconds = 0.5f / 1.5f;
    static constexpr float kPhaseSeconds = 0.5f;

    ~UserInfoScene() override;
    /// Fails while the user model holds no player information.
    bool init();

    virtual engine::Node* getTop() const { return top_; }
    virtual void setTop(engine::Node* node) { top_ = node; }
    virtual engine::Node* getMove() const { return move_; }
    virtual void setMove(engine::Node* node) { move_ = node; }
    virtual engine::Node* getBottom() const { return bottom_; }
    virtual void setBottom(engine::Node* node) { bottom_ = node; }

    /// The three pictures of the home screen: the top strip, the sliding part, the part
    /// shown while the panel is open.
    void setImage(engine::Node* first, engine::Node* second, engine::Node* third);
    /// A tap on the open panel: closes it.
    void touchAction(int what) override;
    engine::Label* creatText(const std::string& text, engine::Vec2 at, int tag);

    void onEnter() override;
    void onExit() override;

    bool isOpen() const { return open_; }
    bool isHiding() const { return hiding_ != 0; }

private:
    void show();
    void showEnd();
    void hide();
    void hideEnd();

    int hiding_ = 0;
    bool open_ = false;
    engine::Ref<engine::Node> top_, move_, bottom_;
};

/// The picture centred on the visible area inside a clipping node: drawn inside the
/// stencil's box, or (inverted) inside the box below it.
engine::Node* getNode(engine::Node* stencil, engine::Node* picture, bool inverted);
