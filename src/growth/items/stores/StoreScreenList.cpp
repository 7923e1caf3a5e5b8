// The mysterious merchant takes its entry of the function hall and the cross-server store its
// entry for the cross-server hub; both stand on the contact sheet with a sample player. The
// pictures are taken without game servers: their answers are handed to them as the link
// would, and their templates are stored as the account service would have left them.

#include <json/json.h>

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/items/stores/MysteriousBusinessmanScene.h"
#include "growth/items/stores/XianJieStore.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "store/DataBaseManager.h"

using engine::Dictionary;

namespace {

// The initialiser runs before main and registers the scene as its side effect; nothing reads the
// constant afterwards, hence maybe_unused.
const bool kMerchantEntry [[maybe_unused]] = registerGrowthScene(
    GrowthScene::MysteriousBusinessmanScene, []() -> BasicScene* { return MysteriousBusinessmanScene::create(); });
const bool kStoreEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::XianJieStore, []() -> BasicScene* { return XianJieStore::create(); });

void samplePlayer() {
    sample::player();
    // Set after sample::player(), so any function list the sample may have left is replaced by
    // none.
    UserinfoModel::getInstanceModel()->setFunction_list(nullptr);
}

const char* const kItemNames = R"({
  "301": { "name": "灵符", "price": "5", "type_id": "10003" },
  "302": { "name": "还魂丹", "price": "800", "type_id": "1" },
  "303": { "name": "聚灵石", "price": "300", "type_id": "1" },
  "304": { "name": "玉简", "price": "1200", "type_id": "1" } })";
// Entry 11 carries only an ingot price and entry 12 only a coin price, so the picture shows offers
// in both currencies.
const char* const kStoreOffers = R"({
  "11": { "item_count": "5", "ingot_price": "20", "coin_price": "0" },
  "12": { "item_count": "1", "ingot_price": "0", "coin_price": "800" } })";
// The first offer has no store id and its item is of type 10003, so it is the bundle of sixty; the
// last one has "buy_flag" 173 and shows as already bought. The timer starts at 3725 seconds, which
// is 1 h 2 min 5 s.
const char* const kOffers = R"({ "refresh_seconds": 3725, "item_list": [
  { "item_id": 301, "lucky_store_id": 0, "buy_flag": 174 },
  { "item_id": 303, "lucky_store_id": 11, "buy_flag": 174 },
  { "item_id": 302, "lucky_store_id": 12, "buy_flag": 174 },
  { "item_id": 304, "lucky_store_id": 0, "buy_flag": 173 } ] })";

// Replaces the request for offers with a ready reply, so the rest of the scene runs as it does in
// play.
class MerchantPicture : public engine::Make<MerchantPicture, MysteriousBusinessmanScene> {
public:
    bool confirming = false;
    void loadSceneData() override {
        lucky_shop_item_list(json::sampleReply(kOffers));
        if (!confirming) return;
        // Index 1 is item 303 with store id 11, the offer at 20 ingots. It needs its fee
        // confirmed, which is what the second picture is to show; a coin offer has no ingot fee.
        if (engine::Array* offers = getData()) cellActionL(1, offers->at(1));
    }
};

engine::Scene* buildMerchant(bool confirming) {
    samplePlayer();
    sample::storeTemplate("item_ext", kItemNames);
    sample::storeTemplate("itemstore", kStoreOffers);
    MerchantPicture* scene = MerchantPicture::create();
    // The flag is set after create(), so it counts only for a loadSceneData that runs later.
    if (scene) scene->confirming = confirming;
    return scene;
}

const char* const kGoods = R"({
  "2": { "name": "灵宝", "daoyuan_price": "50", "ingot_price": "0" },
  "9": { "name": "仙果", "daoyuan_price": "0", "ingot_price": "20" },
  "10": { "name": "求仕之书", "daoyuan_price": "200", "ingot_price": "0" },
  "13": { "name": "灵珠", "daoyuan_price": "30", "ingot_price": "0" } })";

class StorePicture : public engine::Make<StorePicture, XianJieStore> {
public:
    // Each row shows a different case: good 2 sells for daoyuan, good 9 for ingots, good 10 is the
    // invite good while the invite flag is 0, and good 13 has no stock left. The 150 daoyuan would
    // pay for three of good 2 at 50 each.
    void loadSceneData() override {
        daoyuan_shop_item_list(json::sampleReply(R"({ "is_invite_zq": 0, "item_list": [
            { "item_id": 2, "item_num": 3 }, { "item_id": 9, "item_num": 10 },
            { "item_id": 10, "item_num": 1 }, { "item_id": 13, "item_num": 0 } ] })"));
        get_player_resource(json::sampleReply(R"({ "resource_type": 1, "resource_value": 150 })"));
    }
};

engine::Scene* buildStore() {
    samplePlayer();
    // The goods template is stored before the scene is made, since the rows take their names and
    // prices from it.
    sample::storeTemplate("daoyuan_goods", kGoods);
    return StorePicture::create();
}

}  // namespace

COMPANION_SCREEN(
    "merchant", [] { return buildMerchant(false); }, 60);
COMPANION_SCREEN(
    "merchant_confirm", [] { return buildMerchant(true); }, 60);
COMPANION_SCREEN("xianjie_store", buildStore, 60);
COMPANION_SCREEN_JOURNEY("merchant_from_hall",
                         "player function.11=open\nreach hub\ntap 功能大厅\ntap icon_SMSR.png\n"
                         "expect 灵符x60\nexpect 已购买\nwait 1s\n");
