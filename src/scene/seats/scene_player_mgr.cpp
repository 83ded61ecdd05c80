/*
 * Seats players at the table, takes them away again, and passes what concerns a seat on to its
 * cannon. PlayerJoin fills a slot of m_PlayerList, then asks for a head picture and a bar; both
 * may come later, so they look the seat up again instead of keeping a pointer. Leaving goes
 * through Vacate, which parks the player in m_Departed until Update frees it. Gold is booked in
 * PlayerRole first, and the cannon's labels are refreshed afterwards. The calls that forward to a
 * cannon skip an empty seat without a word.
 */
#include "scene/seats/scene_player_mgr.h"

#include "base/log.h"
#include "config/global_effect_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_skills/scene_effect_mgr.h"

// Players go before the templates that their cannons were built from. Their memory stays in
// m_Departed until the next Update or the end of the manager.
void ScenePlayerMgr::Shutdown() {
    ClearAllPlayer();
    ReleaseTemplates();
}

// PlayerJoin and ChangeRate let no index past this test, so a seat's RateIndex can be used to look
// up its bet in BulletRate.
bool ScenePlayerMgr::IsRate(u8 rateIndex) {
    return rateIndex < BulletSetting::BulletRate.size();
}

// Both bounds count: the first is the size of the barrel templates, the second the number of
// cannons in the settings, and the two need not agree.
bool ScenePlayerMgr::IsCannon(u8 launcherType) {
    return launcherType < ConstValue::MAX_LAUNCHER_NUM && launcherType < LauncherSetting::LauncherDataList.size();
}

// Both refusals come before anything is changed, so after false the seat is just as it was.
bool ScenePlayerMgr::PlayerJoin(PlayerExtraData player, ClientSeatId seat, u8 rateIdx, LauncherByte launcher) {
    if (GetPlayer(seat)) {
        LogWarning("Seat palyer already exists:{}", SeatIndex(seat));
        return false;
    }
    if (!IsRate(rateIdx) || !IsCannon(launcher.Type)) {
        LogError("Seat {} cannot have cannon {} at rate {}", SeatIndex(seat), launcher.Type, rateIdx);
        return false;
    }
    // The slot has to be filled before ShowHead and OpenBar run, because both reach the player
    // through GetPlayer(seat).
    m_PlayerList[SeatIndex(seat)] = std::make_unique<ScenePlayer>(std::move(player), seat, rateIdx, launcher.Type);
    ScenePlayer& joined = *GetPlayer(seat);
    joined.Launcher.Init();
    ShowHead(joined);
    OpenBar(seat);
    return true;
}

// A small ImgCrc is an index and gets its built-in picture at once. Otherwise it is a checksum to
// look up, and when no texture comes back the head is left as it is.
void ScenePlayerMgr::ShowHead(const ScenePlayer& player) {
    const PlayerData& data = player.Player.playerData;
    if (data.ImgCrc < GlobalHallUIMgr::BuiltInHeads)
        SetPlayerHeader(data.ID, player.ClientSeat, GlobalHallUIMgr::Instance().GetFaceTexture(data.ImgCrc, data.ID));
    else if (const TexturePtr head = HeaderManager::Instance().GetPlayerHeader(
                 data.ID, data.ImgCrc, HeaderOptType::HEADER_SCENE, u32{SeatIndex(player.ClientSeat)}))
        SetPlayerHeader(data.ID, player.ClientSeat, Picture(head));
}

void ScenePlayerMgr::SetPlayerHeader(u32 playerId, ClientSeatId seat, const Picture& head) {
    if (ScenePlayer* player = GetPlayer(seat); player && player->Player.playerData.ID == playerId)
        player->Launcher.SetPlayerImg(head, playerId);
}

// The bar may open after the player has left, so the owner of each callback is GetPlayer(seat).
void ScenePlayerMgr::OpenBar(ClientSeatId seat) {
    WindowsManager& windows = WindowsManager::Instance();
    // The kind of room decides which bar opens. The bar is opened again for whoever joins, and the
    // callback then updates the part that belongs to that seat.
    switch (SceneRuntime::SceneLogic()->GetGroupRoomType()) {
        case GroupRoomType::EG_BIGMATCH_TABLE_GROUP:
            return windows.Open<BigMatchBullet>(GetPlayer(seat), [this, seat](BigMatchBullet& bar) {
                bar.SetWaitForUIState(seat, false);
                RefreshGold(seat);
            });
        case GroupRoomType::EG_BULLET_TABLE_GROUP:
            return windows.Open<BulletFishUI>(GetPlayer(seat), [seat](BulletFishUI& bar) {
                bar.ShowGZEffect(seat);
                bar.UpdateData();
            });
        default:
            return windows.Open<SkillBar>(GetPlayer(seat), [this, seat](SkillBar& bar) {
                // The other seats share this bar but not its contents, so their joining must not
                // set up the local player's game and counts again.
                if (seat == m_MyClientSeat) {
                    bar.InitFishingPatternGame(seat);
                    bar.UpdateData();
                }
                bar.SetWaitForUIState(seat, false);
                RefreshGold(seat);
            });
    }
}

void ScenePlayerMgr::PlayerLeave(ClientSeatId seat) {
    if (!GetPlayer(seat))
        return LogError("Seat not found player:{}", SeatIndex(seat));
    // From here on GetPlayer(seat) is null, so a head or a gold refresh that still arrives for the
    // seat does nothing.
    Vacate(seat);
    SceneRuntime::BulletMgr().PlayerLeave(seat);
    // Or the next to sit here would be paid for fish that are still dying.
    SceneRuntime::FishMgr().ForgetUnpaidCatches(seat);
    SceneRuntime::EffectMgr().GetGoldEffect().ForgetGold(seat);
    // Which bar is open depends on the room, hence the tests. This brings back the waiting sign
    // that OpenBar had hidden.
    if (SkillBar::Instance)
        SkillBar::Instance->SetWaitForUIState(seat, true);
    if (BigMatchBullet::Instance)
        BigMatchBullet::Instance->SetWaitForUIState(seat, true);
}

// The cannon is shut down at once and just the memory waits. Moving the pointer out leaves null in
// the slot, which is what marks the seat as free.
void ScenePlayerMgr::Vacate(ClientSeatId seat) {
    if (ScenePlayer* player = GetPlayer(seat)) {
        player->Leave();
        m_Departed.push_back(std::move(m_PlayerList[SeatIndex(seat)]));
    }
}

// Unlike PlayerLeave, this and ClearPlayer leave bullets, unpaid catches and the waiting signs
// alone.
void ScenePlayerMgr::ClearAllPlayer() {
    ClearPlayer();
    Vacate(m_MyClientSeat);
}

void ScenePlayerMgr::ClearPlayer() {
    for (const ClientSeatId seat : AllClientSeats)
        if (seat != m_MyClientSeat)
            Vacate(seat);
}

std::optional<ClientSeatId> ScenePlayerMgr::GetPlayer(u32 userId) const {
    for (const auto& player : m_PlayerList)
        if (player && player->Player.playerData.ID == userId)
            return player->ClientSeat;
    return std::nullopt;
}

// A gold of 0 books nothing but still refreshes the labels. The booking must come first, or the
// labels would show the old balance.
void ScenePlayerMgr::UpdatePlayerGold(ClientSeatId seat, i64 gold) {
    if (gold != 0)
        PlayerRole::Instance().OnAddUserGlobelByCatchedData(seat, gold);
    RefreshGold(seat);
}

void ScenePlayerMgr::UpdatePlayerGold(u32 userId) {
    if (const std::optional<ClientSeatId> seat = GetPlayer(userId))
        RefreshGold(*seat);
}

void ScenePlayerMgr::RefreshGold(ClientSeatId seat) {
    if (GetPlayer(seat))
        GetPlayer(seat)->Launcher.UpdateUserGold();
}

void ScenePlayerMgr::UpdateEnergy(i32 energy) {
    if (MySelf())
        MySelf()->Launcher.UpdateEnergy(energy);
}

// Nothing shows of a laser until the server grants it, so a refusal leaves nothing to undo.
void ScenePlayerMgr::LaunchLaserFailed(const NetCmdLaunchFailed&) {}

void ScenePlayerMgr::LaunchLaser(ClientSeatId seat, i16 degree) {
    if (GetPlayer(seat))
        GetPlayer(seat)->Launcher.LaunchLaser(degree);
}

void ScenePlayerMgr::PlayCD(f32 CDTime) {
    for (const auto& player : m_PlayerList)
        if (player)
            player->Launcher.PlayCD(CDTime);
}

// Skills that belong to no cannon are dropped here: 4 (the lock), 5, 11, 12 and 13 get through,
// while 1 (freeze) does not.
void ScenePlayerMgr::ShowOtherUserSkill(ClientSeatId seat, bool state, u8 skillType) {
    if (GetPlayer(seat) && (IsSkillBullet(skillType) || SkillType{skillType} == SkillType::SKILL_LOCK))
        GetPlayer(seat)->Launcher.SetSkillActive(skillType, state);
}

void ScenePlayerMgr::UpdateMyLauncherChange() {
    if (MySelf())
        MySelf()->Launcher.UpdateLauncherChange();
}

void ScenePlayerMgr::ChangeLauncherAngle(Vec3 dir, ClientSeatId seat) {
    if (GetPlayer(seat))
        GetPlayer(seat)->Launcher.UpdatOtherAngle(dir);
}

void ScenePlayerMgr::ShowFishSceneEffect(ClientSeatId seat, u16 rate, i64 gold) {
    // Both ends of a range belong to it: with MinRate 10 and MaxRate 50, a rate of 50 still
    // matches and 51 does not.
    const SceneFishEffectState* rule =
        FindIf(GlobalEffectConfig::mStateList,
               [rate](const SceneFishEffectState& state) { return state.MinRate <= rate && rate <= state.MaxRate; });
    // Tested before the shock, so a catch without gold, without a matching range or for an empty
    // seat does not shake the background either.
    if (gold <= 0 || !rule || !GetPlayer(seat))
        return;
    if (rule->IsShock)
        SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_BOSS);
    GetPlayer(seat)->Launcher.ShowFishEffect(static_cast<EffectFishType>(rule->EffectType), gold);
}

void ScenePlayerMgr::NewPlayerProtect() {
    SceneRuntime::SceneLogic()->ChangeDestLauncher(0);
    SceneRuntime::SceneLogic()->ChangeDestRate(0);
}
