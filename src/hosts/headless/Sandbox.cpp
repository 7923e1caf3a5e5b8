#include "hosts/headless/Sandbox.h"

#include <random>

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

}  // namespace hosts
