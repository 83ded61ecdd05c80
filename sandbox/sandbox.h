// A stand-in for the operator: logon server, game server and web service as one set of rules, with no socket or
// thread. What it does comes from its features (docs/sandbox.md). One thread at a time may use it.
#pragma once

#include <memory>
#include <typeindex>

#include "base/clock.h"
#include "base/random.h"
#include "sandbox/rules/account_store.h"
#include "sandbox/rules/documents.h"
#include "sandbox/rules/router.h"
#include "sandbox/rules/session.h"
#include "sandbox/rules/wiretap.h"

namespace sandbox {

class Feature;

class Sandbox {
public:
    // Throws when the data file or a document cannot be read. The clock has to outlive the sandbox.
    Sandbox(const Options& options, const Clock& clock);
    // Logs everybody off and saves.
    ~Sandbox();

    // For whatever carries the lines.

    // Null while the sandbox is unreachable.
    std::shared_ptr<Session> Connect(Server server);
    void Disconnect(Session& session);
    // False when the bytes are no command.
    bool OnCommand(Session& session, ByteView bytes);
    HttpReply OnHttp(const HttpRequest& request);
    // Lets the features catch up with the clock. Call it often; it works in steps of its own.
    void Tick();

    // For the features, and for tests.

    const Options& Setup() const { return m_Options; }
    const Clock& Time() const { return m_Clock; }
    Random& Dice() { return m_Random; }
    Documents& Docs() { return m_Documents; }
    AccountStore& Accounts() { return m_Accounts; }
    Router& Routes() { return m_Router; }

    // Features are made on first use, so one may ask for another in its constructor.
    template <class FeatureType>
    FeatureType& Get() {
        return static_cast<FeatureType&>(Get(typeid(FeatureType)));
    }
    // Calls a method of Feature on each, in the order in which they were made.
    void Notify(void (Feature::*event)(Account&), Account& account);
    const std::vector<std::unique_ptr<Feature>>& Features() const { return m_Features; }

    // A new account with all that a newcomer gets, but no way to log on yet.
    Account& CreateAccount();
    Account& CreateBot(std::string_view nickName);
    // Makes the session the account's line. A line that it had before is told so, and logged off.
    void Attach(Session& session, Account& account);

    void Send(Session& session, const NetCmdBase& command);
    // Does nothing for an account that is not online, so bots need no special case.
    void Send(const Account& account, const NetCmdBase& command);
    void SendToAll(const NetCmdBase& command);

    // A list in as many parts as it takes, an empty one too. `part` carries any other fields, such as the page.
    template <class Part>
    void SendList(const Account& account, const decltype(Part::Array)& elements, Part part = {});

    // For tests.

    Wiretap& Tap() { return m_Tap; }
    // The player who logged on last, not counting scripted peers. Throws when nobody has.
    Account& Player();
    void SetPlayer(Account* account) { m_Player = account; }
    Account* TryPlayer() { return m_Player; }
    // Breaks the line, or all lines; what was under way is lost.
    void CutLine(const Account& account);
    void CutLines();

    // A command that the sandbox or a test has made, which can always be encoded: one that cannot throws.
    static Bytes Encode(const NetCmdBase& command);

private:
    Feature& Get(std::type_index type);
    Account& Furnish(Account& account);
    void Detach(Session& session);
    HttpReply Answer(const HttpRequest& request);
    static std::size_t SizeOf(const NetCmdBase& command);

    Options m_Options;
    const Clock& m_Clock;
    Random m_Random;
    Documents m_Documents;
    AccountStore m_Accounts;
    Router m_Router;
    Wiretap m_Tap;
    std::vector<std::shared_ptr<Session>> m_Sessions;
    Account* m_Player = nullptr;
    bool m_Holding = false;  // While a command or request that came under Wiretap::holdAnswers is handled.
    i64 m_SteppedUntil;
    i64 m_SavedAt;
    std::vector<std::unique_ptr<Feature>> m_Features;
    std::map<std::type_index, Feature*> m_FeaturesByType;
};

template <class Part>
void Sandbox::SendList(const Account& account, const decltype(Part::Array)& elements, Part part) {
    part.Array.clear();
    const std::size_t emptySize = SizeOf(part);
    part.Array.resize(1);
    const std::size_t room = ToUnderlying(NetCmdLimit::CMD_MAX_SIZE) - emptySize;
    const std::size_t perPart = std::max<std::size_t>(1, room / (SizeOf(part) - emptySize));

    std::size_t begin = 0;
    do {
        const std::size_t end = std::min(elements.size(), begin + perPart);
        part.SetPart({elements.begin() + begin, elements.begin() + end}, begin == 0, end == elements.size());
        Send(account, part);
        begin = end;
    } while (begin < elements.size());
}

}  // namespace sandbox
