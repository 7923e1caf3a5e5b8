#pragma once
// One TCP connection to a game server carrying length-prefixed packets.
//
// Once connected it is polled every frame on the main thread: a readable socket yields one
// whole packet to the delegate; otherwise one queued packet (or the rest of one) is
// written. Reading has priority, and at most one packet moves per frame.
//
// A packet whose bytes come in pieces is collected over as many frames as it takes, so a
// slow or stalling peer never holds a frame; it must be complete within the read time limit
// counted from its first byte, else the read has failed.

#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class CCSocket;

/// Receives the packets and the loss of a `CCSocket`.
class CCSocketDelegate {
public:
    virtual ~CCSocketDelegate() = default;
    /// One whole packet, starting with its length word; valid only during the call.
    virtual void didReadData(CCSocket& socket, std::span<const std::uint8_t> packet) = 0;
    /// The peer closed or a read or write failed; the socket is already closed.
    virtual void disConnect(CCSocket* socket) = 0;
};

class CCSocket : public engine::Make<CCSocket> {
public:
    ~CCSocket() override;
    bool init();

    /// Connects within the connect time limit; true when connected (also when it already
    /// was). An empty host or port 0 fails at once.
    bool connect(const std::string& host, std::uint16_t port);
    /// Queues one whole packet (length word included); the caller checks the connection.
    bool send(std::vector<std::uint8_t> packet);
    /// Closes the connection and forgets the queue and any half-sent packet.
    bool close();

    bool getIsConnect() const { return isConnect_; }
    void setIsConnect(bool connected) { isConnect_ = connected; }
    void setDelegate(CCSocketDelegate* delegate) { delegate_ = delegate; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    static std::uint32_t get_data_len(const std::uint8_t* p);

    /// Writes the single byte 0x01 when connected.
    bool sendOneChar();

    /// The per-frame step (the scheduler calls it; tests may too).
    void poll();

    /// Shorter limits than the link's own, for tests of a stalling peer.
    void setTimeLimits(std::chrono::milliseconds connect, std::chrono::milliseconds read) {
        connectLimit_ = connect;
        readLimit_ = read;
    }

    std::size_t queuedPackets() const { return queue_.size() + (current_.empty() ? 0 : 1); }

private:
    enum class Read { Done, Waiting, Failed };
    /// Reads what has arrived of the current packet; delivers it once whole.
    void readStep();
    Read readSome(std::uint8_t* into, std::size_t count, std::size_t& got, const char*& why);
    void resetRead();
    void writeStep();
    void fail(const char* why);

    int fd_ = -1;
    bool isConnect_ = false;
    int tag_ = 0;
    CCSocketDelegate* delegate_ = nullptr;
    std::deque<std::vector<std::uint8_t>> queue_;
    std::vector<std::uint8_t> current_;  // the packet being written
    std::size_t sent_ = 0;  // bytes of it already written
    std::uint8_t header_[4] = {};  // the length word being read
    std::size_t headerGot_ = 0;
    std::vector<std::uint8_t> incoming_;  // the packet being read, length word first
    std::size_t bodyGot_ = 0;
    bool reading_ = false;  // a packet has begun to arrive
    std::chrono::steady_clock::time_point readDeadline_;
    std::chrono::milliseconds connectLimit_;
    std::chrono::milliseconds readLimit_;
};
