/*
 * Carries requests and replies over two connections, the main one and the cross-server one. A
 * request goes from a dictionary through its template to bytes, is queued on the connection its
 * ids select, and is numbered. A reply arrives from a socket as a whole packet, is unpacked,
 * decoded by its template, matched with the oldest waiting request of the same ids and handed to
 * the dispatcher. Losing or stopping a connection drops the requests waiting on it, so no later
 * reply is matched with a dead one. The scene, texts and player data are reached through optional
 * callbacks, each tested before use.
 */
#include "link/PINetwork.h"

#include <json/json.h>

#include <charconv>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "link/PacketFormat.h"
#include "link/TemplateCodec.h"

namespace {

constexpr unsigned kCrossModule = 200;
constexpr unsigned kStLoginInfoAction = 0;  // get_st_login_info rides the main connection
constexpr int kStUnionLevel = 100;
constexpr std::size_t kRecentlySentKept = 8;  // a confirmation sends one request, perhaps two
// Requests of one action awaiting their replies; past this the oldest is taken as lost.
constexpr std::size_t kUnansweredKept = 16;

const char* typeName(SOCKETTYPE t) { return t == SOCKET_XIANJIE ? "cross-server" : "main"; }

/// The connection that carries the requests of an action.
SOCKETTYPE connectionFor(unsigned moduleId, unsigned actionId) {
    // For example 200/5 goes to the cross-server link, while 200/0 and the actions of other
    // modules go to the main one.
    return moduleId == kCrossModule && actionId != kStLoginInfoAction ? SOCKET_XIANJIE : SOCKET_MAIN;
}

}  // namespace

// Trims spaces only; the number must then fill the whole remaining text. "8080" passes, while
// "80a", "-1", "0" and "70000" give none, and a number too big for the type is caught through ec.
std::optional<std::uint16_t> parsePort(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    unsigned long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

PINetwork* PINetwork::getInstance() {
    static PINetwork* instance = new PINetwork();  // lives for the whole process
    return instance;
}

PINetwork::PINetwork() : templates_(gamelink::defaultTemplateFolder()) {
    main_ = CCSocket::create();
    cross_ = CCSocket::create();
    main_->setDelegate(this);
    cross_->setDelegate(this);
    // The tag holds the connection's SOCKETTYPE; the socket callbacks cast it back to learn which
    // link they concern.
    main_->setTag(SOCKET_MAIN);
    cross_->setTag(SOCKET_XIANJIE);
}

std::string PINetwork::serverVersion() const {
    return services_.serverVersion ? services_.serverVersion() : std::string();
}

void PINetwork::sendPacket(std::string_view moduleName, std::string_view actionName, engine::Dictionary& fields) {
    const gamelink::ProtocolTemplate* up = templates_.getUpProtocol(moduleName, actionName);
    if (!up || !up->moduleId || !up->actionId || !up->hasProtocol) {
        engine::logf("no request template for %.*s/%.*s: nothing sent", static_cast<int>(moduleName.size()),
                     moduleName.data(), static_cast<int>(actionName.size()), actionName.data());
        return;
    }
    const unsigned moduleId = *up->moduleId;
    const unsigned actionId = *up->actionId;
    // The header form follows the server version at the moment of sending, by the same rule
    // didReadData uses for replies.
    auto packet = gamelink::startPacket(gamelink::headerFormFor(serverVersion()), moduleId, actionId);
    std::string problem;
    // A packing failure drops the whole request before it is queued or numbered, so no half-built
    // packet goes out.
    if (!gamelink::packItems(up->protocol, &fields, packet, &problem)) {
        engine::logf("request %u/%u not sent: %s", moduleId, actionId, problem.c_str());
        return;
    }
    gamelink::finishPacket(packet);

    CCSocket* socket = connectionFor(moduleId, actionId) == SOCKET_XIANJIE ? cross_.get() : main_.get();
    // A request for a link that is down is not kept for later: it gets no number, the player is
    // shown a text and a notice is posted.
    if (socket->getIsConnect()) {
        socket->send(std::move(packet));
        noteSent(moduleId, actionId);
        return;
    }
    if (services_.showText) services_.showText("socket_model_server_cut");
    engine::post("accountOtherLogin");
}

// Serials rise by one across both connections and are not reused. The unanswered lists are kept
// per key and only for actions with a reply template, because processData drops other replies
// before they could take an entry off.
SentRequest PINetwork::noteSent(unsigned moduleId, unsigned actionId) {
    const SentRequest sent{requestKey(moduleId, actionId), ++sentCount_};
    recentlySent_.push_back(sent);
    if (recentlySent_.size() > kRecentlySentKept) recentlySent_.pop_front();
    if (templates_.getDownProtocol(moduleId, actionId)) {  // else no reply can come
        std::deque<std::uint64_t>& waiting = unanswered_[sent.key];
        waiting.push_back(sent.serial);
        if (waiting.size() > kUnansweredKept) waiting.pop_front();
    }
    return sent;
}

void PINetwork::forgetUnanswered(SOCKETTYPE type) {
    // The key is split back into its two ids, the reverse of requestKey, to find which connection
    // carried the request. Requests waiting on the other connection stay.
    std::erase_if(unanswered_, [type](const auto& entry) {
        return connectionFor(entry.first >> 16, entry.first & 0xffffu) == type;
    });
}

std::optional<SentRequest> PINetwork::sentAfter(std::uint64_t serial) const {
    // The queue is in ascending serial order, so the first larger serial is the earliest one. With
    // 13 to 20 kept, 15 gives request 16 and 20 gives none.
    for (const SentRequest& sent : recentlySent_)
        if (sent.serial > serial) return sent;
    return std::nullopt;
}

void PINetwork::tellScene(SOCKETTYPE type, bool connected) {
    LinkScene* scene = services_.currentScene ? services_.currentScene() : nullptr;
    if (!scene) return;
    if (connected) scene->didConnectToHost(type);
    else scene->didDisonnectToHost(type);
}

void PINetwork::connectToHost() {
    if (main_->getIsConnect()) return;  // already up: nothing to tell
    std::string record = services_.chosenServer ? services_.chosenServer() : std::string();
    Json::Value server;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = !record.empty() && reader->parse(record.data(), record.data() + record.size(), &server, &errors);
    } catch (const std::exception&) {
        parsed = false;  // nested past the reader's limit
    }
    if (!parsed || !server.isObject()) {
        engine::logLine("the chosen server's record cannot be read: no connection");
        tellScene(SOCKET_MAIN, false);
        return;
    }
    // Accepts a value written as a string or as a whole number, so "8080" and 8080 read alike. A
    // missing key gives an empty text, which ends as port 0 or an empty host and is reported as a
    // failed connection by the overload below.
    auto text = [&](const char* key) {
        const Json::Value& v = server[key];
        if (v.isString()) return v.asString();
        if (v.isIntegral()) return std::to_string(v.asLargestInt());
        return std::string();
    };
    auto port = parsePort(text("api_port"));
    connectToHost(text("api_server"), port ? *port : 0, SOCKET_MAIN);
}

void PINetwork::connectToHost(const std::string& host, int port, SOCKETTYPE type) {
    engine::logf("socket link  url %s  port %d ", host.c_str(), port);
    CCSocket* socket = type == SOCKET_XIANJIE ? cross_.get() : main_.get();
    if (socket->getIsConnect()) return;
    bool connected = false;
    // The range is checked before the cast to 16 bits, which would otherwise wrap: 65616 would
    // become port 80.
    if (host.empty() || port <= 0 || port > 65535) {
        engine::logf("no %s connection: host or port unusable", typeName(type));
    } else {
        connected = socket->connect(host, static_cast<std::uint16_t>(port));
    }
    tellScene(type, connected);
}

void PINetwork::connectToSTHost(engine::Dictionary& info) {
    // Both callbacks run before connecting, because the scene is told of the new link inside
    // connectToHost and may start its login there, which needs the kept information.
    if (services_.markFirstLink) services_.markFirstLink();
    if (services_.keepStLoginInfo) services_.keepStLoginInfo(&info);
    const std::string host = info.text("server_host");
    const int port = info.has("port") ? info.u16("port") : 0;
    connectToHost(host, port, SOCKET_XIANJIE);
    // Only a link that is up can carry the alliance request.
    if (cross_->getIsConnect() && services_.playerLevel && services_.playerLevel() >= kStUnionLevel) {
        engine::Ref<engine::Dictionary> none(engine::Dictionary::create());
        sendPacket("st_mobile", "get_player_st_union_info", *none);
    }
}

void PINetwork::stopLink() {
    main_->close();
    cross_->close();
    // Replies on a closed connection never come; entries left here would be matched with the
    // replies of the next connection.
    unanswered_.clear();
    engine::post(link_notice::kLinkLost);
    // Runs after the notice, so listeners to the lost link still find the game data in place.
    if (services_.clearGameData) services_.clearGameData();
}

void PINetwork::didReadData(CCSocket& socket, std::span<const std::uint8_t> packet) {
    // The reply's body is a view into either the packet or the buffer held in unpacked, so both
    // must outlive processData. A packet that cannot be unpacked is dropped and the link stays up.
    auto unpacked = gamelink::unpackReply(packet, gamelink::headerFormFor(serverVersion()));
    if (!unpacked.reply) {
        engine::logf("%s link: reply dropped (%s)", typeName(static_cast<SOCKETTYPE>(socket.getTag())),
                     unpacked.error == gamelink::UnpackError::InflatedTooLarge ? "inflates past the limit"
                                                                               : "shorter than its header");
        return;
    }
    processData(unpacked.reply->body, unpacked.reply->moduleId, unpacked.reply->actionId);
}

void PINetwork::processData(std::span<const std::uint8_t> body, unsigned moduleId, unsigned actionId) {
    const gamelink::ProtocolTemplate* down = templates_.getDownProtocol(moduleId, actionId);
    if (!down) return;  // a reply this application has no template for
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    auto result = gamelink::processPackage(*reply, *down, body, &templates_);
    // Neither a short nor a long body stops the reply: it is logged, and the fields that were
    // decoded are still delivered.
    if (!result.complete) {
        engine::logf("reply %u/%u (%s) cut short at \"%s\": %zu bytes, decoded what fitted", moduleId, actionId,
                     down->actionName.c_str(), result.stoppedAt.c_str(), body.size());
    } else if (result.bytesLeft != 0) {
        engine::logf("reply %u/%u (%s) longer than its template: %zu bytes left over", moduleId, actionId,
                     down->actionName.c_str(), result.bytesLeft);
    }
    deliver(moduleId, actionId, *reply);
}

void PINetwork::deliver(unsigned moduleId, unsigned actionId, engine::Dictionary& reply) {
    const std::uint32_t key = requestKey(moduleId, actionId);
    std::optional<SentRequest> answers;
    // Replies are matched by order alone. If requests 4 and 7 share a key, the first reply answers
    // 4 and the next 7; a third finds no entry and answers none. The entry is removed before any
    // handler runs, so a handler that sends the same request again adds a fresh one. Emptied lists
    // are erased, which keeps front() valid.
    if (auto waiting = unanswered_.find(key); waiting != unanswered_.end()) {
        answers = SentRequest{key, waiting->second.front()};
        waiting->second.pop_front();
        if (waiting->second.empty()) unanswered_.erase(waiting);
    }
    // A processor may send, and the link may be stopped, while this reply is handled; the
    // request it answers stays the same until it is done with.
    const std::optional<SentRequest> outer = std::exchange(answering_, answers);
    engine::post(link_notice::kReplyArrived, engine::CCUInt::create(key));
    if (dispatcher_) dispatcher_(moduleId, actionId, reply);
    else engine::logf("reply %u/%u: no dispatcher", moduleId, actionId);
    // Restores the outer value rather than clearing it, so a delivery nested inside a handler does
    // not disturb the reply around it.
    answering_ = outer;
}

void PINetwork::disConnect(CCSocket* socket) {
    // Forgetting comes first, since a listener or the scene may reconnect and send at once, and
    // those new requests must not be wiped.
    forgetUnanswered(static_cast<SOCKETTYPE>(socket->getTag()));
    engine::post(link_notice::kLinkLost);
    tellScene(static_cast<SOCKETTYPE>(socket->getTag()), false);
}

// Unlike stopLink it posts no notice and leaves the game data alone. The serial count and the
// recently sent list are kept, so numbering goes on from where it was.
void PINetwork::_purgeRelease() {
    main_->close();
    cross_->close();
    unanswered_.clear();
    answering_.reset();
}
