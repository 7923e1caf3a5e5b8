#pragma once
// A bare TCP peer on a loopback port, for tests of the socket's framing: it accepts one
// connection and lets the test write exactly the bytes (and the pauses) it wants.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace linktest {

class RawPeer {
public:
    RawPeer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 4);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~RawPeer() {
        closeClient();
        ::close(listen_);
    }
    std::uint16_t port() const { return port_; }

    /// Accepts the next connection (the kernel has already completed it).
    bool accept(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        closeClient();
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(wait.count())) != 1) return false;
        client_ = ::accept(listen_, nullptr, nullptr);
        return client_ >= 0;
    }
    void write(const std::vector<std::uint8_t>& bytes) {
        [[maybe_unused]] auto n = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    /// Reads what has arrived within `wait`.
    std::vector<std::uint8_t> read(std::chrono::milliseconds wait = std::chrono::milliseconds(200)) {
        std::vector<std::uint8_t> out;
        auto end = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 10) == 1) {
                std::uint8_t buf[4096];
                auto n = ::recv(client_, buf, sizeof buf, 0);
                if (n <= 0) break;
                out.insert(out.end(), buf, buf + n);
            }
        }
        return out;
    }
    /// Closes the connection abruptly (a reset, not an orderly end).
    void reset() {
        linger l{1, 0};
        setsockopt(client_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        closeClient();
    }
    void closeClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

private:
    int listen_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace linktest
