/*
 * Carries a client's bytes to the handler that the router has for their command, and the answers
 * back through the session's outbox, with the wiretap recording, holding or dropping them on the
 * way. HTTP requests take a similar path but return their reply directly. Session and account
 * point at each other while logged on, and Attach and Detach keep both ends in step. Tick drives
 * the features' steps and the periodic save from the clock.
 */
#include "sandbox/sandbox.h"

#include <stdexcept>
#include <utility>

#include "base/callback.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/net_cmd_helper.h"
#include "sandbox/feature.h"

namespace sandbox {
namespace {

constexpr i64 SaveEveryMs = 5000;
// After a longer pause (a debugger, a suspended machine, a test that skips a day) the rest is not made up for.
constexpr i64 MaxCatchUpMs = 10'000;

u32 UserIdOf(const Session& session) {
    return session.account ? session.account->Id() : 0;
}

}  // namespace

Sandbox::Sandbox(const Options& options, const Clock& clock)
    : m_Options(options),
      m_Clock(clock),
      m_Random(options.seed),
      m_Documents(options),
      m_Accounts(options.dataFile),
      m_SteppedUntil(clock.TickMs()),
      m_SavedAt(clock.TickMs()) {
    // A feature's constructor may already have made some of these through Get, which then just
    // finds them. OnStart waits for a second loop so that all features exist by then.
    for (const auto& [name, kind] : FeatureKind::All())
        Get(kind.type);
    for (const auto& feature : m_Features)
        feature->OnStart();
}

Sandbox::~Sandbox() {
    // Lines go first, while the features are still there to handle OnLogoff; the save then
    // includes what they changed in doing so.
    CutLines();
    m_Accounts.Save();
    while (!m_Features.empty())
        m_Features.pop_back();  // The newest first: it may use older ones.
}

Feature& Sandbox::Get(std::type_index type) {
    if (Feature* const* made = Find(m_FeaturesByType, type)) {
        if (!*made)
            throw std::logic_error(std::string("features need each other to be made: ") + type.name());
        return **made;
    }
    const auto* kind = FindIf(FeatureKind::All(), [&](const auto& entry) { return entry.second.type == type; });
    if (!kind)
        throw std::logic_error(std::string("SANDBOX_FEATURE is missing for ") + type.name());
    // The slot stays null while the constructor runs. If that constructor asks for this type
    // again, directly or through another feature, the check above throws instead of recursing
    // without end. The reference survives nested calls because inserting into a std::map moves no
    // elements.
    Feature*& slot = m_FeaturesByType[type];
    slot = m_Features.emplace_back(kind->second.make(*this)).get();
    return *slot;
}

void Sandbox::Notify(void (Feature::*event)(Account&), Account& account) {
    for (const auto& feature : m_Features)
        Guarded("a feature of the sandbox", [&] { std::invoke(event, *feature, account); });
}

void Sandbox::Tick() {
    const i64 now = m_Clock.TickMs();
    // After a pause of 60 s this jumps to 10 s before now, so only those last 10 s are stepped
    // through. A remainder shorter than StepMs is left for the next Tick.
    m_SteppedUntil = std::max(m_SteppedUntil, now - MaxCatchUpMs);
    for (; now - m_SteppedUntil >= Feature::StepMs; m_SteppedUntil += Feature::StepMs) {
        for (const auto& feature : m_Features)
            Guarded("a step of the sandbox", [&] { feature->Step(); });
    }
    if (now - m_SavedAt >= SaveEveryMs) {
        m_SavedAt = now;
        m_Accounts.Save();
    }
}

std::shared_ptr<Session> Sandbox::Connect(Server server) {
    return m_Tap.unreachable || m_Tap.dark ? nullptr : m_Sessions.emplace_back(std::make_shared<Session>(server));
}

void Sandbox::Disconnect(Session& session) {
    // Closed before Detach, so whatever a feature sends to this session from OnLogoff is dropped.
    // The erase comes last because it may release the session's last owner.
    session.isOpen = false;
    session.outbox.clear();
    Detach(session);
    std::erase_if(m_Sessions, [&](const auto& open) { return open.get() == &session; });
}

void Sandbox::CutLine(const Account& account) {
    if (account.session)
        Disconnect(*account.session);
}

void Sandbox::CutLines() {
    while (!m_Sessions.empty())
        Disconnect(*m_Sessions.back());
}

void Sandbox::Attach(Session& session, Account& account) {
    // A session that changes accounts logs the old one off first. Attaching it again to its own
    // account also passes through here, so it does not count as its own predecessor below.
    Detach(session);
    if (Session* previous = account.session) {
        // Sent before the detach, while the old line still belongs to the account. That line stays
        // open, merely without an account.
        Send(*previous, LC_Cmd_ServerChangeSocket());
        Detach(*previous);
    }
    session.account = &account;
    account.session = &session;
    m_Player = &account;
}

void Sandbox::Detach(Session& session) {
    // Both pointers are cleared before the features hear of it, so to them the account is already
    // offline. A second Detach finds null and notifies nobody.
    if (Account* account = std::exchange(session.account, nullptr)) {
        account->session = nullptr;
        Notify(&Feature::OnLogoff, *account);
    }
}

Account& Sandbox::Player() {
    if (!m_Player)
        throw std::logic_error("nobody has logged on to the sandbox");
    return *m_Player;
}

Account& Sandbox::CreateAccount() {
    Account& account = m_Accounts.Add();
    account.role.NickName = "Fish" + std::to_string(account.Id());
    return Furnish(account);
}

Account& Sandbox::CreateBot(std::string_view nickName) {
    Account& bot = m_Accounts.Add();
    bot.isBot = true;
    bot.role.NickName = std::string(nickName);
    return Furnish(bot);
}

Account& Sandbox::Furnish(Account& account) {
    account.role.wLevel = 1;
    // Comes after the name, bot flag and level are set, so features can read or replace them.
    Notify(&Feature::OnAccountCreated, account);
    return account;
}

bool Sandbox::OnCommand(Session& session, ByteView bytes) {
    const std::shared_ptr<const NetCmdBase> command = NetCmdHelper::ByteToCmd(bytes);
    // The result tells only whether the bytes were a command: one for a closed session is ignored,
    // yet gives true.
    if (!command || !session.isOpen)
        return command != nullptr;

    const NetCmdType type = command->GetCmdType();
    const auto* handler = m_Router.FindCommand(type);
    if (m_Options.recordTraffic) {
        m_Tap.received.Add({UserIdOf(session), command});
        if (!handler)
            m_Tap.unanswered.Add({UserIdOf(session), command});
    }
    if (handler && !m_Tap.muted.contains(type)) {
        // The former value is put back afterwards, so a command handled inside another leaves the
        // outer one's holding as it was.
        const bool wasHolding = std::exchange(m_Holding, m_Tap.holdAnswers);
        Guarded("a command to the sandbox", [&] { (*handler)(session, *command); });
        m_Holding = wasHolding;
    }
    return true;
}

HttpReply Sandbox::OnHttp(const HttpRequest& request) {
    if (m_Tap.unreachable || m_Tap.dark)
        return HttpReply::NoAnswer();
    if (m_Options.recordTraffic)
        m_Tap.httpRequests.push_back(request);
    // The interface code is tried before the path, so it wins when both have an override. A
    // scripted reply bypasses the handler and holdAnswers alike.
    for (const std::string& key : {request.Field("interno"), request.path}) {
        if (const HttpReply* scripted = Find(m_Tap.httpOverrides, key))
            return *scripted;
    }
    if (!m_Tap.holdAnswers)
        return Answer(request);
    const bool wasHolding = std::exchange(m_Holding, true);
    // The handler still runs for its effects, and what it sends to lines lands in `held`; only its
    // reply is discarded.
    Answer(request);
    m_Holding = wasHolding;
    return HttpReply::NoAnswer();
}

HttpReply Sandbox::Answer(const HttpRequest& request) {
    const auto* handler = m_Router.FindHttp(request);
    if (!handler)
        return HttpReply::NotFound();
    // This reply stands if the handler fails before it has returned one.
    HttpReply reply{500, "The sandbox failed", "text/plain"};
    Guarded("a request to the sandbox", [&] { reply = (*handler)(request); });
    return reply;
}

void Sandbox::Send(Session& session, const NetCmdBase& command) {
    if (!session.isOpen || m_Tap.muted.contains(command.GetCmdType()))
        return;
    // Applies to any session, not just the one being answered, and held commands are logged even
    // when recordTraffic is off.
    if (m_Holding) {
        m_Tap.held.Add({UserIdOf(session), SendCmdPack(command).Cmd});
        return;
    }
    if (auto bytes = NetCmdHelper::CmdToBytes(command)) {
        session.outbox.push_back(std::move(*bytes));
        if (m_Options.recordTraffic)
            m_Tap.sent.Add({UserIdOf(session), SendCmdPack(command).Cmd});
    }
}

void Sandbox::Send(const Account& account, const NetCmdBase& command) {
    if (account.session)
        Send(*account.session, command);
}

void Sandbox::SendToAll(const NetCmdBase& command) {
    for (const Account* account : m_Accounts.Online())
        Send(*account, command);
}

Bytes Sandbox::Encode(const NetCmdBase& command) {
    std::optional<Bytes> bytes = NetCmdHelper::CmdToBytes(command);
    if (!bytes)
        throw std::invalid_argument(fmt::format("command {} cannot be encoded", ToUnderlying(command.GetCmdType())));
    return std::move(*bytes);
}

// SendList measures a part with no element and with one: sizes of 20 and 32 bytes would mean 12
// per element.
std::size_t Sandbox::SizeOf(const NetCmdBase& command) {
    return Encode(command).size();
}

}  // namespace sandbox
