/*
 * Carries length-prefixed packets over a non-blocking TCP connection, driven by the engine's
 * scheduler. connect() blocks until the link is up or its time limit passes, then registers
 * poll(), which does one read step or one write step per update. send() only queues; whole
 * packets, length word included, go to the delegate. Errors found while polling pass through
 * fail(), which closes first and then tells the delegate, whereas a direct close() tells it
 * nothing.
 */
#include "link/CCSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "link/LinkLimits.h"
#include "link/PacketFormat.h"

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll() takes a negative timeout as waiting forever. Part milliseconds
// are dropped, so 0.9 ms left gives 0.
int millisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// IPv4 address of a host name, looked up within the deadline. The lookup itself cannot be
// interrupted, so it runs on a thread of its own that is left to finish on its own time.
std::optional<in_addr> lookUp(const std::string& host, Clock::time_point deadline) {
    in_addr numeric{};
    // A dotted address needs no resolver, so no thread is started for it.
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return numeric;

    struct Lookup {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<in_addr> address;
    };
    // Shared ownership lets the thread store its answer even after the caller has timed out and
    // returned; the last of the two frees the state.
    auto state = std::make_shared<Lookup>();
    std::thread([state, host] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        std::optional<in_addr> address;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0) {
            for (auto* a = found; a; a = a->ai_next) {
                if (a->ai_family == AF_INET && a->ai_addrlen >= sizeof(sockaddr_in)) {
                    address = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
                    break;
                }
            }
            freeaddrinfo(found);
        }
        std::lock_guard lock(state->mutex);
        state->address = address;
        state->finished = true;
        state->done.notify_all();
    }).detach();

    std::unique_lock lock(state->mutex);
    // The predicate covers an answer that came before the wait began, as well as spurious
    // wake-ups.
    if (!state->done.wait_until(lock, deadline, [&] { return state->finished; })) return std::nullopt;
    return state->address;
}

}  // namespace

CCSocket::~CCSocket() {
    if (fd_ >= 0) ::close(fd_);
}

// Sets the time limits that connect() and readStep() add to the clock.
bool CCSocket::init() {
    isConnect_ = false;
    sent_ = 0;
    connectLimit_ = gamelink::kConnectTimeLimit;
    readLimit_ = gamelink::kReadTimeLimit;
    return true;
}

std::uint32_t CCSocket::get_data_len(const std::uint8_t* p) { return gamelink::readLength(p); }

// Lookup and handshake share one deadline: with a limit of 10 s, a lookup of 3 s leaves 7 s to
// connect. On a socket already connected it returns true without looking at host or port.
bool CCSocket::connect(const std::string& host, std::uint16_t port) {
    if (isConnect_) return true;
    if (host.empty() || port == 0) return false;
    const auto deadline = Clock::now() + connectLimit_;

    auto address = lookUp(host, deadline);
    if (!address) {
        engine::logf("socket: no IPv4 address for %s", host.c_str());
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = *address;
    to.sin_port = htons(port);
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    } while (rc < 0 && errno == EINTR);
    // A non-blocking connect normally ends here, still in progress; waiting for POLLOUT is what
    // lets the deadline bound it.
    if (rc < 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&p, 1, millisLeft(deadline));
        } while (ready < 0 && errno == EINTR && millisLeft(deadline) > 0);
        int error = 0;
        socklen_t len = sizeof error;
        // POLLOUT alone does not prove success, since a refused connection also wakes the poll;
        // SO_ERROR holds the real result.
        if (ready == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
            rc = 0;
        } else {
            engine::logf("socket: connect to %s:%u %s", host.c_str(), unsigned{port},
                         ready == 0 ? "timed out" : "failed");
        }
    }
    if (rc != 0) {
        ::close(fd);
        return false;
    }

    fd_ = fd;
    isConnect_ = true;
    engine::Scheduler::shared().scheduleUpdate(this, "poll", [this](float) { poll(); });
    return true;
}

// True means queued, not sent. Packets queued before connect() stay in the queue and go out once
// polling starts.
bool CCSocket::send(std::vector<std::uint8_t> packet) {
    queue_.push_back(std::move(packet));
    return true;
}

bool CCSocket::close() {
    if (isConnect_) {
        engine::Scheduler::shared().unschedule(this, "poll");
        ::close(fd_);
        fd_ = -1;
        isConnect_ = false;
    }
    // A new connection starts with a clean stream, both ways.
    queue_.clear();
    current_.clear();
    sent_ = 0;
    resetRead();
    return true;
}

// Bypasses the queue and tries once to write the byte. A full send buffer or an error gives false,
// and the connection is left open.
bool CCSocket::sendOneChar() {
    if (!isConnect_) return false;
    const std::uint8_t one = 0x01;
    ssize_t n;
    do {
        n = ::send(fd_, &one, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

void CCSocket::fail(const char* why) {
    engine::logf("socket %d: %s", tag_, why);
    // Closing before the callback lets the delegate connect again from inside it. All read and
    // write state is reset by then, so callers return straight after fail().
    close();
    if (delegate_) delegate_->disConnect(this);
}

void CCSocket::poll() {
    if (!isConnect_) return;
    engine::Ref<CCSocket> keep(this);  // the delegate may drop its last reference
    pollfd p{fd_, POLLIN | POLLOUT, 0};
    int rc = ::poll(&p, 1, 0);
    if (rc < 0) return;
    // Hang-ups and errors also go to the read step, where recv() yields the data still buffered or
    // the reason. Reading comes before writing, so an update with input sends nothing.
    if (rc > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
        readStep();
        return;
    }
    // Catches a peer that goes silent in mid-packet; readStep() checks the deadline itself only
    // when bytes arrive.
    if (reading_ && Clock::now() >= readDeadline_) {
        fail("the rest of a packet did not arrive in time");
        return;
    }
    if (rc > 0 && (p.revents & POLLOUT)) writeStep();
}

void CCSocket::resetRead() {
    headerGot_ = 0;
    incoming_.clear();
    incoming_.shrink_to_fit();
    bodyGot_ = 0;
    reading_ = false;
}

// got belongs to the caller and survives between updates. If 3 of 4 header bytes have come, it
// returns Waiting with got at 3, and the next call asks for just 1.
CCSocket::Read CCSocket::readSome(std::uint8_t* into, std::size_t count, std::size_t& got, const char*& why) {
    while (got < count) {
        ssize_t n = ::recv(fd_, into + got, count - got, MSG_DONTWAIT);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        // count - got is above zero here, so a result of 0 can only mean the peer has ended its
        // stream.
        if (n == 0) {
            why = "peer closed the connection";
            return Read::Failed;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return Read::Waiting;
        why = "receive failed";
        return Read::Failed;
    }
    return Read::Done;
}

void CCSocket::readStep() {
    if (!reading_) {
        reading_ = true;
        // Set once per packet, so header and body share the limit and a slow trickle of bytes does
        // not extend it.
        readDeadline_ = Clock::now() + readLimit_;
    }
    const char* why = "";
    // headerGot_ stays at 4 while the body is arriving, so later calls skip this block and keep
    // the buffer already filled in part.
    if (headerGot_ < 4) {
        Read r = readSome(header_, 4, headerGot_, why);
        if (r == Read::Failed) return fail(why);
        if (r == Read::Waiting) {
            if (Clock::now() >= readDeadline_) fail("the rest of a packet did not arrive in time");
            return;
        }
        const std::size_t length = gamelink::readLength(header_);
        // Checked before the buffer is allocated, so the length word cannot demand more memory
        // than the limit allows.
        if (length > gamelink::kMaxPacketLength) {
            engine::logf("socket %d: length word %zu over the limit of %zu", tag_, length, gamelink::kMaxPacketLength);
            return fail("packet too long");
        }
        // The length word does not count itself: a length of 10 makes a 14-byte buffer with the
        // body from offset 4. A length of 0 gives a complete 4-byte packet at once.
        incoming_.assign(4 + length, 0);
        std::memcpy(incoming_.data(), header_, 4);
        bodyGot_ = 0;
    }
    const std::size_t length = incoming_.size() - 4;
    if (bodyGot_ < length) {
        Read r = readSome(incoming_.data() + 4, length, bodyGot_, why);
        if (r == Read::Failed) return fail(why);
        if (r == Read::Waiting) {
            if (Clock::now() >= readDeadline_) fail("the rest of a packet did not arrive in time");
            return;
        }
    }
    std::vector<std::uint8_t> packet = std::move(incoming_);
    // The packet is moved out and the read state reset before the callback, so the delegate may
    // close or reconnect there without disturbing the data it was given.
    resetRead();
    if (delegate_) delegate_->didReadData(*this, packet);
}

// Makes at most one successful send per call. If 600 of 1000 bytes are accepted, sent_ becomes 600
// and the next write step offers the other 400.
void CCSocket::writeStep() {
    if (current_.empty()) {
        if (queue_.empty()) return;
        engine::logf("size => %ld", static_cast<long>(queue_.size()));
        current_ = std::move(queue_.front());
        queue_.pop_front();
        sent_ = 0;
        // An empty packet is dropped, and uses up this step.
        if (current_.empty()) return;
    }
    while (true) {
        ssize_t n = ::send(fd_, current_.data() + sent_, current_.size() - sent_, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            sent_ += static_cast<std::size_t>(n);
            break;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;  // the rest goes in a later frame
        fail("send failed");
        return;
    }
    if (sent_ >= current_.size()) {
        // An empty current_ is what allows the next call to take another packet from the queue, so
        // packets never mix.
        current_.clear();
        sent_ = 0;
    }
}
