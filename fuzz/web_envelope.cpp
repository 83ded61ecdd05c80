// A reply of the operator's web service: its envelope, and the account that a logon reply carries in its data.
#include "engine/net/http.h"
#include "fuzz/fuzz_input.h"
#include "platform/web/web_account.h"
#include "platform/web/web_service.h"

namespace {

// Answers every request at once with the body under test.
struct InstantBackend final : HttpBackend {
    std::string body;

    std::unique_ptr<HttpTransfer> Begin(HttpQuery) override {
        auto transfer = std::make_unique<HttpTransfer>();
        transfer->Done = true;
        transfer->Response = {.Status = 200, .Body = body};
        return transfer;
    }
    void Poll() override {}
    HttpResponse Perform(const HttpQuery&) override { return {.Status = 200, .Body = body}; }
};

InstantBackend backend;

void FuzzOne(ByteView bytes) {
    backend.body = std::string(AsText(bytes));
    WebRequest request("http://web.invalid/dispatch", {});
    // Tips need the windows; the envelope is read the same way without them.
    request.AcceptAnyCode();
    if (const auto data = request.GetResult()) {
        WebAccount account;
        account.ApplyLogonReply(*data);
        WebAccount::GameAccountOf(*data);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    Http::SetBackend(&backend);
    return 0;
}

MORVANE_FUZZ_TARGET
