// The table: being refused a seat, the other players, chests and the lottery.
#include <optional>
#include <utility>

#include "app/role_events/event_actions.h"
#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/windows/windows_manager.h"
#include "engine/frame_time.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_create_room.h"
#include "player/events/social_events.h"
#include "player/events/table_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/prizes/scene_chest_mgr.h"
#include "social/friends/name_card.h"

namespace {

// A room that refused the player for want of a bet, while the unlock that the player bought for it is on its way.
struct RoomAwaitingRate {
    // Filled from the TableID of the refused join and handed back to JoinRoom unchanged.
    u8 RoomType = 0;
    i64 AskedAtMs = 0;  // By the real frame clock.
};
constexpr i64 UnlockAnswerMs = 10'000;
// Holds one request at most: a newer one replaces the older, and JoinRoomAwaitingRate empties it.
std::optional<RoomAwaitingRate> roomAwaitingRate;

// The room is remembered only if the rate change was accepted for sending on its way. Otherwise
// the diamond shop opens and no join is left pending.
void UnlockRateOrOpenShop(u8 rateIndex, u8 roomType) {
    if (PlayerRole::Instance().RoleInfo().ChangeRoleRateValue(rateIndex))
        roomAwaitingRate = RoomAwaitingRate{roomType, FrameTime::RealNowMs()};
    else
        HallLoginUI_Btns::OpenShop(PayType::Diamond);
}

// Offers to unlock every rate from the first locked one up to the one the room needs, for the sum
// of their prices. With 4 as the first locked index and 6 needed, the price is RateUnlock[4] + [5]
// + [6], and the highest rate the player has is BulletRate[3].
void OfferRate(u32 rateIndex, u8 roomType) {
    // An index too large for i32 becomes 0 instead of turning negative in the cast.
    const i32 m_DesRateIdx = std::in_range<i32>(rateIndex) ? static_cast<i32>(rateIndex) : 0;
    const i32 firstLocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    const u16 needed = AtOr(BulletSetting::BulletRate, m_DesRateIdx);
    const u16 highest = AtOr(BulletSetting::BulletRate, firstLocked - 1);
    u32 price = 0;
    // With 0 as the first locked index nothing is added up and the price stays 0.
    if (firstLocked != 0) {
        // Stops at the end of the price table even if the needed index lies beyond it.
        for (i32 i = firstLocked; i <= m_DesRateIdx && i < std::ssize(BulletSetting::RateUnlock); ++i)
            price += BulletSetting::RateUnlock[i];
    }

    // The click comes after this function has returned, so the lambda holds its own copies of the
    // index and the room.
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(
        "", KeyText("join_room_failed3", needed, highest, price, needed),
        {.Clicked = {Forever(),
                     [m_DesRateIdx, roomType] { UnlockRateOrOpenShop(static_cast<u8>(m_DesRateIdx), roomType); }}},
        {});
}

// What the limit means depends on the error: for most it is the figure put into the text, but for
// TE_RateError it is the index of the rate that the room asks for. Errors without a case show
// nothing.
void ExplainRefusal(TableError error, u32 limit, u8 roomType) {
    const auto hint = [limit](const char* key) { ShowHint(KeyText(key, limit)); };
    switch (error) {
        using enum TableError;
        case TE_MinCurrcey:
        case TE_MinGlobel:
            return hint("join_room_failed1");
        case TE_MaxCurrcey:
        case TE_MaxGlobel:
            return hint("join_room_failed2");
        case TE_MinLevel:
        case TE_MaxLevel:
            return hint("join_room_failed4");
        case TE_RateError:
            return OfferRate(limit, roomType);
        default:
            return;
    }
}

// The limit is not part of the event. It is looked up by table and error together. The window for
// creating a room closes whatever the error was, even one that gets no explanation.
void ShowRefusedJoin(const tagJoinTableEvent& event) {
    const u32 limit = PlayerRole::Instance().TableManager().GetTableErrorParam(event.TableID, event.Error);
    ExplainRefusal(event.Error, limit, event.TableID);
    WindowsManager::Instance().Close<HallCreateRoom>();
}

void RemovePlayer(const tagTableDelEvent& event) {
    if (const auto card = NameCard::Instance)
        card->UpdateCardsInfoDel(event.dwUserID);
}

void RefreshPlayer(const tagTableChangeEvent& event) {
    RefreshNameCardOf(event.dwUserID);
    RefreshSeatGoldOf(event.dwUserID);
}

// The prices on the bar follow the local player's own rate, so changes by others at the table are
// ignored.
void RefreshSkillPrices(const tagGameRateChangeEvent& event) {
    if (SkillBar::Instance && IsMe(event.UserID))
        SkillBar::Instance->UpdateData();
}

// The local player's record comes from Me(), the others' from the table. The result may be null
// for a user the table does not know, so callers have to test it.
const RoleBase* PlayerAtTable(u32 userId) {
    if (IsMe(userId))
        return &Me();
    return PlayerRole::Instance().TableManager().GetTableRole(userId);
}

// The effect runs from the giver's seat to the receiver's, so both players must be found. If
// either has no record at the table, the gift is not drawn.
void ShowCharmGift(const tagCharmRewardOnce& event) {
    if (!AtTable() || !Me().HasRecord())
        return;
    const RoleBase* giver = PlayerAtTable(event.SrcUserID);
    const RoleBase* receiver = PlayerAtTable(event.DestUserID);
    if (giver && receiver && AtTable())
        SceneLogicUI::Instance->ShowGiftEff(ClientSeatId{giver->GetSeat()}, ClientSeatId{receiver->GetSeat()},
                                            event.CharmIndex);
}

// The chest manager is reached through the scene logic, so this and the three chest handlers below
// first check that the player is at a table.
void ShowChest(const tagChestActionEvent& event) {
    if (AtTable())
        SceneRuntime::SceneLogic()->ChestMgr().ShowChestWindow(event);
}

void OpenChestBox(const tagChestRewardEvent& event) {
    if (AtTable())
        SceneRuntime::SceneLogic()->ChestMgr().OnOpenBox(event.ChestOnceStates, false, true);
}

void HideChest() {
    if (AtTable())
        SceneRuntime::SceneLogic()->ChestMgr().HideChestWindow(false);
}

void ResetChest() {
    if (AtTable())
        SceneRuntime::SceneLogic()->ChestMgr().OnReset();
}

void RefreshLottery() {
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateLotteryInfo();
}

// The card choice needs the table's UI, but the lottery figures on the skill bar are refreshed in
// either case.
void ShowLotteryPrize(const tagLotteryResultEvent& event) {
    if (AtTable())
        SceneLogicUI::Instance->ShowCardChoose(event.RewardID);
    RefreshLottery();
}

}  // namespace

// The bet that the player unlocked to enter a room takes the player into it, as a second press of Play would.
void JoinRoomAwaitingRate() {
    // The request is taken out before anything is tested, so it is used up even when the join does
    // not follow. A later unlock cannot send the player into a room asked for earlier.
    const std::optional<RoomAwaitingRate> room = std::exchange(roomAwaitingRate, std::nullopt);
    const Ref<HallLogic> hall = HallRunTimeInfo::Login_();
    // The answer must come in under ten seconds: a request made at 50,000 ms still joins at 59,999
    // but no longer at 60,000. A player who has sat down at a table meanwhile is left there.
    if (room && hall && !AtTable() && FrameTime::RealNowMs() - room->AskedAtMs < UnlockAnswerMs)
        hall->JoinRoom(room->RoomType);
}

// ShowRefusedJoin is bound to every tagJoinTableEvent, and the error inside the event decides
// whether there is anything to explain.
void AddTableActions(EventActions& actions) {
    actions.On(ShowRefusedJoin);
    actions.On(RemovePlayer);
    actions.On(RefreshPlayer);
    actions.On(RefreshSkillPrices);
    actions.On(ShowCharmGift);
    actions.On(ShowChest);
    actions.On(OpenChestBox);
    actions.On<tagChestEndEvent>(HideChest);
    actions.On<tagChestResetEvent>(ResetChest);
    actions.On<tagLotteryScoreChangeEvent>(RefreshLottery);
    actions.On(ShowLotteryPrize);
}
