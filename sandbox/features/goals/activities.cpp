// Activities: a counter each, paid in steps. They are always open here; only the client looks at their periods.
#include "net/protocol/commands/action.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/calendar.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// Those above are offers with buttons of their own, which do not light the window's badge.
constexpr u8 LastWindowPage = 19;

// Records appear when first asked for, so an activity new to the configuration needs no setup for
// existing accounts.
struct ActivityRecords {
    static constexpr const char* Key = "activities";
    std::map<u8, tagRoleActionInfo> byId;
    i32 lastLogonDay = 0;
    SAVED_FIELDS(byId, lastLogonDay)
};

tagRoleActionInfo& RecordOf(Account& account, pugi::xml_node row) {
    const u8 id = Saturate<u8>(row.attribute("ID").as_uint());
    // An existing record is left as it is; a new one starts with just its id. References into a
    // std::map survive later insertions, so callers may hold one while other records are made.
    return account.State<ActivityRecords>().byId.try_emplace(id, tagRoleActionInfo{.ActionID = id}).first->second;
}

bool IsPaid(const tagRoleActionInfo& record, pugi::xml_node step) {
    // A step's ID serves as a bit mask. With ActionStates 5, the steps with ID 1 and 4 are paid
    // and the one with ID 2 is not.
    return (record.ActionStates & step.attribute("ID").as_int()) != 0;
}

bool IsDue(const tagRoleActionInfo& record, pugi::xml_node step) {
    // The test for an empty step matters: its FinishParam would read as 0, and the step would seem
    // due at once.
    return step && !IsPaid(record, step) && record.ActionValue >= step.attribute("FinishParam").as_int();
}

// Open means that at least one step is unpaid. An empty row has no steps and gives false, so
// callers can pass the result of a lookup without testing it first.
bool IsOpen(Account& account, pugi::xml_node row) {
    for (const pugi::xml_node step : row.child("Event").children("Once")) {
        if (!IsPaid(RecordOf(account, row), step))
            return true;
    }
    return false;
}

class Activities final : public GoalList {
public:
    explicit Activities(Sandbox& sandbox) : GoalList(sandbox) {
        On(&Activities::SendAll);
        On(&Activities::SendOne);
        On(&Activities::Claim);
    }

    void OnLogon(Account& account) override {
        const i32 today = Get<Calendar>().DayNumber();
        // The day is stored whether or not it changed, so several log-ons on one day count once.
        if (std::exchange(account.State<ActivityRecords>().lastLogonDay, today) != today)
            Get<Goals>().Count(account, Deed::LogOn);
    }

    void Count(Account& account, const Act& act) override {
        bool moved = false;
        // Advance must run for every row, since one act can move several activities. The |= does
        // not short-circuit; an || here would stop counting after the first that moved.
        for (const pugi::xml_node row : Section().children("Action"))
            moved |= act.Advance(row.child("Event"), RecordOf(account, row).ActionValue);
        if (moved)
            ShowBadge(account);
    }

private:
    pugi::xml_node Section() const { return m_Sandbox.Docs().Game().child("FishActions"); }

    void ShowBadge(Account& account) {
        bool due = false;
        for (const pugi::xml_node row : Section().children("Action")) {
            const tagRoleActionInfo& record = RecordOf(account, row);
            // One due step in any window activity is enough to light the badge. The whole state is
            // worked out anew, so the badge also goes out once the last due step is paid.
            for (const pugi::xml_node step : row.child("Event").children("Once"))
                due |= record.ActionID <= LastWindowPage && IsDue(record, step);
        }
        Get<Badges>().Set(account, Badge::Activity, due);
    }

    void SendAll(Account& account, const CL_Cmd_GetRoleActionInfo&) {
        // Brings gold, level and the other totals up to date before the records are copied into
        // the reply.
        Get<Goals>().CountTotals(account);
        Tail<tagRoleActionInfo> open;
        for (const pugi::xml_node row : Section().children("Action")) {
            if (IsOpen(account, row))
                open.push_back(RecordOf(account, row));
        }
        m_Sandbox.SendList<LC_Cmd_GetRoleActionInfo>(account, open);
    }

    void SendOne(Account& account, const CL_Cmd_GetOnceActionInfo& request) {
        if (const pugi::xml_node row = Documents::Row(Section(), "ID", request.ActionID); IsOpen(account, row))
            Send(account, MakeCommand<LC_Cmd_GetOnceActionInfo>(RecordOf(account, row)));
    }

    // The last step ends the activity. Any other, and a refusal, is answered with the record.
    void Claim(Account& account, const CL_Cmd_GetActionReward& request) {
        const pugi::xml_node row = Documents::Row(Section(), "ID", request.ActionID);
        if (!IsOpen(account, row))
            return;
        // Done before the step is tested, so a goal such as a level is judged by what the player
        // holds now.
        Get<Goals>().CountTotals(account);
        tagRoleActionInfo& record = RecordOf(account, row);
        // OnceID must equal the ID of a configured step. An unknown one gives an empty node, which
        // IsDue refuses.
        const pugi::xml_node step = Documents::Row(row.child("Event"), "ID", static_cast<u32>(request.OnceID));
        if (IsDue(record, step)) {
            record.ActionStates |= request.OnceID;
            Get<Inventory>().GrantReward(account, step.attribute("RewardID").as_uint());
            ShowBadge(account);
        }
        // Reached after a payment and after a refusal alike. With steps 1, 2 and 4 and
        // ActionStates 3, paying step 4 makes it 7, nothing is left open, and the activity is
        // closed below.
        if (IsOpen(account, row))
            return Send(account, MakeCommand<LC_Cmd_GetOnceActionInfo>(record));
        // This bit in the role marks the whole activity by its id. It is separate from the
        // record's own ActionStates, which marks the steps.
        int256Function::SetBitStates(account.role.ActionStates, record.ActionID, true);
        Send(account, MakeCommand<LC_Cmd_ChangeRoleActionStates>(record.ActionID, true));
        Send(account, MakeCommand<LC_Cmd_GetActionReward>(record.ActionID));
    }
};

SANDBOX_FEATURE(Activities);

}  // namespace
}  // namespace sandbox
