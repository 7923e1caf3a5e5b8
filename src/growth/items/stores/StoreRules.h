#pragma once
// The rules of the two stores, free of nodes: what an offer of the mysterious merchant costs
// and is called, which offer a purchase answer names, what a good of the cross-server store
// costs, how its quantity moves and how a purchase is paid.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stores {

// --- the mysterious merchant --------------------------------------------------------------

/// "buy_flag" of an offer.
inline constexpr int kOnSale = 174;
inline constexpr int kBought = 173;
/// Result codes of a purchase.
inline constexpr int kMerchantBought = 175;
/// Plain items of this type come sixty to an offer.
inline constexpr int kBundleType = 10003;
inline constexpr int kBundleCount = 60;

/// What an offer costs and how many it holds.
struct OfferPrice {
    bool known = false;  // its template entry is at hand: without it, no price and no purchase
    int count = 1;
    int price = 0;
    bool ingots = false;  // the price is in ingots (else coins)
    /// The ingots the purchase needs confirmed; 0 for a coin offer.
    int ingotFee() const { return ingots ? price : 0; }
};
/// A store offer (`luckyStoreId` not 0) is priced by its "itemstore" entry, a plain item by
/// its "item_ext" entry; either entry may be missing (null).
OfferPrice offerPrice(std::int64_t luckyStoreId, const Json::Value* storeEntry, const Json::Value* itemEntry);
/// The offer's title: its name, with "x" and the count above one.
std::string offerTitle(const std::string& name, int count);
/// The message of a purchase: "获得 name" with "x" and the count above one.
std::string purchaseText(const std::string& gotWord, const std::string& name, int count);

/// One offer as a purchase answer names it.
struct OfferKey {
    std::int64_t itemId = 0;
    std::int64_t luckyStoreId = 0;
    bool operator==(const OfferKey&) const = default;
};
/// The index of the offer the answer names, or -1.
int offerNamed(const std::vector<OfferKey>& offers, const OfferKey& answer);

// --- the cross-server store ---------------------------------------------------------------

/// Result codes of a purchase.
inline constexpr int kStoreBought = 0;
/// The good that only an invited player may buy.
inline constexpr int kInviteGood = 10;

/// A good's unit price: in daoyuan when the template gives it one, else in ingots.
struct GoodPrice {
    bool known = false;  // the good has a template entry
    int ingots = 0;
    int daoyuan = 0;
};
GoodPrice goodPrice(const Json::Value* entry);

/// The quantity after a plus or a minus.
int quantityAfterPlus(int quantity, int stock);
int quantityAfterMinus(int quantity);
/// Whether a good's buy button takes touches.
bool goodBuyable(const GoodPrice& price, int stock, std::int64_t itemId, int inviteFlag, bool purchaseOut);

/// What the buy button does.
enum class GoodPurchase { Nothing, ConfirmIngots, SendNow, TooLittleDaoyuan };
GoodPurchase goodPurchase(const GoodPrice& price, int quantity, int daoyuanHeld);
/// Daoyuan held after a purchase that succeeded.
int daoyuanAfter(int held, const GoodPrice& price, int quantity);

/// A good's picture by its item id; empty for a good without one.
std::string goodIcon(std::int64_t itemId);

}  // namespace stores
