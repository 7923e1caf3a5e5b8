#pragma once
// The game link: the main connection to the chosen game server and the cross-server
// connection, packets built from request dictionaries and replies decoded and dispatched.
//
// It reaches the rest of the application only through `LinkServices`: the scene on screen,
// the chosen server, the texts, the user model's reset. The application fills them at start.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "link/CCSocket.h"
#include "link/LinkScene.h"
#include "link/ProtocolTemplate.h"

/// What the link asks of the layers around it. Every member may be left empty.
struct LinkServices {
    /// The scene on screen, or null.
    std::function<LinkScene*()> currentScene;
    /// The chosen server's "version" text (it selects the header form).
    std::function<std::string()> serverVersion;
    /// The chosen server's record as JSON text (the account record's "nowServer").
    std::function<std::string()> chosenServer;
    /// Shows the text of a text key in the scene on screen.
    std::function<void(std::string_view key)> showText;
    /// Clears the user model's game data (log-out, another server).
    std::function<void()> clearGameData;
    /// The player's level.
    std::function<int()> playerLevel;
    /// Keeps the cross-server login information for the cross-server login.
    std::function<void(engine::Dictionary* info)> keepStLoginInfo;
    /// The home hub runs its first-link steps again at its next data load.
    std::function<void()> markFirstLink;
};

/// One request as the link knows it: the module and action ids in one number. A reply carries
/// the ids of the request it answers.
inline constexpr std::uint32_t requestKey(unsigned moduleId, unsigned actionId) {
    return (moduleId & 0xffffu) << 16 | (actionId & 0xffffu);
}

namespace link_notice {
/// A reply arrived, before its processors run; the object is a `CCUInt` of its `requestKey`.
inline constexpr const char* kReplyArrived = "linkReplyArrived";
/// A connection was lost or closed (no object).
inline constexpr const char* kLinkLost = "linkLost";
}  // namespace link_notice

/// A request handed to a connection, numbered in the order they went out (from 1).
struct SentRequest {
    std::uint32_t key = 0;
    std::uint64_t serial = 0;
};

class PINetwork : public CCSocketDelegate {
public:
    using Dispatcher = std::function<void(unsigned moduleId, unsigned actionId, engine::Dictionary& reply)>;

    static PINetwork* getInstance();

    LinkServices& services() { return services_; }
    /// Where every decoded reply goes (the dispatcher installs itself here).
    void setDispatcher(Dispatcher dispatcher) { dispatcher_ = std::move(dispatcher); }
    bool hasDispatcher() const { return static_cast<bool>(dispatcher_); }

    /// The folder that holds the protocol templates.
    void setTemplateFolder(std::string folder) { templates_.setFolder(std::move(folder)); }
    gamelink::TemplateStore& templates() { return templates_; }

    /// Encodes a request with its template and queues it on its connection.
    void sendPacket(std::string_view moduleName, std::string_view actionName, engine::Dictionary& fields);

    /// The number of the last request handed to a connection (0 before the first).
    std::uint64_t sentCount() const { return sentCount_; }
    /// The first request handed to a connection after the one numbered `serial`, if it is
    /// among the last few; none when nothing went out since.
    std::optional<SentRequest> sentAfter(std::uint64_t serial) const;
    /// While a reply is handled (its processors and the notices they post): the request it
    /// answers. A connection keeps the order of what it carries, so a reply answers the
    /// oldest request of its action that is still unanswered; none for a reply that answers
    /// no request of this link (a notice of the server's own, a repeat) and outside a reply.
    std::optional<SentRequest> answering() const { return answering_; }
    /// Notes a request handed to a connection (`sendPacket` does it for each one it sends):
    /// it is numbered, and a request whose action has a reply waits for it.
    SentRequest noteSent(unsigned moduleId, unsigned actionId);
    /// Hands a decoded reply on: matched with the request it answers (`answering`), then
    /// `link_notice::kReplyArrived`, then the dispatcher.
    void deliver(unsigned moduleId, unsigned actionId, engine::Dictionary& reply);

    /// Opens the main connection to the chosen server.
    void connectToHost();
    /// Opens one connection and tells the scene on screen how it went.
    void connectToHost(const std::string& host, int port, SOCKETTYPE type);
    /// Opens the cross-server connection from the reply to get_st_login_info.
    void connectToSTHost(engine::Dictionary& info);
    /// Closes both connections and clears the player's game data.
    void stopLink();

    CCSocket* getSocket() { return main_; }
    CCSocket* getXianjieSocket() { return cross_; }

    void didReadData(CCSocket& socket, std::span<const std::uint8_t> packet) override;
    void disConnect(CCSocket* socket) override;
    /// Decodes one reply body and hands it to the dispatcher.
    void processData(std::span<const std::uint8_t> body, unsigned moduleId, unsigned actionId);

    virtual bool getIsOtherPlaceLogin() const { return isOtherPlaceLogin_; }
    virtual void setIsOtherPlaceLogin(bool v) { isOtherPlaceLogin_ = v; }

    /// Closes both sockets (tests start each case from here).
    void _purgeRelease();

private:
    PINetwork();
    void tellScene(SOCKETTYPE type, bool connected);
    std::string serverVersion() const;
    /// Forgets the unanswered requests carried by one connection: their replies never come.
    void forgetUnanswered(SOCKETTYPE type);

    engine::Ref<CCSocket> main_;
    engine::Ref<CCSocket> cross_;
    gamelink::TemplateStore templates_;
    LinkServices services_;
    Dispatcher dispatcher_;
    bool isOtherPlaceLogin_ = false;
    std::uint64_t sentCount_ = 0;
    std::deque<SentRequest> recentlySent_;
    std::map<std::uint32_t, std::deque<std::uint64_t>> unanswered_;  // by request key, oldest first
    std::optional<SentRequest> answering_;
};

/// Reads a port from a text or a number: 1 to 65535, else none.
std::optional<std::uint16_t> parsePort(std::string_view text);
