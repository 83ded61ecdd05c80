// A test's view of, and hand in, what passes between the clients and the rules.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "net/protocol/net_cmd_base.h"
#include "sandbox/rules/http.h"

namespace sandbox {

// Commands in the order in which they passed.
class CommandLog {
public:
    struct Entry {
        u32 userId = 0;  // Whose line it was; 0 before the logon.
        std::shared_ptr<const NetCmdBase> command;
    };

    void Add(Entry entry) { m_Entries.push_back(std::move(entry)); }
    void Clear() { m_Entries.clear(); }

    const std::vector<Entry>& Entries() const { return m_Entries; }
    std::vector<NetCmdType> Types() const;
    std::size_t Count(NetCmdType type) const;

    template <class Record>
    std::vector<Record> All() const {
        std::vector<Record> records;
        for (const Entry& entry : m_Entries) {
            if (const auto* record = entry.command->TryAs<Record>())
                records.push_back(*record);
        }
        return records;
    }

    // Throws when there was none.
    template <class Record>
    Record Last() const {
        const auto records = All<Record>();
        if (records.empty())
            ThrowNone(typeid(Record));
        return records.back();
    }

private:
    [[noreturn]] static void ThrowNone(const std::type_info& record);

    std::vector<Entry> m_Entries;
};

// What befalls the next command that a logon server's line carries to the client, once.
enum class StreamFault {
    None,
    Garbled,       // 64 random bytes come in its place.
    Oversized,     // Its size field says 9000, more than a line takes.
    CutAndClosed,  // Its first half comes, and then the server hangs up.
    CutAndSilent,  // Its first half comes, and then the server sends nothing more, not even heartbeats.
};

struct Wiretap {
    CommandLog received;
    CommandLog sent;
    CommandLog unanswered;  // Received, but no feature takes them.
    std::vector<HttpRequest> httpRequests;

    // Commands of these numbers are lost on the way, in either direction. Those received are still recorded.
    std::set<NetCmdType> muted;
    // While this is set, what reaches the rules is recorded and handled as ever, but its answers stay here, as over a
    // line that is late: whatever the rules send while they handle a command goes to `held` in place of the line, and
    // HTTP gets no answer. What the rules send of their own accord, and the lines' heartbeats, still pass.
    bool holdAnswers = false;
    CommandLog held;
    // Given in place of the rules' own answer, by path or by interface code. HttpReply::NoAnswer() mutes one.
    std::map<std::string, HttpReply> httpOverrides;
    // While this is set every connect fails and HTTP gets no answer. Standing lines stay until they are cut.
    bool unreachable = false;
    // While this is set nothing gets through, as in a blackout: connects fail, HTTP gets no answer, and standing
    // lines carry nothing either way, so that their ends give up once the silence has lasted too long.
    bool dark = false;
    // Taken by the next logon line that carries a command; only lines that are byte streams in the test see it.
    StreamFault nextLogonReply = StreamFault::None;

    // The parameters of each request to the web service with this interface code.
    std::vector<Json> WebRequests(std::string_view code) const;
    void ClearRecords();
};

}  // namespace sandbox
