// The download service with the real HTTP client, against servers on the loopback.
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/files.h"
#include "config/update/http_download.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

using enum DownloadResult;
using testing::ElementsAre;

namespace {

// Serves on a free port for as long as it lives.
class Serving {
public:
    // Members are initialised in the order of their declaration, so the port is bound before the
    // thread starts to listen. The loop then waits until the server runs, so that neither a
    // request nor the destructor comes too early.
    explicit Serving(httplib::Server& server)
        : Port(std::to_string(server.bind_to_any_port("127.0.0.1"))),
          m_Server(server),
          m_Thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // The thread takes no notice of jthread's own stop request. It ends only when the server is
    // stopped, and without this call the join that follows would wait for ever.
    ~Serving() { m_Server.stop(); }

    const std::string Port;

private:
    httplib::Server& m_Server;
    std::jthread m_Thread;
};

class Download : public testing::Test, protected SteppedEngine {
protected:
    // Returns the reports that have come in after three frames, in their order, so a missing or
    // doubled one fails the comparison.
    std::vector<DownloadResult> Fetch(DownloadInfo request) {
        std::vector<DownloadResult> results;
        HttpDownload::GetInstacne().DownLoad(
            request, {Forever(), [&](const DownloadInfo&, DownloadResult result) { results.push_back(result); }});
        RunFrames(3);
        return results;
    }
};

}  // namespace

TEST_F(Download, ResumesWhatIsThereAndReportsEveryFile) {
    httplib::Server server;
    std::vector<std::string> ranges;
    server.set_keep_alive_max_count(1);
    server.Get("/digits", [&](const httplib::Request& asked, httplib::Response& reply) {
        // httplib answers HEAD through the same handler. Only GET is noted, so ranges shows which
        // bodies were really asked for, and from which byte.
        if (asked.method == "GET")
            ranges.push_back(asked.get_header_value("Range"));
        reply.set_content("0123456789", "text/plain");
    });
    server.Get("/norange", [](const httplib::Request& asked, httplib::Response& reply) {
        // With the ranges cleared, httplib sends the whole body in answer to a request for a part.
        // The download must then start the file anew: appending to the stored abc would give
        // abcabcdefghij.
        const_cast<httplib::Request&>(asked).ranges.clear();
        reply.set_content("abcdefghij", "text/plain");
    });
    server.Get("/short", [](const httplib::Request& asked, httplib::Response& reply) {
        // HEAD promises ten bytes and GET brings five, so the file counts as failed.
        reply.set_content(asked.method == "HEAD" ? "0123456789" : "01234", "text/plain");
    });

    DownloadInfo request;
    {
        // Lives only in this block, so the server's thread has ended before ranges is read below.
        const Serving serving(server);
        for (const auto& [name, stored] : {std::pair("digits", "0123"),
                                           {"missing", ""},
                                           {"norange", "abc"},
                                           {"short", ""},
                                           {"digits", "0123456789"}}) {
            request.tDownlaodURL.push_back("http://127.0.0.1:" + serving.Port + "/" + name);
            request.tSavaeFullFilePath.push_back(Folder() / std::to_string(request.tDownlaodURL.size()));
            WriteFileAtomic(request.tSavaeFullFilePath.back(), stored);
        }
        // The first file holds four of its ten bytes and asks for bytes=4-. The fifth is already
        // complete and causes no GET, which is why ranges has a single entry. As the last file it
        // is reported as AllDownloadFinished, not as Success.
        EXPECT_THAT(Fetch(request), ElementsAre(Success, NotFindFile, Success, Fail, AllDownloadFinished));
    }
    EXPECT_THAT(ranges, ElementsAre("bytes=4-"));
    EXPECT_EQ(ReadTextFile(request.tSavaeFullFilePath[0]), "0123456789");
    EXPECT_EQ(ReadTextFile(request.tSavaeFullFilePath[2]), "abcdefghij");
}

TEST_F(Download, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const u8*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed. The issuer is a
    // copy, so the name must be filled in first. Host name and dates are right, leaving the
    // missing trust as the only reason to refuse.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers all the fields, so it has to come last.
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const auto&, auto& reply) { reply.set_content("<R/>", "text/xml"); });
    const Serving serving(server);
    const ExpectedErrors errors{"certificate"};
    EXPECT_THAT(Fetch({.nIsSavaeFile = false, .nNowDownloadURL = "https://127.0.0.1:" + serving.Port + "/"}),
                ElementsAre(Fail));
}
