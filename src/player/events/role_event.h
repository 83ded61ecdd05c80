// A role event tells the user interface that the player model has changed, or that an operation has an outcome to
// show. A manager updates its data and then raises the event, which is dispatched before Raise returns:
//
//     Raise<tagMailTitleAddEvent>(mail.MailID, true);
//
// Nothing keeps a record afterwards, so it may refer to the raiser's own objects. The records lie beside this file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/hook.h"
#include "player/events/msg_event_type.h"
#include "player/events/user_operate_message.h"

class tagMsgEventBase {
public:
    // Carries every event to MsgEventHandle.
    static inline Hook<void(const tagMsgEventBase& event)> Raised;

    MsgEventType GetMsgEventType() const { return Type; }
    void Handle() const { Raised(*this); }

    // The event as its record, or null when it is another.
    template <class Record>
    const Record* TryAs() const {
        return Type == Record::Kind ? static_cast<const Record*>(this) : nullptr;
    }

protected:
    explicit tagMsgEventBase(MsgEventType kind) : Type(kind) {}

private:
    MsgEventType Type;
};

// The base of the one record of a kind.
template <MsgEventType ItsKind>
struct RoleEvent : tagMsgEventBase {
    static constexpr MsgEventType Kind = ItsKind;

    RoleEvent() : tagMsgEventBase(Kind) {}
};

// The arguments fill the record's fields in order; those left out are zero.
template <class Record, class... Fields>
void Raise(Fields&&... fields) {
    const Record record{{}, std::forward<Fields>(fields)...};
    record.Handle();
}

struct tagUserOperationEvent : RoleEvent<MET_UserOperation> {
    UserOperateMessage pCode{};
    std::vector<std::string> StringParam;  // For the placeholders of the code's text.
};

// Tells the player the outcome of an operation.
inline void Report(UserOperateMessage code, std::vector<std::string> parameters = {}) {
    Raise<tagUserOperationEvent>(code, std::move(parameters));
}
