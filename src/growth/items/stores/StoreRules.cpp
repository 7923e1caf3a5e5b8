/*
 * Works out prices, titles and purchase decisions for the merchant and the cross-server store from
 * template rows and plain numbers. It keeps no state and sends nothing: screens pass in what they
 * hold and act on the result. A missing template row gives a price that is not known, which
 * callers must check before selling.
 */
#include "growth/items/stores/StoreRules.h"

#include <cstdlib>

namespace stores {

namespace {

// Numbers may be stored as text: "120" gives 120. Text without leading digits, a fractional number
// or a missing field gives 0.
int decimal(const Json::Value& v) {
    if (v.isString()) return std::atoi(v.asCString());
    if (v.isIntegral()) return static_cast<int>(v.asInt64());
    return 0;
}

int field(const Json::Value* entry, const char* name) {
    return entry && entry->isObject() ? decimal((*entry)[name]) : 0;
}

}  // namespace

OfferPrice offerPrice(std::int64_t luckyStoreId, const Json::Value* storeEntry, const Json::Value* itemEntry) {
    OfferPrice offer;
    if (luckyStoreId != 0) {
        if (!storeEntry || !storeEntry->isObject()) return offer;
        offer.known = true;
        offer.count = field(storeEntry, "item_count");
        const int ingots = field(storeEntry, "ingot_price");
        offer.ingots = ingots != 0;
        // Ingots win when both prices are set: 50 ingots and 900 coins cost 50 ingots, while 0
        // ingots and 900 coins cost 900 coins.
        offer.price = ingots != 0 ? ingots : field(storeEntry, "coin_price");
        return offer;
    }
    if (!itemEntry || !itemEntry->isObject()) return offer;
    offer.known = true;
    offer.count = field(itemEntry, "type_id") == kBundleType ? kBundleCount : 1;
    // The item's price is for one piece, so a bundle costs that price times its count. The ingot
    // flag keeps its default here.
    offer.price = field(itemEntry, "price") * offer.count;
    return offer;
}

std::string offerTitle(const std::string& name, int count) {
    return count > 1 ? name + "x" + std::to_string(count) : name;
}

std::string purchaseText(const std::string& gotWord, const std::string& name, int count) {
    return gotWord + " " + offerTitle(name, count);
}

int offerNamed(const std::vector<OfferKey>& offers, const OfferKey& answer) {
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i] == answer) return static_cast<int>(i);
    return -1;
}

GoodPrice goodPrice(const Json::Value* entry) {
    GoodPrice price;
    if (!entry || !entry->isObject()) return price;
    price.known = true;
    price.ingots = field(entry, "ingot_price");
    const int daoyuan = field(entry, "daoyuan_price");
    // A daoyuan price replaces the ingot price: 30 ingots and 5 daoyuan become 0 and 5.
    if (daoyuan != 0) {
        price.daoyuan = daoyuan;
        price.ingots = 0;
    }
    return price;
}

// With a stock of 5, 4 becomes 5 and 5 stays.
int quantityAfterPlus(int quantity, int stock) { return quantity + 1 > stock ? quantity : quantity + 1; }

int quantityAfterMinus(int quantity) { return quantity - 1 < 0 ? quantity : quantity - 1; }

bool goodBuyable(const GoodPrice& price, int stock, std::int64_t itemId, int inviteFlag, bool purchaseOut) {
    if (!price.known || stock < 1 || purchaseOut) return false;
    // The invite good also needs its flag to be 1; other goods ignore the flag.
    return itemId != kInviteGood || inviteFlag == 1;
}

GoodPurchase goodPurchase(const GoodPrice& price, int quantity, int daoyuanHeld) {
    if (quantity <= 0 || !price.known) return GoodPurchase::Nothing;
    // Products are taken in 64 bits so that a large quantity cannot overflow. At 5 daoyuan each, 3
    // pieces need 15: holding 15 sends now, holding 14 is too little.
    if (static_cast<std::int64_t>(price.ingots) * quantity > 0) return GoodPurchase::ConfirmIngots;
    if (daoyuanHeld >= static_cast<std::int64_t>(price.daoyuan) * quantity) return GoodPurchase::SendNow;
    return GoodPurchase::TooLittleDaoyuan;
}

// Holding 20 and buying 3 at 5 leaves 5. The result is not negative when goodPurchase answered
// SendNow for the same values.
int daoyuanAfter(int held, const GoodPrice& price, int quantity) { return held - price.daoyuan * quantity; }

std::string goodIcon(std::int64_t itemId) {
    switch (itemId) {
        case 4:
        case 6: return "icon_HQ.png";
        case 5: return "icon_XMJH.png";
        case 7:
        case 8: return "icon_ND.png";
        case 9: return "icon_XG.png";
        case 10: return "icon_QSZS.png";
        case 11:
        case 12: return "icon_GJLS.png";
        case 13:
        case 14: return "icon_LZ.png";
        case 15: return "icon_ZY.png";
        case 2:
        case 3: return "icon_LB.png";
        // Ids outside 2 to 15 have no icon, and the caller gets an empty name.
        default: return "";
    }
}

}  // namespace stores
