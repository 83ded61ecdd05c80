// The bag: every stack that the player holds, how much there is of each item, and the requests that spend items.
#pragma once

#include <span>
#include <unordered_map>

#include "base/hook.h"
#include "base/ordered_map.h"
#include "net/protocol/commands/item.h"
#include "player/managers/lazy_list.h"

class RoleItem {
public:
    using Stacks = OrderedMap<u32, tagItemInfo>;  // By ItemOnlyID.

    // Called while the stack is still in the bag, so that a window can look it up.
    static inline Hook<void(u32 itemOnlyId)> RemovingStack;
    static inline Hook<void(u32 itemOnlyId)> StackChanged;
    static inline Hook<void(std::span<const tagRoleSendItem> page)> GiveRecordsReceived;
    // The bag arrived, or an item arrived, was used, broken up or sold back: the bag's windows fill again.
    static inline Hook<void()> BagChanged;

    // Null until the whole bag has arrived; the first call asks for it.
    const Stacks* GetAllItemMap();
    // What the player can spend of an item. With IsConvert, that includes what the balances would buy in its place.
    u32 GetItemSum(u32 ItemID, bool IsConvert) const;
    // For how many more seconds the player will hold this many of an item: 0 is for ever. False when there are fewer.
    bool GetItemEndTime(u32 ItemID, u32 ItemSum, u32& EndSec) const;

    bool IsCanUserItem(u32 ItemID) const;
    // Whether it is of the kind that may be given away.
    bool IsCanAcceptItem(u32 ItemID) const;

    // A request gives false when it was refused and nothing was sent.
    bool OnUseItem(u32 ItemOnlyID, u32 ItemSum);
    // Gives items to another player.
    bool OnAcceptItemByGameID(u32 GameID, u32 ItemOnlyID, u32 ItemSum, const std::string& SecPassword);
    bool OnComposeItem(u32 ItemID, u32 ItemNum);
    // Breaks forging materials up.
    bool OnRecoveryItem(u32 ItemID, u32 ItemNum);
    // Forges a rate, with ItemNum extra stones.
    bool OnForgeItem(u8 RateIndex, u32 ItemNum);

    // The record of items given and received. Asks for the first page while it is empty.
    const std::vector<tagRoleSendItem>& EmailRecordList();
    // 0 asks for the first page, 1 for the next.
    void RequestEmailRecord(u8 state);
    void m_EmailRecordListClear() { m_EmailRecordList.clear(); }

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear();
    void ResetInfo();

private:
    // The stacks, and the totals that are kept in step with them.
    struct Bag {
        Stacks ItemMap;
        std::unordered_map<u32, u32> ItemCountMap;  // By ItemID. An item whose total falls to 0 is dropped.

        void OnAddItemMap(const tagItemInfo& added);
        void DelItem(u32 ItemOnlyID);
        void ChangeItem(u32 ItemOnlyID, u32 ItemSum, i64 EndTime);

    private:
        bool Recount(tagItemInfo& stack, u32 count);
    };

    void ReceiveGiveRecords(std::span<const tagRoleSendItem> page);

    LazyList<Bag, CL_Cmd_GetUserItem, OnRequest::Empty> m_Bag;
    std::vector<tagRoleSendItem> m_EmailRecordList;
};
