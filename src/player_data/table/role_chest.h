// The chest that the server may award at a table: for a limited time its boxes can be opened, each dearer than the
// last.
#pragma once

#include <optional>

#include "net/protocol/commands/chest.h"

class RoleChest {
public:
    // Null while there is none.
    const tagChestInfo* GetNowActionChest() const { return ActionChestInfo ? &*ActionChestInfo : nullptr; }
    // Knows only of the boxes that were open when the chest was announced; the server judges the rest.
    bool IsCanOpenChestIndex(u8 ChestIndex) const;

    // A request gives false when it was refused and nothing was sent.
    bool GetChestRewardByIndex(u8 ChestIndex) { return SendGetChestReward(ChestIndex); }
    bool SendGetChestReward(u8 ChestIndex);
    bool CloseNowChest() { return SendCloseActionChest(); }
    bool SendCloseActionChest();

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { ActionChestInfo.reset(); }

private:
    // The chest once its time runs, else null.
    const tagChestInfo* Started() const;
    // The chest if it is the one named, else null.
    tagChestInfo* Active(u8 chestOnlyId) {
        return ActionChestInfo && ActionChestInfo->ChestOnlyID == chestOnlyId ? &*ActionChestInfo : nullptr;
    }
    bool Announce(const LC_Cmd_ActionChest& reply);
    bool End(const LC_Cmd_ChestEnd& reply);
    bool OpenBox(const LC_Cmd_GetChestReward& reply);

    std::optional<tagChestInfo> ActionChestInfo;
};
