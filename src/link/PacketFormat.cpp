/*
 * Builds outgoing packets and takes incoming ones apart: a 4-byte big-endian length, a module id
 * and an action id of one or two bytes each, then the fields. Sending calls startPacket, appends
 * the fields, then calls finishPacket, which fills in the length. Receiving goes through
 * unpackReply, which inflates a zlib body under a size limit and falls back to reading it as
 * plain.
 */
#include "link/PacketFormat.h"

#include <zlib.h>

#include "link/LinkLimits.h"

namespace gamelink {

HeaderForm headerFormFor(std::string_view serverVersion) {
    return serverVersion == kOneByteVersion ? HeaderForm::OneByte : HeaderForm::TwoByte;
}

// Counts both ids together, not the width of one.
std::size_t idBytes(HeaderForm form) { return form == HeaderForm::OneByte ? 2 : 4; }

// Needs four readable bytes; 00 00 01 02 gives 258. Each byte is widened to unsigned first, so
// shifting a high one by 24 cannot overflow a signed int.
std::uint32_t readLength(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// Bits above the given width are dropped: 200 in two bytes is 00 C8, but 300 in one byte becomes
// 2C.
void writeBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> startPacket(HeaderForm form, unsigned moduleId, unsigned actionId) {
    // Four zero bytes hold the place of the length word until finishPacket.
    std::vector<std::uint8_t> packet(4, 0);
    int width = form == HeaderForm::OneByte ? 1 : 2;
    writeBigEndian(packet, moduleId, width);
    writeBigEndian(packet, actionId, width);
    return packet;
}

void finishPacket(std::vector<std::uint8_t>& packet) {
    // The length leaves out its own four bytes: an 18-byte packet stores 14. Call it once the
    // fields are in, on a packet from startPacket, as a shorter buffer would make the subtraction
    // wrap.
    auto length = static_cast<std::uint32_t>(packet.size() - 4);
    for (int i = 0; i < 4; ++i) packet[i] = static_cast<std::uint8_t>(length >> (8 * (3 - i)));
}

std::optional<std::vector<std::uint8_t>> inflateBounded(std::span<const std::uint8_t> stream, std::size_t limit,
                                                        bool& tooLarge) {
    tooLarge = false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out(std::min(kInflateStartLength, limit));
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    std::size_t produced = 0;
    int rc = Z_OK;
    while (true) {
        if (produced == out.size()) {
            if (out.size() >= limit) {
                // Full at the limit: fine only if the stream ends right here.
                std::uint8_t probe = 0;
                z.next_out = &probe;
                z.avail_out = 1;
                rc = inflate(&z, Z_NO_FLUSH);
                if (rc == Z_STREAM_END && z.avail_out == 1) break;
                // The spare byte was filled, so the stream holds more than the limit allows. The
                // error code set next makes the function return none in any case.
                if (z.avail_out == 0) tooLarge = true;
                rc = Z_DATA_ERROR;
                break;
            }
            out.resize(std::min(out.size() * 2, limit));
        }
        z.next_out = out.data() + produced;
        z.avail_out = static_cast<uInt>(out.size() - produced);
        rc = inflate(&z, Z_NO_FLUSH);
        produced = out.size() - z.avail_out;
        if (rc == Z_STREAM_END) break;
        // A truncated stream ends here; without this test the loop would spin, with no input left
        // to make progress.
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // input ended before the stream did
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
    }
    inflateEnd(&z);
    if (tooLarge || rc != Z_STREAM_END) return std::nullopt;
    out.resize(produced);
    return out;
}

std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> bytes) {
    // compressBound gives the worst case, so one call is enough; compress2 then sets size to the
    // real length. An empty result means failure.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

Unpacked unpackReply(std::span<const std::uint8_t> packet, HeaderForm form) {
    Unpacked result;
    const std::size_t ids = idBytes(form);
    if (packet.size() < 4) {
        result.error = UnpackError::ShorterThanHeader;
        return result;
    }
    auto body = packet.subspan(4);
    const int width = form == HeaderForm::OneByte ? 1 : 2;
    auto readIds = [&](std::span<const std::uint8_t> bytes, Reply& reply) {
        if (width == 1) {
            reply.moduleId = bytes[0];
            reply.actionId = bytes[1];
        } else {
            reply.moduleId = (unsigned{bytes[0]} << 8) | bytes[1];
            reply.actionId = (unsigned{bytes[2]} << 8) | bytes[3];
        }
    };

    Reply reply;
    // 78 9C is the usual start of a zlib stream at default compression, but plain ids can look the
    // same, such as module 120 with action 156 in one-byte form. A body that does not inflate is
    // therefore read as plain below, while one past the limit is refused.
    if (body.size() >= 2 && body[0] == 0x78 && body[1] == 0x9C) {
        bool tooLarge = false;
        auto inflated = inflateBounded(body, kMaxInflatedLength, tooLarge);
        if (tooLarge) {
            result.error = UnpackError::InflatedTooLarge;
            return result;
        }
        // The ids alone are a whole reply (a message without fields).
        if (inflated && inflated->size() >= ids) {
            reply.inflated = std::move(*inflated);
            reply.wasCompressed = true;
            readIds(reply.inflated, reply);
            // The view points into reply.inflated. Moving the reply keeps that buffer in place,
            // but a copy's body would still refer to the original.
            reply.body = std::span<const std::uint8_t>(reply.inflated).subspan(ids);
            result.reply = std::move(reply);
            return result;
        }
    }
    if (body.size() < ids) {
        result.error = UnpackError::ShorterThanHeader;
        return result;
    }
    readIds(body, reply);
    // Here the view points into the caller's packet, so the result is usable only while that
    // packet lives.
    reply.body = body.subspan(ids);
    result.reply = std::move(reply);
    return result;
}

}  // namespace gamelink
