#pragma once

#include <functional>
#include <vector>

#include "base/ref.h"
#include "engine/net/http.h"

// A backend that gets its answers from a function, with no sockets. It reads files in play, and stands for the whole
// network in tests. It sees to HEAD, ranges, OnData and error statuses; the function just gives a status and a body.
class LocalHttp final : public HttpBackend {
public:
    // No answer means that the server is silent: the request fails once its time-out has passed.
    using Server = std::function<std::optional<HttpResponse>(const HttpQuery&)>;

    explicit LocalHttp(Server server) : m_Server(std::move(server)) {}

    std::unique_ptr<HttpTransfer> Begin(HttpQuery query) override;
    void Poll() override;
    HttpResponse Perform(const HttpQuery& query) override;

    // While held, no transfer goes either way, as over a line that is late, and no time-out runs: each goes on, in
    // order, once it lets go. Perform is not held.
    void Hold(bool held) { m_Held = held; }

private:
    struct Transfer : HttpTransfer, Referable {
        HttpQuery Query;
        std::optional<i64> GiveUpAtMs;
    };

    std::optional<HttpResponse> Ask(const HttpQuery& query) const;
    void Advance(Transfer& transfer) const;

    Server m_Server;
    std::vector<Ref<Transfer>> m_Transfers;
    bool m_Held = false;
};
