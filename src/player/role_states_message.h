// The badges: the red dots on the hall's buttons. The server pushes most of them as one word of flags.
#pragma once

#include "base/types.h"

struct NetCmdBase;

enum class RoleMessageType : u32 {
    RMT_Mail = 1,
    RMT_WeekRank = 2,
    RMT_Giff = 4,
    RMT_Task = 8,
    RMT_Achievement = 16,
    RMT_Action = 32,
    RMT_Check = 64,
    RMT_Char = 128,
    RMT_Relation = 256,
    RMT_Online = 512,
    RMT_WeekTask = 1024,
    RMT_Forge = 2048,
    // These two are worked out by the client. They are names, not bits of the word.
    RMT_QianPao = 4096,  // The cannon offer.
    RMT_MonthCard = 4097,
};

class RoleStatesMessage {
public:
    using enum RoleMessageType;

    bool IsLit(RoleMessageType badge) const;
    u32 GetStatesData() const { return StatesData; }

    bool GetMailStates() const { return IsLit(RMT_Mail); }
    bool GetWeekRankStates() const { return IsLit(RMT_WeekRank); }
    bool GetGiffStates() const { return IsLit(RMT_Giff); }
    bool GetTaskStates() const { return IsLit(RMT_Task); }
    bool GetAchievementStates() const { return IsLit(RMT_Achievement); }
    bool GetActionStates() const { return IsLit(RMT_Action); }
    bool GetCheckStates() const { return IsLit(RMT_Check); }
    bool GetCharSrates() const { return IsLit(RMT_Char); }
    bool GetRelationStates() const { return IsLit(RMT_Relation); }
    bool GetOnlineStates() const { return IsLit(RMT_Online); }
    bool GetWeekTaskStates() const { return IsLit(RMT_WeekTask); }
    bool GetForgeStates() const { return IsLit(RMT_Forge); }
    bool GetQianPao() const;
    bool GetMonthCard() const;

    // Off until the next push. Neither raises an event.
    void SetCharStatesFalse() { StatesData &= ~static_cast<u32>(RMT_Char); }
    void SetForgeStatesFalse() { StatesData &= ~static_cast<u32>(RMT_Forge); }

    bool HandleCmd(const NetCmdBase& command);
    void OnClear() { StatesData = 0; }

private:
    u32 StatesData = 0;
};
