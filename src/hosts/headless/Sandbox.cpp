#include "hosts/headless/Sandbox.h"

#include <random>
#include <sstream>

#include "engine/platform/Settings.h"
#include "link/ProtocolTemplate.h"

namespace hosts {

std::string randomSigningKey() {
    std::random_device device;
    static const char digits[] = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 32; ++i) key += digits[device() % 16];
    return key + "&";
}

Sandbox::Sandbox() : signingKey_(randomSigningKey()) {}

Sandbox::~Sandbox() {
    if (account_) account_->stop();
    if (game_) game_->stop();
    if (cross_) cross_->stop();
}

bool Sandbox::start() {
    sandbox::GameHost::Options game, cross;
    game.name = "game";
    cross.name = "cross";
    game.templateFolder = cross.templateFolder = gamelink::defaultTemplateFolder();
    game.dataFiles = {SANDBOX_GAME_DATA_DIR};
    cross.dataFiles = {std::string(SANDBOX_GAME_DATA_DIR) + "/cross"};
    cross_ = std::make_unique<sandbox::GameHost>(cross);
    game_ = std::make_unique<sandbox::GameHost>(game);
    for (const auto* host : {cross_.get(), game_.get()}) {
        if (std::string refused = host->dataError(); !refused.empty()) {
            error_ = "the sandbox data files overlap: " + refused;
            return false;
        }
    }
    if (!cross_->start() || !game_->start()) {
        error_ = "the sandbox game hosts cannot listen";
        return false;
    }
    game_->setVariable("cross.host", "127.0.0.1");
    game_->setVariable("cross.port", std::to_string(cross_->port()));

    auto config = sandbox::defaultAccountSandboxConfig();
    config.signingKey = signingKey_;
    config.appId = engine::Settings::shared().get("app.id", config.appId);
    config.gamePort = game_->port();
    account_ = std::make_unique<sandbox::AccountSandbox>(config);
    if (!account_->start()) {
        error_ = "the sandbox account service cannot start (its data file or its port)";
        return false;
    }
    return true;
}

void Sandbox::use() const {
    auto& settings = engine::Settings::shared();
    settings.set("account.url", account_->baseUrl());
    settings.set("signing.key", signingKey_);
}

void Sandbox::setPlayer(const PlayerState& player) {
    game_->editReply("get_player_info", [&](Json::Value& info) {
        if (player.level) info["level"] = *player.level;
        if (player.vip) info["vip_level"] = *player.vip;
        if (player.coins) info["coins"] = Json::Int64(*player.coins);
        if (player.ingots) info["ingot"] = *player.ingots;
        if (player.functionLock) info["player_function_lock"] = *player.functionLock;
    });
    if (player.ingots)
        game_->editReply("get_player_ingot", [&](Json::Value& reply) { reply["cur_ingot"] = *player.ingots; });
    if (player.championship)
        cross_->editReply("get_st_super_sport_status",
                          [&](Json::Value& reply) { reply["st_super_sport_status"] = *player.championship; });
    if (player.functions.empty()) return;
    game_->editReply("get_game_function_list", [&](Json::Value& reply) {
        Json::Value& list = reply["function_list"];
        if (!list.isArray()) list = Json::Value(Json::arrayValue);
        std::map<int, int> left = player.functions;
        for (auto& entry : list) {
            auto it = left.find(entry["function_id"].asInt());
            if (it == left.end()) continue;
            entry["function_status"] = it->second;
            left.erase(it);
        }
        for (const auto& [id, status] : left) {
            Json::Value entry(Json::objectValue);
            entry["function_id"] = id;
            entry["function_status"] = status;
            list.append(entry);
        }
    });
}

std::optional<PlayerState> parsePlayerState(const std::string& text, std::string* error) {
    PlayerState player;
    std::istringstream words(text);
    std::string word;
    auto fail = [&](const std::string& why) -> std::optional<PlayerState> {
        if (error) *error = why;
        return std::nullopt;
    };
    auto number = [](const std::string& s) -> std::optional<long long> {
        if (s.empty()) return std::nullopt;
        std::size_t used = 0;
        try {
            long long v = std::stoll(s, &used);
            if (used == s.size()) return v;
        } catch (const std::exception&) {}
        return std::nullopt;
    };
    while (words >> word) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) return fail("\"" + word + "\" is not NAME=VALUE");
        const std::string name = word.substr(0, eq), value = word.substr(eq + 1);
        if (name.rfind("function.", 0) == 0) {
            auto id = number(name.substr(9));
            auto status = value == "open"     ? std::optional<long long>(kFunctionOpen)
                          : value == "closed" ? std::optional<long long>(kFunctionClosed)
                                              : number(value);
            if (!id || !status) return fail("\"" + word + "\": a function takes function.ID=open|closed|STATUS");
            player.functions[static_cast<int>(*id)] = static_cast<int>(*status);
            continue;
        }
        auto v = number(value);
        if (!v) return fail("\"" + word + "\" needs a whole number");
        if (name == "level") player.level = static_cast<int>(*v);
        else if (name == "vip") player.vip = static_cast<int>(*v);
        else if (name == "coins") player.coins = *v;
        else if (name == "ingots") player.ingots = static_cast<int>(*v);
        else if (name == "lock") player.functionLock = static_cast<int>(*v);
        else if (name == "championship") player.championship = static_cast<int>(*v);
        else return fail("\"" + name + "\" is none of level, vip, coins, ingots, lock, championship, function.ID");
    }
    if (error) error->clear();
    return player;
}

}  // namespace hosts
