// The real backends, against a server on the loopback.

#include "engine/net/http.h"

#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/files.h"
#include "engine/net/local_http.h"
#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "tests/support/stepped_engine.h"

using namespace std::literals;

namespace {

// Runs a small server on a thread of its own while the test's thread steps the engine.
class RealNetwork : public testing::Test, protected SteppedEngine {
protected:
    RealNetwork() {
        m_Server.Get("/digits", [](const auto&, auto& reply) { reply.set_content("0123456789", "text/plain"); });
        // A web reply that points at a local file; the test of failures expects an error from it.
        m_Server.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        // Sends back the decoded form field, so a text comes home unchanged only if it was encoded
        // properly.
        m_Server.Post("/echo", [](const auto& asked, auto& reply) { reply.body = asked.get_param_value("text"); });
        // Binding comes before the thread starts, so the port is known by the time a test builds a
        // URL.
        m_Port = static_cast<u16>(m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Waits for the loop to run, so that stop() in the destructor has a loop to end.
        while (!m_Server.is_running())
            std::this_thread::yield();
        m_Server.set_keep_alive_max_count(1);
    }
    ~RealNetwork() override {
        // Must come before join(), since the thread returns only once the server has stopped.
        m_Server.stop();
        m_Thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    // The backends work in real time and the engine in steps, so each turn sleeps a millisecond
    // and then runs frames, for at least 20 seconds before giving up. A failed ASSERT leaves this
    // helper, not the test that called it.
    void RunUntilDone(const Pending& pending) {
        for (int i = 0; i < 20'000 && !pending.IsDone(); ++i) {
            std::this_thread::sleep_for(1ms);
            RunFrames();
        }
        ASSERT_TRUE(pending.IsDone());
    }

    // The text is taken by value because the coroutine outlives the call that starts it.
    Routine Echo(std::string text) {
        auto request = Http::PostForm(Url("/echo"), {{"other", "1"}, {"text", text}});
        m_Echoes.push_back((co_await request).Body);
    }

    httplib::Server m_Server;
    u16 m_Port = 0;
    std::thread m_Thread;
    std::vector<std::string> m_Echoes;
};

}  // namespace

TEST_F(RealNetwork, AReplyReachesItsRoutineUnlessTheWindowHasGone) {
    const Ref<Node> closed = Node::Create("closed");
    closed->Add<Component>().StartRoutine(Echo("too late"));
    closed->Destroy();
    // The text holds characters with a meaning in a form: unescaped, "&" would start a new field
    // and "+" would read as a space.
    RunUntilDone(Routines::Start(Forever(), Echo("a&b=c +鱼")));
    EXPECT_THAT(m_Echoes, testing::ElementsAre("a&b=c +鱼"));
}

TEST_F(RealNetwork, FailuresEndTheRequestWithAnError) {
    // Swaps the scheme and keeps the rest, so a secure connection is tried on a plain port.
    const std::string https = "https" + Url("/digits").substr(4);
    for (const std::string& url : {Url("/nothing"), Url("/escape"), https, "ftp://x/"s, "file:///nothing"s, ""s}) {
        HttpRequest request = Http::Send({.Url = url, .TimeoutMs = 1000});
        // Even a malformed URL does not fail inside Send(); the error arrives later, as for the
        // others.
        EXPECT_FALSE(request.IsDone());
        RunUntilDone(request);
        EXPECT_FALSE(request.Response().Ok()) << url;
    }
}

TEST_F(RealNetwork, HeadAndRangesWorkAlikeOnServersAndFiles) {
    WriteFileAtomic(Folder() / "my digits", "0123456789");
    for (const std::string& url : {Url("/digits"), "file://" + (Folder() / "my digits").string()}) {
        const HttpResponse head = Http::Perform({.Url = url, .Method = "HEAD"});
        EXPECT_EQ(head.ContentLength, 10);
        EXPECT_EQ(head.Body, "");

        std::string rest;
        // Takes data only under a partial-content status, since a server that ignored the range
        // would send all ten digits.
        const auto take = [&](int status, std::string_view piece) {
            rest += piece;
            return status == HttpStatus::PartialContent;
        };
        // Starting at offset 7, "0123456789" leaves "789".
        EXPECT_EQ(Http::Perform({.Url = url, .RangeStart = 7, .Http10 = true, .OnData = take}).Error, "");
        EXPECT_EQ(rest, "789");
    }
}

TEST_F(RealNetwork, ResolvesAndMeasuresTheLoopback) {
    EXPECT_THAT(Network::Resolve("localhost"), testing::Contains("127.0.0.1"));
    EXPECT_THAT(Network::Resolve(""), testing::IsEmpty());
    RoundTripProbe probe("127.0.0.1", m_Port);
    RoundTripProbe nowhere("");
    RunUntilDone(probe);
    EXPECT_TRUE(probe.GetResult());
    EXPECT_FALSE(nowhere.GetResult());
}

TEST(LocalHttp, AHeldLineCarriesNothingUntilItLetsGoAndThenAllInOrder) {
    SteppedEngine engine;
    std::vector<std::string> asked;
    LocalHttp server([&](const HttpQuery& query) {
        asked.push_back(query.Url);
        return HttpResponse{.Status = HttpStatus::Ok, .Body = "fine"};
    });
    // The backend is a pointer to a local, so it is reset before the test returns. The checks
    // between are EXPECTs, which do not return early and skip that.
    Http::SetBackend(&server);
    server.Hold(true);
    const HttpRequest first = Http::Get("http://example/1");
    const HttpRequest second = Http::Get("http://example/2");
    // Longer than the time-out of about 20 seconds that the next test measures, so the held line
    // must have suspended it.
    engine.RunFor(30);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(first.IsDone() || second.IsDone()) << "no time-out runs on a held line";
    server.Hold(false);
    engine.RunFor(0.1f);
    EXPECT_THAT(asked, testing::ElementsAre("http://example/1", "http://example/2"));
    EXPECT_TRUE(first.IsDone() && first.Response().Ok() && second.IsDone() && second.Response().Ok());
    Http::SetBackend(nullptr);
}

TEST(LocalHttp, ASilentServerTimesOutByTheClock) {
    SteppedEngine engine;
    // An empty optional means that no reply comes.
    LocalHttp silent([](const HttpQuery&) { return std::nullopt; });
    Http::SetBackend(&silent);
    const HttpRequest request = Http::Get("http://example/");
    // The two runs bracket the time-out: still waiting at 19.9 seconds, over by 20.1, on the
    // engine's clock and not in real time.
    engine.RunFor(19.9f);
    EXPECT_FALSE(request.IsDone());
    engine.RunFor(0.2f);
    EXPECT_TRUE(request.IsDone() && !request.Response().Ok());
    Http::SetBackend(nullptr);
}
