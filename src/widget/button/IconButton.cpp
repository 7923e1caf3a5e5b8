/*
 * Puts a single button in a fixed square and passes its presses to a delegate. A press enters
 * through `action`, which drops it if the list was dragged, and then reaches the virtual
 * `doAction`, where `AwardButton` replaces the plain report with an item from its list.
 */
#include "widget/button/IconButton.h"

#include "widget/lists/DragWatch.h"
#include "widget/util/UIUtils.h"

bool IconButton::init() {
    if (!BasicNode::init()) return false;
    setContentSize({kSide, kSide});
    return true;
}

void IconButton::addButn(const char* image) {
    if (butn_) butn_->removeFromParent();
    butn_ = createButn("", image ? image : "", 0, {0, 0}, this, &IconButton::action, {kSide, kSide}, 45);
    addChild(butn_);
}

void IconButton::action(engine::Object*) {
    if (listWasDragged(this)) return;  // the hall was scrolled by this icon
    doAction();
}

void IconButton::doAction() {
    if (delegate_) delegate_->iconButtonAction(0, nullptr, this);
}

bool AwardButton::init() {
    if (!IconButton::init()) return false;
    type_ = nullptr;
    itemList_ = engine::Array::create();
    return true;
}

void AwardButton::setTypeAndIcon(const char* type, const char* icon) {
    addButn(icon);
    type_ = type;
}

// With items a, b and c, successive presses hand out c with 0, b with 0, then a with 1, and a
// again on further presses.
void AwardButton::doAction() {
    auto* delegate = getDelegate();
    if (!delegate || !itemList_ || itemList_->empty()) return;
    std::size_t n = itemList_->size();
    engine::Ref<engine::Object> item = itemList_->at(n - 1);
    auto* dict = dynamic_cast<engine::Dictionary*>(item.get());
    if (n == 1) {
        delegate->iconButtonAction(1, dict, this);
    } else {
        delegate->iconButtonAction(0, dict, this);
        itemList_->removeAt(n - 1);
    }
}
