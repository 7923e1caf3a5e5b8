/*
 * Takes one fish from draw through blows to collection, either a press at a time or as a
 * self-running chain while oneKey_ is set. A press enters through layerActionDelegate and leaves
 * through send; the answer arrives as a notification, whose handler updates the reward list, the
 * layer and the price of the next blow. In a run the handlers send the next step themselves: a
 * draw, the blows yijianGoad decides on, a collect, then another draw until drawsLeft_ is 0.
 * showYiJianResult then shows the whole list and returns to single mode.
 */
#include "activity/daily/falling_sky/HappinessFallingSkyScene.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/lists/DragWatch.h"

using engine::Dictionary;
using engine::Vec2;
using falling_sky::Offer;
using Mode = HappinessFallingSkyLayer::RewardMode;

namespace {
/// Every request of this screen goes out under this key: one at a time, and a one-key run
/// is on exactly while its chain has a request out.
constexpr const char* kBusyKey = "falling_sky";
// Must match the layer id the layer reports for its buttons, which is 0; the blow-count menu
// reports kMenuLayerId instead.
constexpr int kLayerTag = 0;

// The result codes the draw and blow handlers branch on. A blow counts as done with kSuccess and
// with kFailed alike; a draw ignores codes it has no case for.
enum Result {
    kSuccess = 6,
    kFailed = 1,
    kNoIngots = 10,
    kNoCoins = 111,
    kNoTokens = 112,
    kGoading = 113,
    kNoFlag = 114
};

// Plain functions without captures, so that they fit the function pointer send takes.
void sendDraw() { Module_Mobile::getInstance()->sendStart_find_immortal(); }
void sendBlow() { Module_Mobile::getInstance()->sendGoad(); }
void sendCollect() { Module_Mobile::getInstance()->sendPickup_award(); }

// Writes the title into the reply itself, so it travels with the entry in the reward list.
// replaceLast reads it back under the same key, so the spelling has to stay the same in both
// places.
void setTitle(Dictionary& entry, const std::string& title) {
    entry.set("fishTitel", engine::CocoData<std::string>::create(title));
}
}  // namespace

bool HappinessFallingSkyScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("XCTJT_titel"));
    setrewardList(engine::Array::create());
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float viewHeight = static_cast<float>(static_cast<int>(visible.height - 204));
    content_ = engine::Node::create();
    layer_ = HappinessFallingSkyLayer::create(engine::Size(visible.width, viewHeight));
    if (!layer_) return false;
    layer_->initView();
    // Both report to layerActionDelegate, which tells a button from the menu by the layer id.
    layer_->setLayerDelegate(this);
    layer_->blowChoice()->setLayerDelegate(this);
    content_->addChild(layer_);
    scroll_ = engine::ScrollView::create(engine::Size(visible.width, viewHeight), content_);
    scroll_->setDirection(engine::ScrollDirection::Vertical);
    scroll_->setAnchorPoint(Vec2(0, 0));
    scroll_->setPosition(0, kBottomBarHeight);
    addChild(scroll_, 1);
    DragWatch::watch(scroll_);
    // The layer settles its own height first, because upSit(0) copies that height into the
    // container and the scroll view.
    layer_->upSit();
    upSit(0);
    return true;
}

void HappinessFallingSkyScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "open_find_immortal", &HappinessFallingSkyScene::open_find_immortal);
    engine::observe(this, "start_find_immortal", &HappinessFallingSkyScene::start_find_immortal);
    engine::observe(this, "goad", &HappinessFallingSkyScene::goad);
    engine::observe(this, "pickup_award", &HappinessFallingSkyScene::pickup_award);
}

void HappinessFallingSkyScene::loadSceneData() { Module_Mobile::getInstance()->sendOpen_find_immortal(); }

// A null button is passed for the steps a run sends by itself, since no press stands behind them.
bool HappinessFallingSkyScene::send(engine::ControlButton* button, void (*request)()) {
    if (requestIsOut(kBusyKey)) return false;
    return oneRequest(button, request, kBusyKey);
}

std::vector<Dictionary*> HappinessFallingSkyScene::entries() const {
    std::vector<Dictionary*> out;
    for (engine::Object* o : *rewardList_)
        if (auto* d = dynamic_cast<Dictionary*>(o)) out.push_back(d);
    return out;
}

// Not a plain getter: it also moves blowIngot_ to the price for the reply's stage. Whoever needs
// the old price must take it before this call.
std::string HappinessFallingSkyScene::getFishTitel(Dictionary& reply) {
    const int stage = reply.u8("find_immortal_stage");
    blowIngot_ = falling_sky::blowPrice(stage, blowIngot_);
    return falling_sky::fishTitle(stage, reply.u8("image_id"));
}

// --- the replies ---------------------------------------------------------------------------

void HappinessFallingSkyScene::open_find_immortal(Dictionary* reply) {
    if (!reply) return;
    setrewardList(engine::Array::create());
    // The entry has to be in the list before upButnState runs, because the reward box is left as
    // it is when the list is empty.
    if (falling_sky::awardOf(*reply).any()) {
        setTitle(*reply, getFishTitel(*reply));
        rewardList_->add(reply);
    }
    layer_->upFishImage(reply->u8("image_id"));
    upButnState(*reply);
    upXianlin(reply->u16("can_buy_number"));
}

// drawsLeft_ is more than display: pickup_award reads it to decide whether a run draws again or
// ends.
void HappinessFallingSkyScene::upXianlin(int tokens) {
    drawsLeft_ = tokens;
    layer_->upMyFish(tokens);
}

void HappinessFallingSkyScene::upButnState(Dictionary& reply) {
    const int stage = reply.u8("find_immortal_stage");
    const int image = reply.u8("image_id");
    const Offer offer = falling_sky::offerFor(image, stage, falling_sky::awardOf(reply).any());
    // A fish on show is always priced by its stage, also one brought back by the opening.
    if (image != 0) blowIngot_ = falling_sky::blowPrice(stage, blowIngot_);
    // For the other offers the reward box keeps its present content.
    if (offer == Offer::BlowOrCollect || offer == Offer::FullHarvest || offer == Offer::SmallHarvest)
        upRewardBox(Mode::Fish);
    layer_->showButtons(offer);
}

void HappinessFallingSkyScene::start_find_immortal(Dictionary* reply) {
    if (!reply) return;
    switch (reply->u8("result")) {
        case kSuccess:
            upXianlin(reply->u16("remain_number"));
            if (!oneKey_) {
                setTitle(*reply, "【" + getFishTitel(*reply) + "】");
                rewardList_->add(reply);
                layer_->upFishImage(reply->u8("image_id"));
                upButnState(*reply);
            } else {
                // In a run the title stays without brackets and the gold fish is shown whatever
                // image the reply carries; yijianGoad still judges by the reply's own image.
                setTitle(*reply, getFishTitel(*reply));
                rewardList_->add(reply);
                layer_->upFishImage(falling_sky::kGoldImage);
                yijianGoad(*reply);
            }
            break;
        case kNoCoins:
            showMessage(language_->getString("lie_yao_NO_ENOUGH_COIN"));
            // No further draw can follow, so the run ends here and shows what it has gathered so
            // far.
            if (oneKey_) showYiJianResult();
            break;
        case kNoTokens: showMessage(language_->getString("XCTJT_HAVE_NOT_NUMBER")); break;
        case kGoading: showMessage(language_->getString("XCTJT_GOADING")); break;
        default: break;
    }
}

void HappinessFallingSkyScene::replaceLast(Dictionary* reply) {
    if (rewardList_->size() == 0) {
        rewardList_->add(reply);
    } else {
        auto* last = dynamic_cast<Dictionary*>(rewardList_->at(rewardList_->size() - 1));
        // A run's blow replies get no title of their own, so the one given at the draw is carried
        // over, read while the old entry is still in the list.
        if (oneKey_ && last) setTitle(*reply, last->text("fishTitel"));
        rewardList_->removeAt(rewardList_->size() - 1);
        rewardList_->add(reply);
    }
}

void HappinessFallingSkyScene::goad(Dictionary* reply) {
    if (!reply) return;
    const int result = reply->u8("result");
    if (result == kNoIngots || result == kNoFlag) {
        // A refused blow does not stop a run: the fish is collected at the stage it has reached,
        // and the chain goes on from pickup_award.
        if (oneKey_) {
            send(nullptr, sendCollect);
        } else {
            showMessage(language_->getString(result == kNoIngots ? "message_content_INSUFFICIENT_INGOT"
                                                                 : "XCTJT_chuilongyu_tishi3"));
        }
        return;
    }
    // Its processor booked the blow's spend.
    if (result == kSuccess || result == kFailed) {
        if (!oneKey_)
            showMessage(
                language_->getString(result == kSuccess ? "XCTJT_chuilongyu_tishi1" : "XCTJT_chuilongyu_tishi2"));
    }
    // A blow's reply takes the place of the fish's earlier entry, so a draw followed by three
    // blows leaves one entry, not four, and a run's list holds one per fish.
    replaceLast(reply);
    if (!oneKey_) {
        setTitle(*reply, getFishTitel(*reply));
        layer_->upFishImage(reply->u8("image_id"));
        upButnState(*reply);
    } else {
        getFishTitel(*reply);  // only for the next blow's price
        layer_->upFishImage(falling_sky::kGoldImage);
        yijianGoad(*reply);
    }
}

void HappinessFallingSkyScene::pickup_award(Dictionary* reply) {
    if (!reply) return;
    if (oneKey_) {
        // drawsLeft_ was set by the last draw's reply. With 3 tokens left at the first draw's
        // answer, three more draws follow, and the collect after the one that reports 0 ends the
        // run.
        if (drawsLeft_ < 1) {
            showYiJianResult();
        } else {
            // Each new fish starts with the full number of blows again, as the last one used its
            // count up or left a remainder.
            blowsLeft_ = falling_sky::blowsForRow(layer_->blowChoice()->getselectid());
            send(nullptr, sendDraw);
        }
        return;
    }
    const std::string message = falling_sky::collectMessage(falling_sky::awardOf(*reply));
    if (!message.empty()) showMessage(message);
    layer_->showButtons(Offer::Draw);
    // Has to come before the list is replaced below, since the box is filled from rewardList_.
    upRewardBox(Mode::Fish);
    layer_->upFishImage(0);
    setrewardList(engine::Array::create());
}

void HappinessFallingSkyScene::yijianGoad(Dictionary& reply) {
    const int image = reply.u8("image_id");
    const int stage = reply.u8("find_immortal_stage");
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    if (falling_sky::nextStep(image, stage, blowsLeft_, user->getIngot(), blowIngot_) == falling_sky::Step::Blow) {
        // Counted when the blow is queued, not when it is answered, so a blow that fails uses one
        // up as well.
        --blowsLeft_;
        // The run's blows ask nothing; the spend still belongs to the blow it pays for. It goes
        // once the reply in hand is done with, so that the end of that reply (a blow's too)
        // cannot drop the new blow's spend.
        blowQueued_ = true;
        // Copied now, so that the spend booked later is the price this decision was made with,
        // even if blowIngot_ changes in between.
        const int price = blowIngot_;
        engine::Scheduler::shared().scheduleOnce(this, "falling-sky-blow", 0, [this, price] {
            blowQueued_ = false;
            PINetwork* link = PINetwork::getInstance();
            // The count taken before sending lets sentAfter pick out this very request. If send
            // refuses because another request is out, there is no new one to tie the spend to.
            const std::uint64_t before = link->sentCount();
            send(nullptr, sendBlow);
            if (const std::optional<SentRequest> sent = link->sentAfter(before))
                UserinfoModel::getInstanceModel()->confirmSpend(-price, sent->serial);
        });
        return;
    }
    if (image == falling_sky::kGoldImage && blowsLeft_ > 0 && stage < falling_sky::kLastStage) --blowsLeft_;
    send(nullptr, sendCollect);
}

void HappinessFallingSkyScene::showYiJianResult() {
    // Back to single mode before the buttons return, then the same order as in pickup_award: the
    // box is filled from the list first, and the list is emptied last.
    oneKey_ = false;
    engine::post("hideWaiting");
    layer_->showButtons(Offer::Draw);
    upRewardBox(Mode::Run);
    layer_->upFishImage(0);
    setrewardList(engine::Array::create());
}

void HappinessFallingSkyScene::upRewardBox(Mode mode) {
    if (rewardList_->size() == 0) return;
    layer_->upRewardBox(entries(), mode);
    upSit(0);
}

void HappinessFallingSkyScene::upSit(int offset) {
    const engine::Size size = layer_->contentSize();
    content_->setContentSize(size);
    scroll_->setContentSize(size);
    // The offset is view height minus content height, cut to a whole number. Content 1000 high in
    // a view of 800 gives y = -200; the -160 passed for an open menu makes it -40, so the content
    // sits 160 higher.
    scroll_->setContentOffset(Vec2(0, -static_cast<float>(static_cast<int>(size.height - scroll_->viewSize().height +
                                                                           static_cast<float>(offset)))));
}

// --- the buttons ---------------------------------------------------------------------------

void HappinessFallingSkyScene::layerActionDelegate(int layerTag, int senderTag, engine::Object*) {
    // Handled ahead of the busy check, so the menu's opening and closing switch the buttons even
    // while a request is out.
    if (layerTag == HappinessFallingSkyLayer::kMenuLayerId) {
        const bool opened = senderTag == DropDownChooseMenu::kOpened;
        layer_->setButnState(!opened);
        upSit(opened ? -160 : 0);
        return;
    }
    if (layerTag != kLayerTag || requestIsOut(kBusyKey) || blowQueued_) return;  // one press at a time
    switch (senderTag) {
        case HappinessFallingSkyLayer::kDraw:
            // Mode and blow count are read at the press, before the request goes out, because the
            // draw's reply handler already depends on both.
            oneKey_ = layer_->oneKeyBox()->getradio()->getSelect();
            blowsLeft_ = falling_sky::blowsForRow(layer_->blowChoice()->getselectid());
            send(layer_->getdrowFish(), sendDraw);
            break;
        case HappinessFallingSkyLayer::kBlow:
            // A single blow asks about the spend first. The request leaves from the callback,
            // where send checks the busy key again.
            showSpendMesg(
                blowIngot_, [this](engine::Object*) { send(layer_->getblowFhis(), sendBlow); }, nullptr);
            break;
        // The three collecting buttons send the same request; they differ only in the button
        // handed to send.
        case HappinessFallingSkyLayer::kSmallHarvest: send(layer_->getsmallHarvest(), sendCollect); break;
        case HappinessFallingSkyLayer::kFullHarvest: send(layer_->getfullHarvest(), sendCollect); break;
        case HappinessFallingSkyLayer::kCharge: send(layer_->getcharge(), sendCollect); break;
        default: break;
    }
}
