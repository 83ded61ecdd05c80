// The player's statistics. They are loaded once and then counted on here; what happens before the load is not counted.
#pragma once

#include <string>

#include "net/protocol/commands/game_data.h"
#include "player/managers/lazy_list.h"

class RoleGameData {
public:
    // The present stay at a table is a match.
    bool m_IsInMonth = false;

    // Null until the record has arrived; the first call asks for it.
    const tagRoleGameData* GetRoleGameData() { return m_GameData.Get(); }

    void OnHandleRoleGetGlobel(i64 AddGlobel);
    // A match has ended with the player in this place.
    void OnHandleRoleMonthReward(u32 RewardIndex);
    void OnHandleRoleSignUpMonth();
    void OnHandleRoleJoinTable();
    void SetRoleJoinMonth() { m_IsInMonth = true; }
    void OnHandleRoleLeaveTable();
    // Catches and combos are counted by the server alone.
    void OnHandleCatchFish(u8 /*FishID*/) {}
    void OnHandleRoleCombo(u16 /*ComboCount*/) {}

    // Short forms for display.
    static std::string GetTimeStrBySec(u32 Sec);
    static std::string GetGoldStrBygold(i64 gold);

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { m_GameData.Clear(); }
    void ResetInfo() { OnClear(); }

private:
    tagRoleGameData* Loaded() { return m_GameData.IsLoaded() ? &m_GameData.Held() : nullptr; }

    LazyList<tagRoleGameData, CL_Cmd_GetGameData> m_GameData;
    u32 m_LogJoinTableTime = 0;  // The tick at which the player sat down.
};
