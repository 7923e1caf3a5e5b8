/*
 * Draws one seat as a table row and reports taps on its button. init makes the head node and both
 * buttons once; upData, run again when the cell is reused, clears the former look and puts in what
 * seal::lookOfSeat chooses. The button's tag goes through action to the delegate's cellActionL,
 * which tells a join from a call by it.
 */
#include "activity/alliance/seal_demon/SealTheMagiCell.h"

#include "text/LanguageManage.h"
#include "widget/nodes/CCTableCellBasicDelegate.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Size kHeadSize{116, 116};
constexpr engine::Size kButtonSize{118, 86};
// Both buttons stand at this one spot, which works because a SeatLook names at most one of them.
constexpr Vec2 kButtonAt{644, 69};
}  // namespace

bool SealTheMagiCell::init() {
    if (!CCTableCellText::init()) return false;
    setContentSize(kCellSize);
    if (engine::Node* line = getLine()) line->setPosition(0, 2);
    head_ = engine::Node::create();
    head_->setContentSize(kHeadSize);
    head_->setAnchorPoint(Vec2(0, 0.5f));
    head_->setPosition(17, 69);
    addChild(head_, 1);
    getCellTitel()->setPosition(139, 69);
    join_ = makeButton("加入", look::kFreeButton, kJoin);
    call_ = makeButton(LanguageManage::getInstance()->getString("button_zhaohuan"), look::kPaidButton, kCall);
    // Without both buttons the cell is refused, since upData uses them with no null check.
    return join_ && call_;
}

engine::ControlButton* SealTheMagiCell::makeButton(const char* title, const char* image, int tag) {
    engine::ControlButton* button = createButn(title, image, tag, kButtonAt, this, &SealTheMagiCell::action,
                                               look::kButtonCaps, kButtonSize, look::kWhiteTitle, look::kTitleSize);
    if (button) button->setTouchPriority(0);  // asked before the scrolling table
    return button;
}

void SealTheMagiCell::upData(const seal::Seat& seat, bool joined, std::int64_t myId) {
    seat_ = seat;
    getCellTitel()->setString("");
    // The Ref members keep the detached buttons alive, so the same ones can be added again for
    // another seat.
    join_->removeFromParent();
    call_->removeFromParent();
    head_->removeAllChildren();
    const seal::SeatLook look = seal::lookOfSeat(seat, joined, myId);
    if (auto* avatar = engine::Sprite::create(look.head)) {
        avatar->setPosition(kHeadSize.width / 2, kHeadSize.height / 2);
        head_->addChild(avatar);
    }
    if (look.button == seal::SeatButton::Join) addChild(join_.get(), 1);
    if (look.button == seal::SeatButton::Call) addChild(call_.get(), 1);
    getCellTitel()->setString(look.title);
}

void SealTheMagiCell::action(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node is reported as tag 0, which is neither kJoin nor kCall, so the
    // scene does nothing.
    if (CCTableCellBasicDelegate* delegate = getActionDelegate())
        delegate->cellActionL(node ? node->tag() : 0, nullptr);
}
