/*
 * Draws one row of a mission list in any of its kinds from a single set of nodes. init makes the
 * nodes for every kind, and setCellType then shows those the kind needs, so a row can change kind
 * without being rebuilt. Title and open state may be set before or after the kind, as they are
 * kept in hidden nodes too.
 */
#include "growth/missions/MissionCell.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"

namespace {
constexpr engine::Color3 kLight(225, 225, 225);
constexpr float kMiddle = 52;
constexpr engine::Size kArrowSize(26, 26);
}  // namespace

bool MissionCell::init() {
    if (!CCTableCellOneButtn::init()) return false;
    const float width = engine::Director::shared().visibleSize().width;

    engine::ControlButton* sweep = getbtn_118();
    sweep->setTag(kSweepButton);
    sweep->setPosition(644, kMiddle);
    sweep->setTitleForState(LanguageManage::getInstance()->getString("fu_ben_sao_dang"), engine::ControlState::Normal);
    sweep->setTitleColorForState(kLight, engine::ControlState::Normal);

    band_ = engine::NineSliceSprite::create("bg_black.png");
    if (band_) {
        band_->setPreferredSize(engine::Size(width, static_cast<float>(kCellSize.height)));
        band_->setPosition(width / 2, kMiddle);
        addChild(band_, 0, kTownBand);
    }
    townName_ = engine::Label::create("", "Arial", 36);
    townName_->setColor(kLight);
    townName_->setPosition(width / 2, kMiddle);
    addChild(townName_, 2, kTownName);
    arrowHolder_ = engine::Node::create();
    arrowHolder_->setContentSize(kArrowSize);
    arrowHolder_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrowHolder_->setPosition(width - 30, kMiddle);
    addChild(arrowHolder_, 2, kArrowHolder);
    // Comes last because it touches the nodes made above. No arrow exists until setIsOpen is
    // called.
    setCellType(kMissionRow);
    return true;
}

// A town shows band, name and arrow; a mission shows the title and the sweep button; an end row
// shows the title alone.
void MissionCell::setCellType(int type) {
    type_ = type;
    const bool town = type == kTownRow;
    if (band_) band_->setVisible(town);
    townName_->setVisible(town);
    arrowHolder_->setVisible(town);
    getCellTitel()->setVisible(!town);
    getbtn_118()->setVisible(type == kMissionRow);
}

void MissionCell::setTitel(const std::string& title) {
    getCellTitel()->setString(title);
    // Both labels get the text, so the right one is filled whichever kind is set later.
    townName_->setString(title);
}

void MissionCell::setIsOpen(bool open) {
    open_ = open;
    showArrow();
}

void MissionCell::showArrow() {
    // The old arrow goes first, or each call would stack another on top.
    arrowHolder_->removeAllChildren();
    if (auto* arrow = engine::Sprite::create(open_ ? "icon_arrow_up.png" : "icon_arrow_down.png")) {
        arrow->setPosition(kArrowSize.width / 2, kArrowSize.height / 2);
        arrowHolder_->addChild(arrow);
    }
}
