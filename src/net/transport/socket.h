// Non-blocking sockets, and waits on them that another thread can cut short. Setting a socket up throws
// std::system_error; sending and receiving never throw.
#pragma once

#include <stop_token>
#include <string>

#include <sys/socket.h>

#include "net/transport/channel.h"

// Sockets live in real time, whatever clock the game runs on.
u32 RealTickMs();
// False when a stop was requested before the time was up.
bool PauseUnlessStopped(u32 milliseconds, const std::stop_token& stop);

class SocketAddress {
public:
    // `ip` is a numeric IPv4 or IPv6 address.
    static std::optional<SocketAddress> Parse(const std::string& ip, int port);
    // For an address that has to be right: throws std::runtime_error when it is not.
    static SocketAddress ParseOrThrow(const std::string& ip, int port);

    u16 Port() const;
    bool operator==(const SocketAddress& other) const;

private:
    friend class Socket;

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&m_Storage); }
    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&m_Storage); }

    sockaddr_storage m_Storage{};
    socklen_t m_Size = sizeof(sockaddr_storage);
};

class Socket final : public Link {
public:
    Socket() = default;
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() override { CloseSocket(); }

    // A client's socket, of the family of the address that it will dial.
    static Socket CreateSocket(bool bTCP, const SocketAddress& peer);
    // A server's socket: a TCP listener or a bound UDP socket. Port 0 takes any free port.
    static Socket Listen(bool bTCP, const SocketAddress& local);

    // False after the time-out or a stop; throws when the peer refuses.
    bool Connect(const SocketAddress& peer, u32 timeout, const std::stop_token& stop);
    std::optional<Socket> Accept();
    void CloseSocket();

    bool WaitUntilReadable(u32 timeout, const std::stop_token& stop) const;
    Transfer Receive(std::span<u8> buffer) override;
    Transfer Send(ByteView bytes) override;
    Transfer ReceiveFrom(std::span<u8> buffer, SocketAddress& sender);
    Transfer SendTo(ByteView bytes, const SocketAddress& receiver);

    SocketAddress LocalAddress() const;

private:
    explicit Socket(int descriptor) : m_Descriptor(descriptor) {}

    static Socket Open(bool bTCP, const SocketAddress& address);
    template <class Value>
    void SetOption(int level, int name, Value value);
    bool WaitFor(short events, u32 timeout, const std::stop_token& stop) const;
    // Completes a connect once the socket has become writable.
    void ConnectCallback() const;

    int m_Descriptor = -1;
};
