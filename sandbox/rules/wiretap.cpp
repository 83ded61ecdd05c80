/*
 * Answers a test's questions about recorded traffic by scanning the logs afresh on each call.
 */
#include "sandbox/rules/wiretap.h"

#include <algorithm>
#include <stdexcept>

#include "net/protocol/codec/record_layout.h"

namespace sandbox {

std::vector<NetCmdType> CommandLog::Types() const {
    std::vector<NetCmdType> types;
    types.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries)
        types.push_back(entry.command->GetCmdType());
    return types;
}

std::size_t CommandLog::Count(NetCmdType type) const {
    return static_cast<std::size_t>(std::ranges::count(Types(), type));
}

void CommandLog::ThrowNone(const std::type_info& record) {
    throw std::runtime_error("no " + RecordName(record) + " has passed");
}

std::vector<Json> Wiretap::WebRequests(std::string_view code) const {
    std::vector<Json> parameters;
    for (const HttpRequest& request : httpRequests) {
        // Parameters that do not parse become a null Json, so the result still has one element per
        // matching request, in order of arrival.
        if (request.Field("interno") == code)
            parameters.push_back(Json::Parse(request.Field("bizparams")).value_or(Json()));
    }
    return parameters;
}

// Empties the records alone: muted commands, overrides and switches such as `dark` stay in force.
void Wiretap::ClearRecords() {
    received.Clear();
    sent.Clear();
    unanswered.Clear();
    held.Clear();
    httpRequests.clear();
}

}  // namespace sandbox
