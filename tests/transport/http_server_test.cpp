/*
 * Speaks plain HTTP to a running sandbox server over a real socket: files, a byte range, an
 * unknown path and a posted form. It then checks that further servers on the same ports are
 * refused.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "sandbox/testing/peer.h"
#include "tests/transport/real_sockets.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Collects the reply until the server closes the connection, which shows as a receive of size 0,
// or until 30 seconds pass without data.
std::string Exchange(u16 port, const std::string& request) {
    const SocketAddress address = SocketAddress::ParseOrThrow("127.0.0.1", port);
    Socket socket = Socket::CreateSocket(true, address);
    socket.Connect(address, 30'000, {});
    socket.Send(AsBytes(request));
    std::string reply;
    std::array<u8, 4096> buffer;
    while (socket.WaitUntilReadable(30'000, {})) {
        const std::size_t size = socket.Receive(buffer).size;
        if (size == 0)
            break;
        reply += AsText(ByteView(buffer).first(size));
    }
    return reply;
}

TEST(SandboxServer, AnswersGetsRangesAndFormsAndRefusesToShareItsPorts) {
    sandbox::Options options;
    const auto server = StartOnFreePorts(options);
    // Read after the start, which settles the ports in options.
    const u16 port = options.HttpPort();

    EXPECT_THAT(Exchange(port, "GET /documents/server_list.xml HTTP/1.1\r\n\r\n"),
                HasSubstr("port=\"" + std::to_string(options.LogonPort()) + "\""));
    // Both ends of a range count, so 2-4 is three bytes: the "xml" of "<?xml".
    EXPECT_THAT(Exchange(port, "GET /documents/version.xml HTTP/1.1\r\nRange: bytes=2-4\r\n\r\n"),
                AllOf(StartsWith("HTTP/1.1 206"), EndsWith("\r\nxml")));
    EXPECT_THAT(Exchange(port, "GET /nothing HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404"));

    std::string form;
    const auto logon = sandbox::Peer::WebRequest(options, "V1_W_002", Json::Object({{"type", "99"}}), "@");
    // Values are encoded so that an & or = inside one cannot split the form. Content-Length counts
    // the encoded text.
    for (const auto& [name, value] : logon.fields)
        form += name + "=" + UrlEncode(value) + "&";
    EXPECT_THAT(Exchange(port, "POST " + logon.path + " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded" +
                                   "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form),
                HasSubstr(R"("code":"0000")"));

    // The refusal says why, as whoever started it reads it.
    try {
        // The first server still lives here and holds the port.
        sandbox::HttpServer second(port, {});
        ADD_FAILURE() << "a second server shares the port";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("cannot listen on port " + std::to_string(port) + ": Address already in use"));
    }
    EXPECT_THROW(sandbox::SandboxServer{options}, std::runtime_error);
}

}  // namespace
