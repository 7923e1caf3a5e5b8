// The socket: whole packets however they are split, bounded reads, one packet per frame,
// and a clean stream after a loss.

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "RawPeer.h"
#include "TestTemplates.h"
#include "link/CCSocket.h"
#include "link/LinkLimits.h"

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

namespace {

// Copies each packet out of the span, so that tests can compare the bytes after the callback has
// returned.
struct Recorder : CCSocketDelegate {
    std::vector<Bytes> packets;
    int losses = 0;
    // Starts true, so an expectation of false can hold only after a loss notice that found the
    // socket already closed.
    bool connectedWhenTold = true;
    std::function<void(CCSocket*)> onLoss;
    void didReadData(CCSocket&, std::span<const std::uint8_t> p) override { packets.emplace_back(p.begin(), p.end()); }
    void disConnect(CCSocket* s) override {
        ++losses;
        connectedWhenTold = s->getIsConnect();
        if (onLoss) onLoss(s);
    }
};

// Gives each test a socket already connected to a raw peer. Members are destroyed in reverse
// order, so the fixture's reference to the socket goes before the delegate and the peer.
struct Socket : ::testing::Test {
    linktest::RawPeer peer;
    Recorder delegate;
    engine::Ref<CCSocket> socket{CCSocket::create()};

    void SetUp() override {
        socket->setDelegate(&delegate);
        socket->setTimeLimits(1000ms, 300ms);
        // Connecting before accepting works in one thread because the peer is already listening
        // and the kernel completes the handshake.
        ASSERT_TRUE(socket->connect("127.0.0.1", peer.port()));
        ASSERT_TRUE(peer.accept());
    }
    void TearDown() override {
        socket->close();
        engine::ReleasePool::shared().drain();
    }
};

}  // namespace

// A second connect on a live socket reports success without opening anything. The state is checked
// before the peer's accept, since that call first closes the connection the peer holds.
TEST_F(Socket, ConnectingTwiceKeepsOneConnection) {
    EXPECT_TRUE(socket->connect("127.0.0.1", peer.port()));
    EXPECT_TRUE(socket->getIsConnect());
    // No second connection is waiting at the peer.
    EXPECT_FALSE(peer.accept(100ms));
}

// The eleven bytes arrive as 2, 3 and 6, so the breaks fall inside the length word and inside the
// body, and the last write carries the end of one packet and all of the next. Packets are
// delivered with their length word, and a length of 0 still counts as a packet.
TEST_F(Socket, PacketsSplitAcrossSegmentsArriveWhole) {
    std::thread writer([&] {
        peer.write({0, 0});  // half a length word
        std::this_thread::sleep_for(30ms);
        peer.write({0, 3, 0x64});
        std::this_thread::sleep_for(30ms);
        peer.write({0x01, 0x07, 0, 0, 0, 0});  // the rest, then a packet of length 0
    });
    ASSERT_TRUE(linktest::pumpUntil([&] { return delegate.packets.size() == 2; }));
    writer.join();
    EXPECT_EQ(delegate.packets[0], (Bytes{0, 0, 0, 3, 0x64, 0x01, 0x07}));
    EXPECT_EQ(delegate.packets[1], (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(delegate.losses, 0);
}

// Each case must end in a single loss notice, sent after the socket has closed, with no partial
// packet delivered. The stalling case leaves the peer open, so only the 300 ms read limit can end
// it; the 2 s wait leaves room for that.
TEST_F(Socket, ReadFailuresCloseFirstThenTell) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool closePeer;
    } cases[] = {
        {"length over the limit", {0xFF, 0xFF, 0xFF, 0xFC}, false},
        {"peer closes in the length word", {0, 0}, true},
        {"peer closes in the body", {0, 0, 0, 9, 1, 2}, true},
        {"peer stalls in the body", {0, 0, 0, 9, 1, 2}, false},
    };
    for (const auto& c : cases) {
        // The first case uses the connection from SetUp; later ones reconnect because the case
        // before closed the socket.
        if (!socket->getIsConnect()) {
            ASSERT_TRUE(socket->connect("127.0.0.1", peer.port()));
            ASSERT_TRUE(peer.accept());
        }
        delegate.losses = 0;
        delegate.packets.clear();
        peer.write(c.bytes);
        if (c.closePeer) peer.closeClient();
        ASSERT_TRUE(linktest::pumpUntil([&] { return delegate.losses > 0; }, 2s)) << c.what;
        // Runs a few more frames so that a repeated notice would be counted.
        linktest::pumpFrames(3);
        EXPECT_EQ(delegate.losses, 1) << c.what;
        EXPECT_FALSE(delegate.connectedWhenTold) << c.what;
        EXPECT_FALSE(socket->getIsConnect()) << c.what;
        EXPECT_TRUE(delegate.packets.empty()) << c.what;
    }
}

// Nine body bytes are announced and two arrive. The socket has to wait out its read limit across
// many polls instead of blocking in one, so poll is called directly and each call is timed: the
// total reaches 300 ms while the longest call stays under 20 ms.
TEST_F(Socket, AStallingPeerNeverHoldsAFrame) {
    peer.write({0, 0, 0, 9, 1, 2});
    auto longest = std::chrono::steady_clock::duration::zero();
    const auto start = std::chrono::steady_clock::now();
    while (socket->getIsConnect() && std::chrono::steady_clock::now() - start < 2s) {
        const auto t = std::chrono::steady_clock::now();
        socket->poll();
        longest = std::max(longest, std::chrono::steady_clock::now() - t);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(delegate.losses, 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms) << "the read time limit, not sooner";
    EXPECT_LT(longest, 20ms);
}

// The delegate reconnects from within disConnect, so the socket must not touch the new
// connection's state once the callback returns. Sending a packet through to the peer shows the new
// connection is really in use.
TEST_F(Socket, AReconnectInsideTheLossNoticeHolds) {
    delegate.onLoss = [&](CCSocket* s) { EXPECT_TRUE(s->connect("127.0.0.1", peer.port())); };
    peer.closeClient();
    ASSERT_TRUE(linktest::pumpUntil([&] { return delegate.losses == 1; }));
    EXPECT_TRUE(socket->getIsConnect());
    ASSERT_TRUE(peer.accept());
    socket->send({0, 0, 0, 1, 0x42});
    linktest::pumpFrames(3);
    EXPECT_EQ(peer.read(), (Bytes{0, 0, 0, 1, 0x42}));
}

// Each poll sends at most one of these small packets. The first read sees only 0xA1, although
// three were queued.
TEST_F(Socket, OnePacketLeavesPerFrameOldestFirst) {
    socket->send({0, 0, 0, 1, 0xA1});
    socket->send({0, 0, 0, 1, 0xA2});
    socket->send({0, 0, 0, 1, 0xA3});
    socket->poll();
    EXPECT_EQ(peer.read(50ms), (Bytes{0, 0, 0, 1, 0xA1}));
    socket->poll();
    socket->poll();
    EXPECT_EQ(peer.read(50ms), (Bytes{0, 0, 0, 1, 0xA2, 0, 0, 0, 1, 0xA3}));
    EXPECT_EQ(socket->queuedPackets(), 0u);
}

// When data is waiting, poll delivers it and leaves the send queue for the next call. The sleep
// gives the peer's bytes time to arrive before that first poll.
TEST_F(Socket, AFrameThatCanReadOnlyReads) {
    socket->send({0, 0, 0, 1, 0xA1});
    peer.write({0, 0, 0, 0});
    std::this_thread::sleep_for(20ms);
    socket->poll();
    EXPECT_EQ(delegate.packets.size(), 1u);
    EXPECT_EQ(socket->queuedPackets(), 1u);
    socket->poll();
    EXPECT_EQ(socket->queuedPackets(), 0u);
}

TEST_F(Socket, AfterALossTheNextConnectionStartsClean) {
    // Fill the peer's window so a large packet is left half-sent, queue more behind it.
    Bytes big(4 + (8u << 20), 0x5A);
    // The length word is 0x00800000, or 8388608, which matches the 8 MiB body.
    big[0] = 0x00;
    big[1] = 0x80;
    big[2] = big[3] = 0;
    socket->send(big);
    socket->send({0, 0, 0, 1, 0xEE});
    socket->poll();
    // A half-sent packet still counts as queued, so both are here after one poll. Closing must
    // drop the unsent remainder too, or the next connection would begin in the middle of a packet.
    EXPECT_EQ(socket->queuedPackets(), 2u);
    socket->close();
    EXPECT_EQ(socket->queuedPackets(), 0u);

    ASSERT_TRUE(socket->connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(peer.accept());
    socket->send({0, 0, 0, 1, 0x01});
    linktest::pumpFrames(3);
    EXPECT_EQ(peer.read(), (Bytes{0, 0, 0, 1, 0x01}));
}

TEST_F(Socket, AHalfSentPacketIsFinishedBeforeTheNext) {
    Bytes big(4 + (8u << 20), 0x5A);
    big[0] = 0x00;
    big[1] = 0x80;
    big[2] = big[3] = 0;
    socket->send(big);
    socket->send({0, 0, 0, 1, 0xEE});
    Bytes got;
    // The peer has to be drained while the socket polls, since 8 MiB will not fit in the
    // connection's buffers and sending would stall. The received bytes are compared only after the
    // join.
    std::thread reader([&] {
        while (got.size() < big.size() + 5) {
            auto more = peer.read(20ms);
            if (more.empty() && !socket->getIsConnect()) break;
            got.insert(got.end(), more.begin(), more.end());
        }
    });
    for (int i = 0; i < 5000 && socket->queuedPackets() > 0; ++i) {
        socket->poll();
        std::this_thread::sleep_for(1ms);
    }
    reader.join();
    ASSERT_EQ(got.size(), big.size() + 5);
    // The large packet must come out unbroken, with the small one in the last five bytes.
    EXPECT_TRUE(std::equal(big.begin(), big.end(), got.begin()));
    EXPECT_EQ(Bytes(got.end() - 5, got.end()), (Bytes{0, 0, 0, 1, 0xEE}));
}

TEST_F(Socket, WritingToAVanishedPeerIsALossNotASignal) {
    auto previous = std::signal(SIGPIPE, SIG_DFL);  // a SIGPIPE would end this test process
    peer.reset();
    // The reset may not show on the first poll, so sending is repeated until the socket notices,
    // for at most 50 rounds.
    for (int i = 0; i < 50 && socket->getIsConnect(); ++i) {
        socket->send({0, 0, 0, 1, 0x01});
        socket->poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(socket->getIsConnect());
    EXPECT_EQ(delegate.losses, 1);
    std::signal(SIGPIPE, previous);
}

TEST(SocketConnect, UnusableAddressesFailAtOnce) {
    engine::Ref<CCSocket> s(CCSocket::create());
    s->setTimeLimits(500ms, 500ms);
    EXPECT_FALSE(s->connect("", 4000));
    EXPECT_FALSE(s->connect("127.0.0.1", 0));
    // The .invalid domain is reserved and never resolves, so this exercises a failed name lookup.
    EXPECT_FALSE(s->connect("no-such-host.invalid", 4000));
    // A port that nothing listens on refuses the connection.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind picks a free one and getsockname reads it back. The probe never
    // listens, and closing it leaves a port that should refuse.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(probe);
    EXPECT_FALSE(s->connect("127.0.0.1", ntohs(a.sin_port)));
    EXPECT_FALSE(s->getIsConnect());
}
