/*
 * Wraps the system's socket calls so that none of them blocks for long and every longer wait can
 * be stopped. Open makes each new socket non-blocking, and waits run through WaitInSlices, which
 * looks at the stop token between short polls. Failures during setup pass through Checked or
 * ConnectCallback and are thrown, while those of sending and receiving become a Transfer status. A
 * Socket owns its descriptor, and -1 means that it has none.
 */
#include "net/transport/socket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "net/transport/client_setting.h"

namespace {

// How soon a wait notices a stop, in milliseconds.
constexpr u32 WaitSlice = 10;
constexpr int LingerSeconds = 1;

// Passes a good result through, so a call that yields a descriptor can be wrapped directly.
int Checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

Link::Transfer ToTransfer(ssize_t result) {
    if (result >= 0) {
        return {Link::Status::Done, static_cast<std::size_t>(result)};
    }
    // An interrupted call counts as one to try later, so a signal does not cost the connection.
    // errno must be read before another call can change it.
    const bool tryLater = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    return {tryLater ? Link::Status::WouldBlock : Link::Status::Failed};
}

// Calls `waitSlice(milliseconds)` until it answers true, the time is up or a stop is requested.
template <class Wait>
bool WaitInSlices(u32 timeout, const std::stop_token& stop, Wait waitSlice) {
    const u32 start = RealTickMs();
    // Unsigned subtraction stays right when the tick wraps: from 0xFFFFFFF0 to 0x10 gives 32. A
    // timeout of 0 returns false without a single call of waitSlice.
    for (u32 waited = 0; waited < timeout && !stop.stop_requested(); waited = RealTickMs() - start) {
        // The last slice is shortened to fit: a timeout of 25 is waited out as 10, 10 and 5.
        if (waitSlice(std::min(WaitSlice, timeout - waited))) {
            return true;
        }
    }
    return false;
}

}  // namespace

u32 RealTickMs() {
    using namespace std::chrono;
    // The cast wraps after about 49.7 days, so only differences between ticks mean anything.
    return static_cast<u32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool PauseUnlessStopped(u32 milliseconds, const std::stop_token& stop) {
    WaitInSlices(milliseconds, stop, [](u32 slice) {
        std::this_thread::sleep_for(std::chrono::milliseconds(slice));
        // Answering false keeps the wait going until the time is up or a stop comes.
        return false;
    });
    return !stop.stop_requested();
}

std::optional<SocketAddress> SocketAddress::Parse(const std::string& ip, int port) {
    if (port < 0 || port > std::numeric_limits<u16>::max()) {
        return std::nullopt;
    }
    const auto from = [](const auto& raw) {
        SocketAddress address;
        address.m_Size = sizeof(raw);
        // The rest of the storage stays zero, and m_Size is that of the concrete structure, as
        // bind and connect expect.
        std::memcpy(&address.m_Storage, &raw, sizeof(raw));
        return address;
    };
    const u16 wirePort = htons(static_cast<u16>(port));
    // Members not named here are zeroed, which operator== relies on when it compares raw bytes.
    if (sockaddr_in v4{AF_INET, wirePort}; inet_pton(AF_INET, ip.c_str(), &v4.sin_addr) == 1) {
        return from(v4);
    }
    if (sockaddr_in6 v6{AF_INET6, wirePort}; inet_pton(AF_INET6, ip.c_str(), &v6.sin6_addr) == 1) {
        return from(v6);
    }
    return std::nullopt;
}

SocketAddress SocketAddress::ParseOrThrow(const std::string& ip, int port) {
    const auto address = Parse(ip, port);
    if (!address) {
        throw std::runtime_error("no valid address: " + ip);
    }
    return *address;
}

u16 SocketAddress::Port() const {
    // The port lies at the same offset in both families, so reading the storage as IPv4 serves
    // IPv6 too.
    static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
    sockaddr_in head;
    std::memcpy(&head, &m_Storage, sizeof(head));
    return ntohs(head.sin_port);
}

bool SocketAddress::operator==(const SocketAddress& other) const {
    return m_Size == other.m_Size && std::memcmp(&m_Storage, &other.m_Storage, m_Size) == 0;
}

// Leaves the source at -1, so that its destructor does not close the descriptor that has moved
// here.
Socket::Socket(Socket&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    // The descriptor held until now goes to the other socket, which closes it when destroyed.
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

template <class Value>
void Socket::SetOption(int level, int name, Value value) {
    // The kernel is told the size of Value, so the argument must have exactly the type of the
    // option, such as int or linger.
    Checked(setsockopt(m_Descriptor, level, name, &value, sizeof(value)), "setsockopt");
}

Socket Socket::Open(bool bTCP, const SocketAddress& address) {
    const int type = (bTCP ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC;
    // Owned from here on, so the descriptor is closed if setting an option throws.
    Socket opened(Checked(socket(address.m_Storage.ss_family, type, 0), "socket"));
    if (bTCP) {
        // Small commands go out at once instead of being gathered while earlier data awaits
        // acknowledgement.
        opened.SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
    }
    return opened;
}

Socket Socket::CreateSocket(bool bTCP, const SocketAddress& peer) {
    Socket created = Open(bTCP, peer);
    if (bTCP) {
        // Closing may hold the calling thread for up to LingerSeconds while unsent data goes out.
        created.SetOption(SOL_SOCKET, SO_LINGER, linger{1, LingerSeconds});
    }
    created.SetOption(SOL_SOCKET, SO_RCVBUF, ClientSetting::SOCKET_RECV_BUFF_SIZE);
    created.SetOption(SOL_SOCKET, SO_SNDBUF, ClientSetting::SOCKET_SEND_BUFF_SIZE);
    return created;
}

Socket Socket::Listen(bool bTCP, const SocketAddress& local) {
    Socket listener = Open(bTCP, local);
    if (bTCP) {
        listener.SetOption(SOL_SOCKET, SO_REUSEADDR, 1);  // A restart need not wait for old connections to fade.
    }
    Checked(bind(listener.m_Descriptor, local.Raw(), local.m_Size), "bind");
    if (bTCP) {
        Checked(listen(listener.m_Descriptor, SOMAXCONN), "listen");
    }
    return listener;
}

bool Socket::Connect(const SocketAddress& peer, u32 timeout, const std::stop_token& stop) {
    const int result = connect(m_Descriptor, peer.Raw(), peer.m_Size);
    // A non-blocking TCP connect normally reports EINPROGRESS and finishes later.
    if (result < 0 && errno != EINPROGRESS) {
        Checked(result, "connect");
    }
    if (!WaitFor(POLLOUT, timeout, stop)) {
        return false;
    }
    // A refused connect also ends the wait, so only the socket's stored error tells success from
    // failure.
    ConnectCallback();
    return true;
}

void Socket::ConnectCallback() const {
    int error = 0;
    socklen_t size = sizeof(error);
    Checked(getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &size), "getsockopt");
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "connect");
    }
}

std::optional<Socket> Socket::Accept() {
    // The flags are given again because on Linux an accepted socket does not inherit them from the
    // listener.
    const int descriptor = accept4(m_Descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return descriptor < 0 ? std::nullopt : std::optional(Socket(descriptor));
}

void Socket::CloseSocket() {
    if (m_Descriptor >= 0) {
        // The member is cleared along with the close, so a second call cannot close a number that
        // the system has since given to something else.
        close(std::exchange(m_Descriptor, -1));
    }
}

bool Socket::WaitFor(short events, u32 timeout, const std::stop_token& stop) const {
    return WaitInSlices(timeout, stop, [&](u32 slice) {
        pollfd watched{m_Descriptor, events, 0};
        // poll also answers for errors and hang-ups that were not asked for, so true does not
        // promise data. The following call reveals which it was.
        return poll(&watched, 1, static_cast<int>(slice)) > 0;
    });
}

bool Socket::WaitUntilReadable(u32 timeout, const std::stop_token& stop) const {
    return WaitFor(POLLIN, timeout, stop);
}

Link::Transfer Socket::Receive(std::span<u8> buffer) {
    return ToTransfer(recv(m_Descriptor, buffer.data(), buffer.size(), 0));
}

Link::Transfer Socket::Send(ByteView bytes) {
    // Without MSG_NOSIGNAL, writing to a TCP connection that the peer has closed would raise
    // SIGPIPE, which by default ends the process. Over TCP the returned size may be less than what
    // was offered.
    return ToTransfer(send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Link::Transfer Socket::ReceiveFrom(std::span<u8> buffer, SocketAddress& sender) {
    // recvfrom reads m_Size as the room available and overwrites it with the length used. An
    // address left over from an IPv4 sender would offer only 16 bytes, too few for an IPv6 one.
    sender = {};
    return ToTransfer(recvfrom(m_Descriptor, buffer.data(), buffer.size(), 0, sender.Raw(), &sender.m_Size));
}

Link::Transfer Socket::SendTo(ByteView bytes, const SocketAddress& receiver) {
    return ToTransfer(sendto(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, receiver.Raw(), receiver.m_Size));
}

SocketAddress Socket::LocalAddress() const {
    SocketAddress local;
    // After Listen with port 0, this is how the port that the system chose is found.
    Checked(getsockname(m_Descriptor, local.Raw(), &local.m_Size), "getsockname");
    return local;
}
