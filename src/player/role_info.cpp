/*
 * Checks profile requests locally before sending them, and works out which rates are open and what
 * the locked ones cost. A request leaves the record as it is; changes come with the server's
 * reply, which HandleCmd offers first to the account part and then to ApplyRoleReply. Log-off
 * empties the record together with the pending credentials, and a new day zeroes its daily
 * counters.
 */
#include "player/role_info.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/system_time.h"
#include "net/protocol/commands/lucky.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "player/events/player_events.h"
#include "player/events/reward_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_replies.h"
#include "player/role_vip.h"
#include "player_data/items/role_item.h"

namespace {

const ManagerRegistration<RoleInfo> Registration;

// A zero in either setting makes the change free. With a price of 3 items, 2 are too few and 3
// suffice.
bool CanPayForGender() {
    const tagFishSystem& system = FishConfig::Instance().m_SystemConfig;
    if (system.ChangeGenderNeedItemID == 0 || system.ChangeGenderNeedItemSum == 0)
        return true;
    return PlayerRole::Instance().ItemManager().GetItemSum(system.ChangeGenderNeedItemID, true) >=
           system.ChangeGenderNeedItemSum;
}

// While the bag is still loading, the server decides.
bool LacksRenameItem() {
    const RoleItem::Stacks* bag = PlayerRole::Instance().ItemManager().GetAllItemMap();
    const u32 needed = FishConfig::Instance().m_SystemConfig.ChangeNickNameNeedItemID;
    // One stack with the right ID is enough; its size is not looked at. A null bag gives false, so
    // the request goes out.
    return bag && std::ranges::none_of(*bag, [needed](const auto& stack) { return stack.second.ItemID == needed; });
}

// The words for "user" and "guest", with which the server names new players.
bool LooksGenerated(const std::string& nickName) {
    return nickName.find("用户") != nickName.npos || nickName.find("游客") != nickName.npos;
}

}  // namespace

void RoleInfo::OnClear() {
    m_RoleInfo.SetRoleInfo(std::nullopt);
    m_RoleInfo.SetMonthInfo(std::nullopt);
    m_RoleInfo.SetSeat(::RoleMe::NoSeat);
    // Without these, a reply that comes after the log-off finds nothing to write into the device's
    // account store.
    m_PendingAccount.reset();
    m_PendingSecPassword.reset();
}

void RoleInfo::UpdateDayByServer() {
    m_RoleInfo.SetGameTime(0);
    m_RoleInfo.SetProduction(0);
    m_RoleInfo.SetSendGiffSum(0);
    m_RoleInfo.SetAcceptGiffSum(0);
    m_RoleInfo.SetBeneFitCount(0);
    m_RoleInfo.SetBenefitTime(0);
    m_RoleInfo.SetOnlineSec(0);
    m_RoleInfo.SetOnlineRewardStates(0);
    SystemTime::Instance().ClearLogTimeByDay();
    // Raised after the counters are zeroed, so that listeners do not read a half-reset day.
    Raise<tagRoleChangeEvent>();
    Raise<tagOnlineRewardChangeEvent>();
}

bool RoleInfo::HandleCmd(const NetCmdBase& obj) {
    // The account part claims its own replies by giving true; whatever it leaves goes to
    // ApplyRoleReply.
    if (!HandleAccountReply(obj))
        ApplyRoleReply(obj);
    return true;
}

u8 RoleInfo::GetRoleUnLockRateIndex() {
    // Capped to fit the u8 index. Compared with a count of 300, an index that passed 255 would
    // wrap to 0 and could loop forever.
    const u8 rates = Saturate<u8>(BulletSetting::BulletRate.size());
    u8 index = 0;
    // Stops at the first gap: with rates 0, 1, 2 and 5 unlocked the result is 3.
    while (index < rates && IsCanUseRateIndex(index))
        ++index;
    return index;
}

bool RoleInfo::IsCanUseRateIndex(u8 RateIndex) {
    const int256* unlocked = m_RoleInfo.GetRateValue();
    // While there is no rate value, each rate counts as locked.
    return unlocked && int256Function::GetBitStates(*unlocked, RateIndex);
}

u32 RoleInfo::GetUnLockRateNeedCurrcey(u8 AddRateIndex) {
    u32 price = 0;
    // The index is wider than AddRateIndex because a u8 could never exceed 255 and end the loop.
    // With rates 0 and 1 unlocked and prices of 100 and 200 for rates 2 and 3, asking for 3 gives
    // 300.
    for (u32 index = 0; index <= AddRateIndex; ++index) {
        if (!IsCanUseRateIndex(static_cast<u8>(index)))
            price += AtOr(BulletSetting::RateUnlock, index);
    }
    return price;
}

u8 RoleInfo::GetCanUseCashSum() {
    const u8 allowed = PlayerRole::Instance().RoleVip().GetUseMedalSum();
    return Saturate<u8>(allowed - m_RoleInfo.GetCashSum());
}

bool RoleInfo::SendChangeRoleGender(bool bGender) {
    if (bGender == m_RoleInfo.GetGender())
        return Refuse(UOM_Role_Gender_Failed_1);
    if (!CanPayForGender())
        return Refuse(UOM_Role_Gender_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleGender>(bGender));
}

bool RoleInfo::SendChangeRoleNickName(const std::string& NickName) {
    // Despite its name, CheckStringIsError gives true for an acceptable text, hence the negation.
    if (!FishConfig::Instance().m_ErrorString.CheckStringIsError(
            FishDataInfo::NickNameMinLength, FishDataInfo::NickNameLength, NickName, StringCheckType::SCT_Normal))
        return Refuse(UOM_Role_NickName_Failed_1);
    if (NickName == m_RoleInfo.GetNickName())
        return Refuse(UOM_Role_NickName_Failed_2);
    if (LacksRenameItem())
        return Refuse(UOM_Role_NickName_Failed_4);
    // Only a hint: the request is still sent.
    if (LooksGenerated(NickName))
        ShowKeyTip("ohtertext115", 2);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleNickName>(NickName));
}

bool RoleInfo::SendChangeRoleNormalFaceID(u32 FaceID) {
    if (FaceID == m_RoleInfo.GetFaceID())
        return Refuse(UOM_Role_ChangeFace_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleNormalFaceID>(FaceID));
}

void RoleInfo::ChangeSignature(const std::string& text) {
    SendRequest(MakeCommand<CL_Cmd_ChangeSignature>(m_RoleInfo.GetUserID(), text));
}

bool RoleInfo::SendIsShowIpAddress(bool States) {
    if (States == m_RoleInfo.IsShowIpAddress())
        return Refuse(UOM_Role_IsShowIpAddress_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleIsShowIpAddress>(States));
}

bool RoleInfo::ChangeRoleRateValue(u8 AddRateIndex) {
    // The price covers the locked rates below this one as well. Too few diamonds give a plain
    // false, with no message from here.
    if (m_RoleInfo.GetCurrency() < GetUnLockRateNeedCurrcey(AddRateIndex))
        return false;
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleRateValue>(AddRateIndex));
}

bool RoleInfo::ChangeRoleShareSatate() {
    // Once the share state is set, nothing is sent and the result is false.
    return !m_RoleInfo.GetShareStates() && SendRequest(CL_Cmd_ChangeRoleShareStates());
}

void RoleInfo::ResetSceneInfo() {
    SendRequest(CL_Cmd_ResetRoleInfo());
}

void RoleInfo::SendLucky(u16) {
    // The parameter is ignored, so each call sends the same command.
    SendRequest(CL_Cmd_HallLucky(), {.Text = "ohtertext80", .Seconds = 10, .AtOnce = true});
}

void RoleInfo::SendRecord() {
    SendRequest(CL_Cmd_LoadLuckyDailRecord());
}
