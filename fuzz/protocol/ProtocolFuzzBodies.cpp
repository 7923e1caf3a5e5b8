/*
 * Takes a catalogue action through both halves of reply handling: its template decodes the input
 * into a dictionary, and ProtocalHandler then processes that dictionary. The first call to
 * templates() also sets up the store and the two protocol modules, so it has to come before any
 * dispatch.
 */
#include "ProtocolFuzzBodies.h"

#include <unistd.h>
#include <filesystem>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "link/TemplateCodec.h"
#include "messages/Catalogue.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/ProtocalHandler.h"
#include "store/DataBaseManager.h"

namespace protocolfuzz {
namespace {

gamelink::TemplateStore& templates() {
    static gamelink::TemplateStore* store = [] {
        engine::setLogToStderr(false);
        // Mail notices go to a store of their own.
        auto dir = std::filesystem::temp_directory_path() / ("reply-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        DataBaseManager::configure(StoreOptions{.directory = dir, .useKeyring = false});
        // The returned instances are not needed here; the calls make sure both modules exist
        // before the first reply is handled.
        Module_Mobile::getInstance();
        Module_St_mobile::getInstance();
        return new gamelink::TemplateStore(gamelink::defaultTemplateFolder());
    }();
    return *store;
}

}  // namespace

int replyDispatch(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    gamelink::TemplateStore& store = templates();
    auto actions = messages::actions();
    const auto& action = actions[((std::size_t{data[0]} << 8) | data[1]) % actions.size()];
    const auto moduleId = static_cast<unsigned>(action.moduleId);
    const auto actionId = static_cast<unsigned>(action.actionId);
    if (const auto* down = store.getDownProtocol(moduleId, actionId)) {
        engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
        gamelink::processPackage(*reply, down->protocol, std::span<const std::uint8_t>(data + 2, size - 2), &store);
        // The decoder's result is not looked at, so a body that ends early is still dispatched
        // with whatever entries were filled in.
        ProtocalHandler(action.actionId, action.moduleId, reply).handle();
    }
    engine::ReleasePool::shared().drain();
    return 0;
}

}  // namespace protocolfuzz
