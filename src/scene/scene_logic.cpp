/*
 * Runs one table from the join to the way back to the hall. Init checks the join and starts a
 * routine that brings up the managers, seats the player and waits for the path file; the start
 * count holds the server's commands back until it ends. A reconnect comes in through ResetScene,
 * which seats the player again and then empties the table. From then on Handle drops table
 * commands until the server's reset message arrives. Shutdown takes the managers down before the
 * global access to the scene is cut.
 */
#include "scene/scene_logic.h"

#include "base/const_value.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/effects/global_effect_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "logon/global_logon.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/table.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "player_data/statistics/role_game_data.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/fish/path_manager.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/prizes/scene_chest_mgr.h"
#include "scene_skills/scene_effect_mgr.h"
#include "scene_skills/scene_skill_mgr.h"

namespace {

// Null for a room that the configuration does not have. The later uses dereference it unchecked,
// because SeatToTake has accepted the same join before them.
const TableInfo* RoomOf(const JoinRoomData& jrd) {
    return Find(FishConfig::Instance().m_TableInfo.m_TableConfig, jrd.RoomID);
}

// The seat of a join whose room, seat, rate and cannon all exist; otherwise nothing, and the join is logged.
std::optional<ServerSeatId> SeatToTake(const JoinRoomData& jrd) {
    // The byte packs more than the cannon's type; only the type is checked.
    const u8 cannon = LauncherByte::Unpack(jrd.LauncherType).Type;
    const std::optional<ServerSeatId> seat = ToServerSeat(jrd.Seat);
    if (RoomOf(jrd) && seat && ScenePlayerMgr::IsRate(jrd.RateIndex) && ScenePlayerMgr::IsCannon(cannon))
        return seat;
    LogError("Cannot sit in room {} at seat {} with cannon {} and rate {}", jrd.RoomID, jrd.Seat, cannon,
             jrd.RateIndex);
    return std::nullopt;
}

}  // namespace

SceneLogic::SceneLogic()
    : m_BulletMgr(std::make_unique<SceneBulletMgr>()),
      m_EffectMgr(std::make_unique<SceneEffectMgr>()),
      m_SkillMgr(std::make_unique<SceneSkillMgr>()),
      m_FishMgr(std::make_unique<SceneFishMgr>()),
      m_PlayerMgr(std::make_unique<ScenePlayerMgr>()),
      m_ChestMgr(std::make_unique<SceneChestMgr>()) {}

// Defined here, where the managers are complete types. The header only declares them, and
// unique_ptr needs the full type to delete one.
SceneLogic::~SceneLogic() = default;

bool SceneLogic::Init(ILogicUI& ui, const LogicParams& params) {
    const auto* jrd = std::get_if<JoinRoomData>(&params);
    // Refused before anything has been changed or started, so a failed Init leaves nothing to
    // undo.
    if (!jrd || !SeatToTake(*jrd))
        return false;
    m_LogicUI = &ui;
    // The count starts at 0, which reads as complete. It must go up before the routine starts, or
    // commands would be let through to managers that are not ready.
    AddStartCount();
    // The routine takes the join by value. It runs on for many frames after Init has returned,
    // when the caller's parameters may be gone.
    Routines::Start(this, MainInitProcedure(*jrd));
    return true;
}

// One manager a frame, so that the loading view keeps moving.
Routine SceneLogic::MainInitProcedure(JoinRoomData jrd) {
    // Comes first because the SceneRuntime accessors dereference the scene that is set here.
    SceneRuntime::Init(*this);
    m_RoomGroupType = RoomOf(jrd)->Group;
    m_FishMgr->Init();
    co_await EndOfFrame();
    m_BulletMgr->Init();
    co_await EndOfFrame();
    m_LauncherEftMgr.Init();
    co_await EndOfFrame();
    m_PlayerMgr->Init();
    co_await EndOfFrame();
    m_SkillMgr->Init();
    co_await EndOfFrame();
    m_EffectMgr->Init();
    co_await EndOfFrame();
    m_ChestMgr->Init();
    co_await EndOfFrame();
    GlobalAudioMgr::Instance().InitFishAudio();
    co_await EndOfFrame();
    GlobalAudioMgr::Instance().InitBossAudio();
    co_await EndOfFrame();
    SceneLogicUI::Instance->InitByScene();
    // Needs the player manager that was set up above. Passing true skips the refresh: the table is
    // still empty, and the refresh would make Handle drop the first table commands.
    ResetScene(jrd, true);
    // The path file is parsed apart from this routine and may take longer than it. Waiting here
    // holds back the commands that launch fish along those paths.
    while (!PathManager::Instance().IsInitOK())
        co_await EndOfFrame();
    SubStartCount();
}

void SceneLogic::SubStartCount() {
    // Only the call that brings the count to 0 opens the table. If someone else has added a start
    // meanwhile, this goes from 2 to 1 and the loading view stays up.
    if (--m_InitStartCount != 0)
        return;
    GlobalLoading::CloseLoading();
    LogicManager::Instance().InitCompletion();
}

void SceneLogic::ResetScene(const JoinRoomData& jrd, bool bFirst) {
    NetServices::Instance().SetCmdHandler(this);
    const std::optional<ServerSeatId> seat = SeatToTake(jrd);
    // Init has checked the first join, but after a reconnect the data is new and the room or seat
    // may not hold.
    if (!seat)
        return BackToHall();
    ResetPlayerData(jrd, *seat);
    if (!bFirst)
        RefreshScene(false);
}

void SceneLogic::ResetPlayerData(const JoinRoomData& jrd, ServerSeatId serverSeat) {
    SceneObjMgr::Instance().SwapBackgroundImage(true);
    // Despite its name, m_RoomTypeID takes the room id, the key into the table configuration.
    // m_RoomType below is the kind shown in the room picker.
    m_RoomTypeID = jrd.RoomID;
    m_TableID = jrd.TableID;
    m_RoomType = jrd.RoomType;
    m_RoomRateIndex = RoomOf(jrd)->MinRate;
    m_ChatMinRate = RoomOf(jrd)->ChatMinRate;
    SceneRuntime::BackgroundIndex = jrd.BackgroundImage;

    // Must come before the translation on the next line, which depends on whose view is set.
    SceneRuntime::SetViewer(serverSeat);
    const ClientSeatId seat = SceneRuntime::View().ServerToClientSeat(serverSeat);
    m_PlayerMgr->SetMyClientSeat(seat);
    // Clears the seats before the join below, so that after a reconnect nobody is left from the
    // earlier seating.
    m_PlayerMgr->ClearAllPlayer();
    Me().SetSeat(SeatIndex(seat));

    const PlayerData me{Me().GetNickName(), Me().GetUserID(), static_cast<u8>(Me().GetLevel()), Me().GetFaceID(),
                        PlayerRole::Instance().GetPlayerGlobelBySeat(seat)};
    m_PlayerMgr->PlayerJoin({me}, seat, jrd.RateIndex, LauncherByte::Unpack(jrd.LauncherType));
    m_PlayerMgr->UpdateEnergy(jrd.Energy);
}

void SceneLogic::RefreshScene(bool bSendResetCmd) {
    m_PlayerMgr->ClearPlayer();
    // The record that the server is about to send has this gold in it.
    m_FishMgr->ForgetUnpaidCatches();
    m_FishMgr->ClearAllFish(false);
    m_BulletMgr->ClearAllBullet();
    m_EffectMgr->Shutdown();
    FallDown::ForgetReward();
    if (SceneLogicUI::Instance)
        SceneLogicUI::Instance->ClearShows();
    // Made here, not received. It goes through the same method as the server's own laser failure,
    // so there is one way to end a laser.
    NetCmdLaunchFailed laserOff;
    laserOff.FailedType = 1;
    m_PlayerMgr->LaunchLaserFailed(laserOff);
    // Raised before the request below goes out, so the answer cannot come while the flag is still
    // down.
    m_bRefreshScene = true;
    if (bSendResetCmd)
        PlayerRole::Instance().RoleInfo().ResetSceneInfo();
}

void SceneLogic::Update(f32 delta) {
    m_EffectMgr->Update(delta);
    m_FishMgr->Update(delta);
    m_SkillMgr->Update(delta);
    m_BulletMgr->Update(delta);
    m_ChestMgr->Update(delta);
    m_PlayerMgr->Update(delta);
    m_ChestMgr->UpdateInvTime(delta);
}

void SceneLogic::UpdateInvTime(f32 delta) {
    // Counts up to CLEAR_TIME and then ends the pause. SetClearScene sets the time back to 0, so a
    // second clearing during a pause starts it over.
    if (m_bClearScene) {
        m_fClearTime += delta;
        m_bClearScene = m_fClearTime < ConstValue::CLEAR_TIME;
    }
    CountDownGoldFishTime(delta);
}

void SceneLogic::CountDownGoldFishTime(f32 delta) {
    // Once the time has run out, this test stops later ticks, so the dialog is shown once. With
    // 0.1 left and ticks of 0.04, the third tick shows it.
    if (!IsGoldFishScene || GoldFishTime <= 0)
        return;
    GoldFishTime -= delta;
    if (GoldFishTime <= 0)
        GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString("ohtertext221"),
                                                         {.Label = {}, .Clicked = {this, [this] { BackToHall(); }}});
}

void SceneLogic::SetVIPFishTime() {
    const u8 level = Me().GetVipLevel();
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, level);
    // Away from a VIP table, or with a level that has no entry, GoldFishTime keeps its value.
    if (!IsGoldFishScene || level == 0 || !vip)
        return;
    // The allowance is in minutes and the time used in seconds: 30 minutes with 600 seconds used
    // leaves 1200.
    const i64 left = WrappingSub(i64{vip->GoldTableDayMin} * 60, Me().GetGoldFishTime());
    // Just above nothing, so that the next tick shows the dialog.
    GoldFishTime = left == 0 ? 0.1f : static_cast<f32>(left);
}

void SceneLogic::SetClearScene() {
    SceneLogicUI::Instance->ShowClearSceneMsg();
    m_fClearTime = 0;
    m_bClearScene = true;
}

void SceneLogic::CatchFish(const CatchedData& cd) {
    PlayerRole::Instance().HandeCatchFishData(cd);
    if (SceneLogicUI::Instance)
        SceneLogicUI::Instance->ShowWonderfulUI(cd);
}

// Sends nothing, unlike the overloads that take an angle. It only passes a shot on to the player's
// role.
void SceneLogic::LaunchBullet(ClientSeatId seat, u8 bulletType, u8 rateIndex) {
    PlayerRole::Instance().HandleLaunchBullet(seat, bulletType, rateIndex);
}

void SceneLogic::StateChanged(NetState state) {
    if (state == NetState::NET_DISCONNECT)
        GlobalLogon::Instance().ReconnectServer();
}

void SceneLogic::BackToHall() {
    GlobalLoading::ShowLoading();
    HeaderManager::Instance().ClearCachTexture();
    // On the old server the player is logged off instead, and no request to leave the table is
    // sent.
    if (SceneMain::IsUserOldServer())
        return LogicManager::Instance().LogOff();
    NetServices::Instance().Send(CL_Cmd_LeaveTable());
    PlayerRole::Instance().RoleGameData().OnHandleRoleLeaveTable();
    LogicManager::Instance().Back();
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound2);
    SceneObjMgr::Instance().SetWaterEffect(true);
}

void SceneLogic::Shutdown() {
    GlobalHallUIMgr::CloseHead();
    m_FishMgr->Shutdown();
    m_BulletMgr->Shutdown();
    m_PlayerMgr->Shutdown();
    m_SkillMgr->Shutdown();
    m_EffectMgr->Shutdown();
    m_ChestMgr->ShutDown();
    FallDown::ForgetReward();
    GlobalEffectMgr::Instance().Clear();
    // Must follow the managers' shutdown: from here on an accessor such as SceneRuntime::PlayerMgr
    // has no scene to dereference.
    SceneRuntime::Shutdown();
    PlayerRole::Instance().OnUserLeaveTable();
    GlobalAudioMgr::Instance().UnLoadFishAudio();
}
