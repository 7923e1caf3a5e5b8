#pragma once
// A stand-in game server (or cross-server host) on a free loopback port, for tests and for
// running the companion on one machine. It speaks the link's framing in either header form
// (each client in the form of its first request; the configured one until then),
// answers each request from data files (JSON, one per feature, in data/), can compress its
// replies, and records every request it receives.
//
// Data file shape:
//   { "replies": {
//       "get_player_info": { "nickname": "青云子", "level": 88 },          reply of that request
//       "assistant_login": [ { "message": "assistant_login", "fields": {...} },
//                            { "message": "get_player_info", "fields": {...} } ] } }
//       "roll": { "in_turn": [ {...}, {...} ] }     one answer per request, in turn; the last repeats
// Fields left out are sent as 0, an empty text or an empty list. A text "${name}" is
// replaced by the value of `setVariable(name, ...)` (the cross-server port, for instance).

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "link/PacketFormat.h"
#include "link/ProtocolTemplate.h"

namespace sandbox {

/// Ways a broken or hostile server can answer. Each applies to every packet the host sends
/// once it has sent its first `after` packets normally.
enum class Hostile {
    None,
    Dribble,  // the bytes go out one at a time
    Stall,  // half a packet, then silence (the connection stays open)
    CutShort,  // half a reply, its length word saying so
    HugeLength,  // a length word far larger than the data that follows
    Bomb,  // a compressed reply that inflates to 64 MiB
    RandomBytes,  // noise in place of the packet
    RandomValues,  // a well-formed reply of random values, lists and texts
    CloseMidReply,  // half a packet, then the connection closes
};

/// The modes by name ("dribble", "stall", ...), for the command line and test tables.
const char* hostileName(Hostile mode);
std::optional<Hostile> hostileFromName(std::string_view name);

class GameHost {
public:
    struct Options {
        std::string name = "game";  // for log lines
        std::string templateFolder = gamelink::defaultTemplateFolder();  // the protocol templates
        std::vector<std::string> dataFiles;  // reply data; a folder loads every *.json in it
        gamelink::HeaderForm form = gamelink::HeaderForm::TwoByte;
        bool compress = false;
        std::uint16_t port = 0;  // 0: any free port
        Hostile hostile = Hostile::None;  // how it misbehaves,
        std::size_t hostileAfter = 0;  // after this many packets
    };

    /// One request as it arrived.
    struct Request {
        unsigned moduleId = 0;
        unsigned actionId = 0;
        std::string moduleName;
        std::string actionName;
        std::vector<std::uint8_t> body;  // the fields' bytes
    };

    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Listens on 127.0.0.1 and serves on a thread of its own; false if it cannot listen or
    /// its data files cannot be served (`dataError()`).
    bool start();
    std::uint16_t port() const;
    void stop();

    void setHeaderForm(gamelink::HeaderForm form);
    void setCompress(bool on);
    void setVariable(const std::string& name, const std::string& value);
    /// Loads a data file (or every *.json of a folder). A request that another file already
    /// answers is refused: false, `dataError()` names both files, and the host does not start.
    bool loadData(const std::string& path);
    /// Why the data files cannot be served (two files answering one request); empty if they can.
    std::string dataError() const;
    /// Replaces the answer to one request (the same shape as a data file's entry).
    void setReply(const std::string& action, const std::string& json);
    /// Changes the answer to one request in place: `edit` gets its fields (those of each
    /// message of the request's own name, when the answer is several messages; an empty
    /// object when there is no answer yet).
    void editReply(const std::string& action, const std::function<void(Json::Value& fields)>& edit);
    /// Answers nothing to this request.
    void setSilent(const std::string& action);
    /// Sends a message to every connected client now.
    void push(const std::string& message, const std::string& fieldsJson);
    /// Sends raw bytes (a whole packet, length word included) to every client.
    void pushRaw(std::vector<std::uint8_t> packet);
    /// Closes every client connection (the player loses the link).
    void dropClients();
    /// Turns hostile after the next `after` packets (counted from now).
    void setHostile(Hostile mode, std::size_t after = 0);

    std::size_t clientCount() const;
    std::vector<Request> received() const;
    std::size_t count(std::string_view action) const;
    /// The fields of the last request of this action, decoded by its request template on the
    /// calling thread; null if there was none.
    engine::Dictionary* last(std::string_view action) const;
    void clearReceived();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace sandbox
