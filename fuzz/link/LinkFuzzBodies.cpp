/*
 * Drives the reply decoder by two routes that meet in decode. framing cuts a byte stream into
 * packets and takes the module and action from each unpacked reply, while templateDecoder picks
 * them from the catalogue and uses the rest of the input as the body. Both share one template
 * store, loaded on first use and kept until the process ends.
 */
#include "LinkFuzzBodies.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "link/LinkLimits.h"
#include "link/PacketFormat.h"
#include "link/TemplateCodec.h"
#include "messages/Catalogue.h"

namespace linkfuzz {
namespace {

gamelink::TemplateStore& templates() {
    static gamelink::TemplateStore* store = [] {
        engine::setLogToStderr(false);
        return new gamelink::TemplateStore(gamelink::defaultTemplateFolder());
    }();
    return *store;
}

void decode(unsigned moduleId, unsigned actionId, std::span<const std::uint8_t> body) {
    if (const auto* down = templates().getDownProtocol(moduleId, actionId)) {
        engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
        auto r = gamelink::processPackage(*reply, down->protocol, body, &templates());
        if (r.bytesLeft > body.size()) __builtin_trap();
    }
    engine::ReleasePool::shared().drain();
}

}  // namespace

int framing(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto form = data[0] & 1 ? gamelink::HeaderForm::OneByte : gamelink::HeaderForm::TwoByte;
    std::span<const std::uint8_t> stream(data + 1, size - 1);
    while (stream.size() >= 4) {
        const std::size_t length = gamelink::readLength(stream.data());
        // The loop condition guarantees four bytes, so the subtraction cannot wrap. With 20 bytes
        // in the stream, a length of 6 makes a 10-byte packet and leaves 10; a length of 17 ends
        // the loop.
        if (length > gamelink::kMaxPacketLength || length > stream.size() - 4) break;  // a read failure
        auto packet = stream.first(4 + length);
        // At least the four length bytes are consumed each time, so even packets of length 0 bring
        // the loop to its end.
        stream = stream.subspan(4 + length);
        auto unpacked = gamelink::unpackReply(packet, form);
        if (unpacked.reply) decode(unpacked.reply->moduleId, unpacked.reply->actionId, unpacked.reply->body);
    }
    return 0;
}

int templateDecoder(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    auto actions = messages::actions();
    // The two bytes form a number from 0 to 65535, high byte first, and the remainder keeps it
    // inside the catalogue.
    const auto& action = actions[((std::size_t{data[0]} << 8) | data[1]) % actions.size()];
    decode(static_cast<unsigned>(action.moduleId), static_cast<unsigned>(action.actionId),
           std::span<const std::uint8_t>(data + 2, size - 2));
    return 0;
}

}  // namespace linkfuzz
