/*
 * Keeps the running account's values in memory and posts notices when power, ingots or grid counts
 * change through its operations. Choosing a server replaces the boxes that later form the key of
 * stored templates. Ingot spends take two stages: confirmSpend notes one under its request number,
 * then a clearWillSpend between beginReply and endReply books it, while endReply drops it if
 * nothing did. resetGameState also drops the pending spends; cleanData leaves them.
 */
#include "model/UserinfoModel.h"

#include <algorithm>
#include <limits>

#include "engine/core/Notifications.h"
#include "records/JsonRead.h"
#include "records/Texts.h"
#include "store/DataBaseManager.h"

using engine::Dictionary;

namespace {
// Saturates instead of wrapping; callers add in 64 bits first, so the sum itself cannot overflow.
std::int32_t clampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

UserinfoModel* UserinfoModel::getInstanceModel() {
    static engine::Ref<UserinfoModel> shared = UserinfoModel::create();
    return shared.get();
}

void UserinfoModel::upNowService(const Json::Value& server) {
    if (!accountInfo_) accountInfo_ = Dictionary::create();
    accountInfo_->set("nowServer", engine::box(json::styled(server)));
    // The choice is written to the store only when the record names a user; otherwise it stays in
    // memory.
    if (store_ && !accountInfo_->text("username").empty()) store_->getUserTable()->upUser(accountInfo_);

    const std::string version = json::text(server, "version");
    const std::int64_t versionext = json::number(server, "versionext");
    serverVersion = version;
    templateVersion_ = TextBox::create(version);
    serve_ = TextBox::create(json::text(server, "server"));
    versionext_ = TextBox::create(std::to_string(versionext));
    // A new server means a new player: the last one's values must not show.
    texts::clearPlayerGlobals();
}

void UserinfoModel::upIngotByChangeNum(std::int32_t change) {
    // 100 ingots with a change of -150 end at 0, not -50. The field is set before the notice, so
    // observers calling getIngot read the new value.
    ingot_ = clampToInt32(std::max<std::int64_t>(0, std::int64_t{ingot_} + change));
    engine::post("upUserIngot", engine::CCUInt::create(static_cast<std::uint32_t>(ingot_)));
}

void UserinfoModel::upPowerByChangeNum(std::int32_t change) {
    std::int64_t d = change;
    if (d < 0 && extraPower_ > 0) {
        // With 30 extra and a change of -50 the sum is -20: extra power becomes 0 and the
        // remaining -20 comes off the ordinary power. With a change of -10, extra drops to 20 and
        // ordinary power stays as it was. Gains skip this block and go to ordinary power.
        const std::int64_t sum = std::int64_t{extraPower_} + d;
        if (sum >= 0) {
            extraPower_ = clampToInt32(sum);
            d = 0;
        } else {
            extraPower_ = 0;
            d = sum;
        }
    }
    // Power never goes below 0: it travels as an unsigned box.
    power_ = clampToInt32(std::max<std::int64_t>(0, std::int64_t{power_} + d));
    engine::post("up_power", engine::CCUInt::create(static_cast<std::uint32_t>(power_)));
}

namespace {
// Paid requests awaiting their answers at once; past this the oldest is taken as lost.
constexpr std::size_t kRequestSpendsKept = 8;
}  // namespace

std::int32_t UserinfoModel::getWillSpendIngot() const {
    std::int64_t sum = looseSpend_;
    for (const RequestSpend& s : requestSpends_) sum += s.change;
    return clampToInt32(sum);
}

void UserinfoModel::clearWillSpend() {
    // Without a reply in progress nothing matches here, and only a loose spend can be booked.
    const auto own = std::find_if(requestSpends_.begin(), requestSpends_.end(),
                                  [this](const RequestSpend& s) { return replying_ && s.request == *replying_; });
    if (own != requestSpends_.end()) {
        const std::int32_t spend = own->change;
        // The amount is copied before this because erasing invalidates `own`. Removing the entry
        // ahead of the booking means an observer of the notice no longer finds it in
        // getWillSpendIngot.
        requestSpends_.erase(own);
        upIngotByChangeNum(spend);
        return;
    }
    // When nothing at all is pending the call goes on with a change of 0, which still posts the
    // ingot notice.
    if (looseSpend_ == 0 && !requestSpends_.empty()) return;  // only other requests' spends
    const std::int32_t spend = looseSpend_;
    looseSpend_ = 0;
    upIngotByChangeNum(spend);
}

void UserinfoModel::confirmSpend(std::int32_t change, std::uint64_t request) {
    // Confirming again for the same request replaces its amount and makes it the newest entry, so
    // a request never counts twice. A ninth request pushes out the oldest.
    std::erase_if(requestSpends_, [request](const RequestSpend& s) { return s.request == request; });
    requestSpends_.push_back({request, change});
    if (requestSpends_.size() > kRequestSpendsKept) requestSpends_.erase(requestSpends_.begin());
}

void UserinfoModel::endReply() {
    // The reply's request was answered without a success: its spend goes.
    if (replying_) std::erase_if(requestSpends_, [this](const RequestSpend& s) { return s.request == *replying_; });
    replying_.reset();
}

void UserinfoModel::upCoins(std::uint32_t amount) { engine::post("upUserConis", engine::CCUInt::create(amount)); }

void UserinfoModel::upItmeNum(int totalP, int nowP, int totalW, int nowW) {
    Dictionary* counts = Dictionary::create();
    counts->set("totalPGrids", engine::boxInt(totalP));
    counts->set("nowPGrids", engine::boxInt(nowP));
    counts->set("totalWGrids", engine::boxInt(totalW));
    counts->set("nowWGrids", engine::boxInt(nowW));
    gridCounts_ = counts;  // held before the notice, so observers read the new counts
    engine::post("upItemNum", counts);
}

void UserinfoModel::changItmes(int changeP, int changeW) {
    if (!gridCounts_) return;  // nothing to change before the first grid report
    // The change is relative and may be negative; the held dictionary is updated in place.
    gridCounts_->set("nowPGrids", engine::boxInt(gridCounts_->i32("nowPGrids") + changeP));
    gridCounts_->set("nowWGrids", engine::boxInt(gridCounts_->i32("nowWGrids") + changeW));
    engine::post("upItemNum", gridCounts_.get());
}

void UserinfoModel::addUnlockedGrids(int pack, int warehouse) {
    if (!gridCounts_) return;
    const auto grow = [this](const char* key, int by, int limit) {
        const int now = gridCounts_->i32(key);
        // With 30 grids, 10 bought and a limit of 36 the result is 36. The outer max keeps a count
        // that is already above the limit from shrinking, and a `by` of 0 or less changes nothing.
        gridCounts_->set(key, engine::boxInt(by > 0 ? std::max(now, std::min(now + by, limit)) : now));
    };
    grow("totalPGrids", pack, kPackGridLimit);
    grow("totalWGrids", warehouse, kWarehouseGridLimit);
    engine::post("upItemNum", gridCounts_.get());
}

bool UserinfoModel::packIsFull() {
    if (!gridCounts_) return false;  // no report yet: the server decides
    if (gridCounts_->number("nowPGrids") < gridCounts_->number("totalPGrids")) return false;
    engine::post("showMessage", engine::box("背包格子已满"));
    return true;
}

// The template version boxes stay, so templateVersionKey still answers while serveText becomes
// empty.
void UserinfoModel::cleanData() {
    accountInfo_.reset();
    gameUserInfo_.reset();
    gameFunction_.reset();
    buyPowerData_.reset();
    gridCounts_.reset();
    giftData_.reset();
    serve_.reset();
    moralInfo_.reset();
    functionList_.reset();
    texts::clearPlayerGlobals();
}

// The account record and the chosen server's boxes are kept, unlike in cleanData.
void UserinfoModel::resetGameState() {
    gameFunction_.reset();
    gameUserInfo_.reset();
    gridCounts_.reset();
    buyPowerData_.reset();
    inGame_ = false;
    // A spend of the last link's requests is never booked on the next one.
    looseSpend_ = 0;
    requestSpends_.clear();
    extraPower_ = 0;
    ingot_ = 0;
    power_ = 0;
    texts::clearPlayerGlobals();
}

std::string UserinfoModel::templateVersionKey() const {
    // Joined without a separator: "2015101201" and "3" give "20151012013". A missing box counts as
    // empty text.
    return (templateVersion_ ? templateVersion_->value : std::string()) +
           (versionext_ ? versionext_->value : std::string());
}

std::string UserinfoModel::serveText() const { return serve_ ? serve_->value : std::string(); }
