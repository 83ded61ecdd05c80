/*
 * Keeps the bag as stacks by their own id, with a total for each item beside them, and checks and
 * sends the requests that spend items. Requests do not touch the bag: its contents change when the
 * server's load, add, delete and change commands reach HandleCmd, which then calls the hooks and
 * raises the events. Queries about sums and end times read what is already held; GetAllItemMap is
 * the one that asks the server for the bag. Wait boxes opened by using or giving an item, or by
 * loading give records, are closed by the matching answer.
 */
#include "player_data/items/role_item.h"

#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/native_interface.h"
#include "core/system_time.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/make_command.h"
#include "player/events/item_events.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/shop/role_month_card.h"

namespace {

const ManagerRegistration<RoleItem> Registration;

// Both ends belong to the range, so it covers five ids.
constexpr u32 FirstRecoverableItem = 808;
constexpr u32 LastRecoverableItem = 812;
constexpr size_t GiveRecordLimit = 200;
// What a stack past its end is said to have left, until the server takes it away. 0 would mean for ever.
constexpr u32 GraceSeconds = 60;

constexpr WaitBox Working{"ohtertext80", "ohtertext81"};
constexpr WaitBox Giving{Working.Text, Working.TimeOutText, 20};

// Empty for an id that the item settings lack. An empty optional equals no type, so the type tests
// below are false for such an item.
std::optional<EItemType> TypeOf(u32 itemId) {
    const tagItemConfig* item = FishConfig::Instance().FindItem(itemId);
    return item ? std::optional(item->ItemTypeID) : std::nullopt;
}

// A price of 0 buys nothing.
u32 UnitsFor(i64 balance, u32 price) {
    return price == 0 ? 0 : Saturate<u32>(balance / price);
}

// Using and giving test a stack alike, under codes of their own.
struct StackRefusals {
    UserOperateMessage NoCount, Unknown, TooFew;
};

// The stack from which this many may be taken. Otherwise null, and the player has been told why.
const tagItemInfo* CheckStack(const RoleItem::Stacks& stacks, u32 itemOnlyId, u32 count, StackRefusals refusals) {
    const tagItemInfo* stack = Find(stacks, itemOnlyId);
    // The order decides which reason the player sees. A count of 0 is named first, even for an
    // unknown stack; asking 5 of a stack of 3 is too few; a missing stack, or one whose item has
    // no settings, is unknown.
    if (count == 0)
        Report(refusals.NoCount);
    else if (stack && stack->ItemSum < count)
        Report(refusals.TooFew);
    else if (!stack || !TypeOf(stack->ItemID))
        Report(refusals.Unknown);
    else
        return stack;
    return nullptr;
}

}  // namespace

void RoleItem::Bag::OnAddItemMap(const tagItemInfo& added) {
    // For a stack already held, the count and the end time are both added to it: 3 items ending at
    // 1000, with 2 and 500 added, become 5 ending at 1500. A new stack takes its values as they
    // come. The wrapping addition avoids signed overflow, which is undefined in C++.
    if (tagItemInfo* stack = Find(ItemMap, added.ItemOnlyID)) {
        stack->ItemSum += added.ItemSum;
        stack->EndTime = WrappingAdd(stack->EndTime, added.EndTime);
    } else {
        ItemMap.try_emplace(added.ItemOnlyID, added);
    }
    // Totals go by item and not by stack, so stacks of 3 and 4 of one item count as 7.
    ItemCountMap[added.ItemID] += added.ItemSum;
}

// False, changing nothing, when the stack's item has no total.
bool RoleItem::Bag::Recount(tagItemInfo& stack, u32 count) {
    // Swaps the stack's old share of the total for the new one: in a total of 10, a stack that
    // goes from 4 to 1 leaves 10 - 4 + 1 = 7. The stack's own count must be overwritten last, as
    // the sum needs the old one.
    u32* total = Find(ItemCountMap, stack.ItemID);
    if (!total)
        return false;
    *total = *total - stack.ItemSum + count;
    if (*total == 0)
        ItemCountMap.erase(stack.ItemID);
    stack.ItemSum = count;
    return true;
}

void RoleItem::Bag::DelItem(u32 ItemOnlyID) {
    if (tagItemInfo* stack = Find(ItemMap, ItemOnlyID); stack && Recount(*stack, 0))
        ItemMap.erase(ItemOnlyID);
}

// The count is the new amount and not a difference. An EndTime of 0 means no change here and
// leaves the old end in place.
void RoleItem::Bag::ChangeItem(u32 ItemOnlyID, u32 ItemSum, i64 EndTime) {
    if (tagItemInfo* stack = Find(ItemMap, ItemOnlyID); stack && Recount(*stack, ItemSum) && EndTime != 0)
        stack->EndTime = EndTime;
}

const RoleItem::Stacks* RoleItem::GetAllItemMap() {
    const Bag* bag = m_Bag.Get();
    return bag ? &bag->ItemMap : nullptr;
}

u32 RoleItem::GetItemSum(u32 ItemID, bool IsConvert) const {
    const u32* total = Find(m_Bag.Held().ItemCountMap, ItemID);
    const u32 held = total ? *total : 0;
    const tagItemConvert* price = Find(FishConfig::Instance().m_ItemConvertInfo.m_ConvertMap, ItemID);
    if (!IsConvert || !price)
        return held;
    // One unit costs all three prices together, so the scarcest balance decides. With 5 held and
    // balances that reach for 3, 7 and 4 units, the answer is 5 + 3 = 8. The 64-bit type keeps
    // that sum from wrapping before it is narrowed.
    const u64 affordable = std::min({UnitsFor(Me().GetGlobel(), price->Globel), UnitsFor(Me().GetMedal(), price->Medal),
                                     UnitsFor(Me().GetCurrency(), price->Currey)});
    return Saturate<u32>(held + affordable);
}

bool RoleItem::GetItemEndTime(u32 ItemID, u32 ItemSum, u32& EndSec) const {
    EndSec = 0;
    // Balances are left out, since what could be bought has no end time.
    if (ItemID == 0 || ItemSum == 0 || GetItemSum(ItemID, false) < ItemSum)
        return false;

    std::vector<tagItemInfo> stacks;
    for (const auto& [id, stack] : m_Bag.Held().ItemMap) {
        if (stack.ItemID == ItemID)
            stacks.push_back(stack);
    }
    // Sorts from the latest end to the earliest. An end of 0 is for ever, so it is ranked as the
    // largest time and comes first. The stacks are copies, so the bag keeps its order.
    std::ranges::sort(stacks, std::greater(), [](const tagItemInfo& stack) {
        return stack.EndTime == 0 ? std::numeric_limits<i64>::max() : stack.EndTime;
    });

    // Taking the longest-lived first, the stack that completes the count is the first of them to go.
    const i64 now = SystemTime::Instance().GetSystemTimeTotalSecond();
    u32 need = ItemSum;
    for (const tagItemInfo& stack : stacks) {
        // Asked for 5, with 3 that last for ever and 4 that end in 100 seconds, the first stack
        // leaves 2 to find and the second completes them, so EndSec is 100. If a stack without an
        // end completes the count, EndSec stays 0.
        if (stack.ItemSum >= need) {
            if (stack.EndTime != 0)
                EndSec = stack.EndTime <= now ? GraceSeconds : Saturate<u32>(stack.EndTime - now);
            return true;
        }
        // Cannot fall below 0, as this stack held less than was needed.
        need -= stack.ItemSum;
    }
    return false;
}

bool RoleItem::IsCanUserItem(u32 ItemID) const {
    const auto type = TypeOf(ItemID);
    return type == EItemType::IT_Package || type == EItemType::IT_MonthCard || type == EItemType::IT_GlobelBag;
}

bool RoleItem::IsCanAcceptItem(u32 ItemID) const {
    return TypeOf(ItemID) == EItemType::IT_GlobelBag;
}

bool RoleItem::OnUseItem(u32 ItemOnlyID, u32 ItemSum) {
    // The codes stand in the order of the StackRefusals fields: no count, unknown, too few.
    const tagItemInfo* stack =
        CheckStack(m_Bag.Held().ItemMap, ItemOnlyID, ItemSum,
                   {UOM_Item_UseItem_Failed_1, UOM_Item_UseItem_Failed_2, UOM_Item_UseItem_Failed_3});
    if (!stack)
        return false;
    if (!IsCanUserItem(stack->ItemID))
        return Refuse(UOM_Item_UseItem_Failed_4);
    // Month cards are used one at a time, and not while one is still running.
    if (TypeOf(stack->ItemID) == EItemType::IT_MonthCard) {
        if (ItemSum > 1)
            return Refuse(UOM_Item_UseItem_Failed_6);
        if (PlayerRole::Instance().RoleMonthCard().IsInMonthCard())
            return Refuse(UOM_Item_UseItem_Failed_7);
    }
    // The item id is read from the held stack, so the caller passes just the stack's id and the
    // two cannot disagree.
    return SendRequest(MakeCommand<CL_Cmd_OnUseItem>(ItemOnlyID, stack->ItemID, ItemSum), Working);
}

bool RoleItem::OnAcceptItemByGameID(u32 GameID, u32 ItemOnlyID, u32 ItemSum, const std::string& SecPassword) {
    const tagItemInfo* stack =
        CheckStack(m_Bag.Held().ItemMap, ItemOnlyID, ItemSum,
                   {UOM_Item_AcceptItem_Failed_1, UOM_Item_AcceptItem_Failed_2, UOM_Item_AcceptItem_Failed_3});
    if (!stack)
        return false;
    // The command carries the three values computed from the password, not the password itself.
    const auto [crc1, crc2, crc3] = NativeInterface::ComputeCrc(SecPassword);
    return SendRequest(MakeCommand<CL_Cmd_OnAcceptItem>(GameID, ItemOnlyID, stack->ItemID, ItemSum, crc1, crc2, crc3),
                       Giving);
}

bool RoleItem::OnComposeItem(u32 ItemID, u32 ItemNum) {
    // The recipe is looked up first, so an item without one gives false with nothing sent and no
    // message.
    return FishConfig::Instance().m_FishCompose.contains(ItemID) &&
           SendRequest(MakeCommand<CL_Cmd_Compose>(ItemID, ItemNum));
}

bool RoleItem::OnRecoveryItem(u32 ItemID, u32 ItemNum) {
    return ItemID >= FirstRecoverableItem && ItemID <= LastRecoverableItem &&
           SendRequest(MakeCommand<CL_Cmd_DeCompose>(ItemID, ItemNum));
}

bool RoleItem::OnForgeItem(u8 RateIndex, u32 ItemNum) {
    return SendRequest(MakeCommand<CL_Cmd_ForgeChangeRateValue>(RateIndex, ItemNum), Working);
}

const std::vector<tagRoleSendItem>& RoleItem::EmailRecordList() {
    // On the call that asks, the list returned is still empty; the records come later, through
    // GiveRecordsReceived.
    if (m_EmailRecordList.empty())
        RequestEmailRecord(0);
    return m_EmailRecordList;
}

void RoleItem::RequestEmailRecord(u8 state) {
    SendRequest(MakeCommand<CL_Cmd_LoadUserSendItem>(state), {"ohtertext70", {}});
}

void RoleItem::ReceiveGiveRecords(std::span<const tagRoleSendItem> page) {
    // An empty page is an answer too, so the wait box must close before the page is tested.
    CloseWaitBox();
    if (page.empty())
        return;
    // The limit is tested once for each page and not for each record: a list of 190 takes a whole
    // page of 20, reaches 210 and then grows no more.
    if (m_EmailRecordList.size() < GiveRecordLimit) {
        for (const tagRoleSendItem& record : page) {
            // A record with the same time as the last one kept is skipped, so times 10, 10 and 12
            // add two records.
            if (m_EmailRecordList.empty() || m_EmailRecordList.back().SendTimeLog != record.SendTimeLog)
                m_EmailRecordList.push_back(record);
        }
    }
    // The hook gets the whole page, including records that were not kept above.
    GiveRecordsReceived(page);
}

bool RoleItem::HandleCmd(const NetCmdBase& obj) {
    Bag& bag = m_Bag.Held();
    if (const auto* part = obj.TryAs<LC_Cmd_GetUserItem>()) {
        // A bag window opened before the bag arrived has nothing to show until now.
        if (m_Bag.Receive(*part, [&](const tagItemInfo& stack) { bag.OnAddItemMap(stack); })) {
            BagChanged();
            Raise<tagItemChangeEvent>();
        }
    } else if (const auto* added = obj.TryAs<LC_Cmd_AddUserItem>()) {
        bag.OnAddItemMap(added->ItemInfo);
        BagChanged();
        Raise<tagItemChangeEvent>();
    } else if (const auto* removed = obj.TryAs<LC_Cmd_DelUserItem>()) {
        RemovingStack(removed->ItemOnlyID);
        bag.DelItem(removed->ItemOnlyID);
        Raise<tagItemChangeEvent>();
    } else if (const auto* changed = obj.TryAs<LC_Cmd_ChangeUserItem>()) {
        // The bag changes before the hook is called, so a window that looks the stack up sees its
        // new count. Removal goes the other way round.
        bag.ChangeItem(changed->ItemOnlyID, changed->ItemSum, changed->EndTime);
        StackChanged(changed->ItemOnlyID);
        Raise<tagItemChangeEvent>();
    } else if (obj.TryAs<LC_Cmd_OnUseItem>()) {
        // Takes nothing from the bag; the counts change through the delete and change commands.
        CloseWaitBox();
        BagChanged();
    } else if (const auto* given = obj.TryAs<LC_Cmd_OnAcceptItem>()) {
        CloseWaitBox();
        // Raised for success and failure alike; the listener tells them apart by the result it is
        // given.
        Raise<tagItemAcceptEvent>(given->dwDestUserID, given->Result, given->ItemOnlyID, given->ItemID, given->ItemSum,
                                  given->ErrPasswd);
    } else if (const auto* page = obj.TryAs<LC_Cmd_LoadUserSendItem>()) {
        ReceiveGiveRecords(page->Array);
    } else {
        return false;
    }
    return true;
}

void RoleItem::OnClear() {
    m_Bag.Clear();
    m_EmailRecordList.clear();
}

// The account is the same after a reconnection, and an open window may be showing its give records.
void RoleItem::ResetInfo() {
    m_Bag.Clear();
    // Comes after the clearing, so that a listener does not read the old stacks again.
    Raise<tagItemChangeEvent>();
}
