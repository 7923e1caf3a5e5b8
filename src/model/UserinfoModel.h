#pragma once
// The logged-in account and its player while the application runs: the account record, the
// chosen server and its versions, power, ingots, grid counts, small feature states and the
// server clock. A few operations change a value and announce it, so that bars follow.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "model/Model.h"
#include "records/TemplateData.h"

/// Grids of the bag and of the warehouse once every grid is bought.
inline constexpr int kPackGridLimit = 36;
inline constexpr int kWarehouseGridLimit = 54;

class UserinfoModel : public engine::Make<UserinfoModel, Model> {
public:
    using TextBox = engine::CocoData<std::string>;

    static UserinfoModel* getInstanceModel();

    using Model::init;

    // --- the player -----------------------------------------------------------------------
    std::int32_t getplayer_id() const { return playerId_; }
    void setplayer_id(std::int32_t v) { playerId_ = v; }
    std::int32_t getst_player_id() const { return stPlayerId_; }
    void setst_player_id(std::int32_t v) { stPlayerId_ = v; }
    std::int32_t getPlayer_function_lock() const { return functionLock_; }
    void setPlayer_function_lock(std::int32_t v) { functionLock_ = v; }
    std::int32_t getPhysical() const { return power_; }
    void setPhysical(std::int32_t v) { power_ = v; }
    std::int32_t getIngot() const { return ingot_; }
    void setIngot(std::int32_t v) { ingot_ = v; }
    std::int32_t getExtra_power() const { return extraPower_; }
    void setExtra_power(std::int32_t v) { extraPower_ = v; }
    bool getIsInGame() const { return inGame_; }
    void setIsInGame(bool v) { inGame_ = v; }
    bool getHasNetwork() const { return hasNetwork_; }
    void setHasNetwork(bool v) { hasNetwork_ = v; }
    const std::string& getNativeVersion() const { return nativeVersion_; }
    void setNativeVersion(std::string v) { nativeVersion_ = std::move(v); }
    std::int32_t getIs_can_get_camp_salary() const { return campSalaryState_; }
    void setIs_can_get_camp_salary(std::int32_t v) { campSalaryState_ = v; }
    std::int32_t getGet_stone_state() const { return stoneState_; }
    void setGet_stone_state(std::int32_t v) { stoneState_ = v; }
    std::int32_t getPlayer_hero_mission_practise_lock() const { return practiseLock_; }
    void setPlayer_hero_mission_practise_lock(std::int32_t v) { practiseLock_ = v; }
    std::int32_t getserver_time() const { return serverTime_; }
    void setserver_time(std::int32_t v) { serverTime_ = v; }
    std::int32_t getlocal_time() const { return localTime_; }
    void setlocal_time(std::int32_t v) { localTime_ = v; }

    // --- the chosen server (held boxes) ---------------------------------------------------
    TextBox* getTemplateVersion() const { return templateVersion_.get(); }
    void setTemplateVersion(TextBox* v) { templateVersion_ = v; }
    TextBox* getVersionext() const { return versionext_.get(); }
    void setVersionext(TextBox* v) { versionext_ = v; }
    TextBox* getServe() const { return serve_.get(); }
    void setServe(TextBox* v) { serve_ = v; }

    // --- held records ---------------------------------------------------------------------
    engine::Dictionary* getAccountinfo() const { return accountInfo_.get(); }
    void setAccountinfo(engine::Dictionary* v) { accountInfo_ = v; }
    engine::Dictionary* getGameUserInfo() const { return gameUserInfo_.get(); }
    void setGameUserInfo(engine::Dictionary* v) { gameUserInfo_ = v; }
    TemplateData* getGameFunction() const { return gameFunction_.get(); }
    void setGameFunction(TemplateData* v) { gameFunction_ = v; }
    engine::Dictionary* getBuyPowerData() const { return buyPowerData_.get(); }
    void setBuyPowerData(engine::Dictionary* v) { buyPowerData_ = v; }
    engine::Dictionary* getItemGirdsNum() const { return gridCounts_.get(); }
    void setItemGirdsNum(engine::Dictionary* v) { gridCounts_ = v; }
    engine::Dictionary* getplayer_moral_info() const { return moralInfo_.get(); }
    void setplayer_moral_info(engine::Dictionary* v) { moralInfo_ = v; }
    engine::Dictionary* getFunction_list() const { return functionList_.get(); }
    void setFunction_list(engine::Dictionary* v) { functionList_ = v; }
    engine::Dictionary* getGiftDataMesseg() const { return giftData_.get(); }
    void setGiftDataMesseg(engine::Dictionary* v) { giftData_ = v; }

    /// The pending spend (a negative change of the ingots) awaiting its answers, 0 when none.
    std::int32_t getWillSpendIngot() const;
    /// A pending spend that belongs to no request, in place of every pending one: the next
    /// booking takes it, whatever the reply. Screens confirm spends for their request instead
    /// (`confirmSpend`).
    void setWillSpendIngot(std::int32_t v) {
        looseSpend_ = v;
        requestSpends_.clear();
    }
    std::int32_t getPeach_lv() const { return peachLevel_; }
    void setPeach_lv(std::int32_t v) { peachLevel_ = v; }
    std::int32_t getYuLongLing() const { return tokenCount_; }
    void setYuLongLing(std::int32_t v) { tokenCount_ = v; }

    /// The chosen server's "version"; "2015101201" selects the one-byte packet header.
    std::string serverVersion;

    // --- operations -----------------------------------------------------------------------
    /// Makes a server record (an entry of the login answer's "servers") current and stores it
    /// with the account.
    void upNowService(const Json::Value& server);
    /// Ingots + change, never below 0; posts "upUserIngot".
    void upIngotByChangeNum(std::int32_t change);
    /// Spends extra power first; power never drops below 0; posts "up_power".
    void upPowerByChangeNum(std::int32_t change);
    /// Books the pending spend of the request whose reply is being handled and forgets it; a
    /// spend of no request is booked by any call. Spends confirmed for other requests stay.
    void clearWillSpend();
    /// The player confirmed spending `change` (negative) on the request numbered `request`
    /// (the link's `SentRequest::serial`). Each request keeps its own spend, so two paid
    /// requests out at once book each their own.
    void confirmSpend(std::int32_t change, std::uint64_t request);
    /// The dispatcher brackets every reply with these, naming the request the reply answers
    /// (none for a reply that answers none): the spend confirmed for that request is booked
    /// by `clearWillSpend` (its success) and dropped when the reply ends without it (a
    /// refusal, a reply cut short). Replies of other requests, twins of the same action
    /// too, never touch it.
    void beginReply(std::optional<std::uint64_t> request) { replying_ = request; }
    void endReply();
    /// Posts "upUserConis" with the amount.
    void upCoins(std::uint32_t amount);
    /// Holds new grid counts, then posts "upItemNum" with them.
    void upItmeNum(int totalP, int nowP, int totalW, int nowW);
    /// Adds to the used grids, then posts "upItemNum".
    void changItmes(int changeP, int changeW);
    /// Adds bought grids to the unlocked ones, never past the stores' sizes, then posts
    /// "upItemNum"; nothing before the first grid report.
    void addUnlockedGrids(int pack, int warehouse);
    /// True (with "背包格子已满" shown) when the used bag grids reach the unlocked ones.
    bool packIsFull();
    /// Forgets the account part (log-out).
    void cleanData();
    /// Forgets the game part when the game links stop.
    void resetGameState();

    /// The template version text followed by the extension: the "version" of stored templates.
    std::string templateVersionKey() const;
    std::string serveText() const;

private:
    std::int32_t playerId_ = 0, stPlayerId_ = 0, functionLock_ = 0, power_ = 0, ingot_ = 0, extraPower_ = 0;
    bool inGame_ = false, hasNetwork_ = false;
    std::string nativeVersion_;
    std::int32_t campSalaryState_ = 0, stoneState_ = 0, practiseLock_ = 0, serverTime_ = 0, localTime_ = 0;
    engine::Ref<TextBox> templateVersion_, versionext_, serve_;
    engine::Ref<engine::Dictionary> accountInfo_, gameUserInfo_;
    engine::Ref<TemplateData> gameFunction_;
    engine::Ref<engine::Dictionary> buyPowerData_, gridCounts_, moralInfo_, functionList_, giftData_;
    std::int32_t peachLevel_ = 0, tokenCount_ = 0;
    struct RequestSpend {
        std::uint64_t request;
        std::int32_t change;
    };
    std::vector<RequestSpend> requestSpends_;  // oldest first
    std::int32_t looseSpend_ = 0;  // a spend of no request
    std::optional<std::uint64_t> replying_;  // the request whose reply is being handled
};
