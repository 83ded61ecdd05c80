/*
 * Answers requests by calling the server function. Begin only queues a transfer and Poll advances
 * the queue, while Perform asks at once; both go through Ask, which shapes the plain answer. The
 * caller owns the transfer, and the queue's Ref reads null once it is dropped.
 */
#include "engine/net/local_http.h"

#include "base/clock.h"
#include "engine/os/jobs.h"

namespace {

const HttpResponse TimedOut{.Error = "Timeout was reached"};

// For a body of 10 bytes, a start of 4 gives 206 and the last 6 bytes; a start of 10 gives 416 and
// an empty body.
void CutToRange(HttpResponse& response, u64 start) {
    if (response.Status != HttpStatus::Ok || start == 0)
        return;
    response.Status = start < response.Body.size() ? HttpStatus::PartialContent : HttpStatus::RangeNotSatisfiable;
    response.Body.erase(0, start);
}

}  // namespace

std::unique_ptr<HttpTransfer> LocalHttp::Begin(HttpQuery query) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Query = std::move(query);
    m_Transfers.emplace_back(transfer.get());
    return transfer;
}

void LocalHttp::Poll() {
    if (m_Held)
        return;
    // The count is fixed first: a transfer begun from a callback may grow the vector, and waits
    // for the next Poll.
    for (size_t i = 0, count = m_Transfers.size(); i < count; ++i)
        if (Transfer* transfer = m_Transfers[i].Get())
            Advance(*transfer);
    std::erase_if(m_Transfers, [](const Ref<Transfer>& transfer) { return !transfer || transfer->Done; });
}

HttpResponse LocalHttp::Perform(const HttpQuery& query) {
    if (auto response = Ask(query))
        return std::move(*response);
    Jobs::Pause(query.TimeoutMs);
    return TimedOut;
}

void LocalHttp::Advance(Transfer& transfer) const {
    const i64 now = Clock::Current().TickMs();
    // A silent server is asked only once; after that only the deadline counts.
    if (transfer.GiveUpAtMs) {
        transfer.Done = now >= *transfer.GiveUpAtMs;
        transfer.Response = TimedOut;
    } else if (auto response = Ask(transfer.Query)) {
        transfer.Done = true;
        transfer.Response = std::move(*response);
    } else {
        transfer.GiveUpAtMs = now + transfer.Query.TimeoutMs;
    }
}

std::optional<HttpResponse> LocalHttp::Ask(const HttpQuery& query) const {
    std::optional<HttpResponse> response = m_Server(query);
    if (!response || !response->Ok())
        return response;
    CutToRange(*response, query.RangeStart);
    // Measured after the cut but before HEAD or OnData empties the body.
    response->ContentLength = static_cast<i64>(response->Body.size());
    response->Error = HttpStatus::ErrorOf(response->Status);
    if (query.Method == "HEAD")
        response->Body.clear();
    else if (query.OnData && response->Ok() && !query.OnData(response->Status, std::exchange(response->Body, {})))
        response->Error = "The transfer was stopped";
    return response;
}
