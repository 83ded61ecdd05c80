// One part of what the sandbox does. A feature names the commands and requests that it answers in its constructor,
// and is added by SANDBOX_FEATURE(Class) in its own file. docs/sandbox.md has an example.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class Feature {
public:
    static constexpr i64 StepMs = 20;
    static constexpr f32 StepSeconds = StepMs / 1000.0f;

    // Takes one step off a timer, and tells whether it is now at 0 or below.
    static bool StepRunsOut(f32& secondsLeft) {
        secondsLeft -= StepSeconds;
        return secondsLeft <= 0;
    }

    explicit Feature(Sandbox& sandbox) : m_Sandbox(sandbox) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    // Every feature exists and the data file is read. Call Get<Bots>() in the constructor to find the bots here.
    virtual void OnStart() {}
    // For bots too. The place for what a newcomer starts with.
    virtual void OnAccountCreated(Account&) {}
    // The game server has accepted the player and sent the record and the clock. After a reconnect too.
    virtual void OnLogon(Account&) {}
    // The line is gone, by choice or not; nothing can be sent to the player any more.
    virtual void OnLogoff(Account&) {}
    // The player is back after a broken line. A feature that returns them to a table sends that answer itself, with
    // `account.credentials.reconnectId`, and gives true; if none does, they go to the hall.
    virtual bool OnReconnect(Account&) { return false; }
    // A game day has begun since the player was last seen: as it begins when online, else just before the logon.
    virtual void OnNewDay(Account&) {}
    // StepMs of the clock have passed.
    virtual void Step() {}

protected:
    // Answers a command of a logged-on player: On(&Mail::Read) for `void Read(Account&, const CL_Cmd_ReadMail&)`.
    // A method that takes a Session& instead gets the command before any logon as well.
    template <class Self, class Sender, class Record>
    void On(void (Self::*method)(Sender&, const Record&)) {
        On(Record::UsualType, method);
    }

    // The same for a record that travels under several numbers.
    template <class Self, class Sender, class Record>
    void On(NetCmdType type, void (Self::*method)(Sender&, const Record&)) {
        m_Sandbox.Routes().AddCommand(type, [this, method](Session& session, const NetCmdBase& command) {
            if constexpr (std::is_same_v<Sender, Session>)
                (static_cast<Self*>(this)->*method)(session, command.As<Record>());
            else if (session.account)
                (static_cast<Self*>(this)->*method)(*session.account, command.As<Record>());
        });
    }

    // Answers an interface code of the web service, once the signature and the login key have been checked.
    template <class Self>
    void OnWeb(const std::string& code, WebReply (Self::*method)(Account&, const Json& parameters)) {
        m_Sandbox.Routes().AddWeb(code, {true, [this, method](Account* account, const Json& parameters) {
                                             return (static_cast<Self*>(this)->*method)(*account, parameters);
                                         }});
    }

    // The same for a code that needs no login key.
    template <class Self>
    void OnWeb(const std::string& code, WebReply (Self::*method)(const Json& parameters)) {
        m_Sandbox.Routes().AddWeb(code, {false, [this, method](Account*, const Json& parameters) {
                                             return (static_cast<Self*>(this)->*method)(parameters);
                                         }});
    }

    // Answers plain HTTP. A path that ends in '*' takes all that begin so.
    template <class Self>
    void OnGet(const std::string& path, HttpReply (Self::*method)(const HttpRequest&)) {
        m_Sandbox.Routes().AddHttp("GET", path, std::bind_front(method, static_cast<Self*>(this)));
    }
    template <class Self>
    void OnPost(const std::string& path, HttpReply (Self::*method)(const HttpRequest&)) {
        m_Sandbox.Routes().AddHttp("POST", path, std::bind_front(method, static_cast<Self*>(this)));
    }

    template <class Other>
    Other& Get() const {
        return m_Sandbox.Get<Other>();
    }
    void Send(const Account& account, const NetCmdBase& command) const { m_Sandbox.Send(account, command); }
    void Send(Session& session, const NetCmdBase& command) const { m_Sandbox.Send(session, command); }

    Sandbox& m_Sandbox;
};

// The features that the program was linked with, by name, so that every build makes them in the same order.
struct FeatureKind {
    std::type_index type;
    std::unique_ptr<Feature> (*make)(Sandbox&);

    static std::map<std::string, FeatureKind>& All() {
        static std::map<std::string, FeatureKind> kinds;
        return kinds;
    }

    template <class Class>
    static bool Register(const char* name) {
        const auto make = [](Sandbox& sandbox) -> std::unique_ptr<Feature> { return std::make_unique<Class>(sandbox); };
        if (!All().emplace(name, FeatureKind{typeid(Class), make}).second)
            throw std::logic_error(std::string("two features of the sandbox are called ") + name);
        return true;
    }
};

#define SANDBOX_FEATURE(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ::sandbox::FeatureKind::Register<Class>(#Class)

}  // namespace sandbox
