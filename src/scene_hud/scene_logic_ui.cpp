/*
 * Runs the table's UI from its start to its end. Init begins the window stage and prepares the
 * shows, InitByScene later opens the windows that suit the room, and Shutdown stops the shows and
 * ends the stage. In between, requests are passed on to a show held in Shows or to the windows
 * manager. The cannon window is also refreshed for a moment after it is opened.
 */
#include "scene_hud/scene_logic_ui.h"

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/catched_data.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/convert_fish_coin.h"
#include "scene_hud/kb_ui.h"
#include "scene_hud/scene_change_launcher.h"
#include "scene_skills/gold/scene_wonderful.h"
#include "scene_skills/gold/send_gift_eff.h"
#include "scene_skills/prizes/drop_item_manager.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/prizes/scene_lottery_draw.h"

// What is shown over the sea without being a window of the manager's.
struct SceneLogicUI::Shows {
    SceneWonderful m_Wonderful;
    SendGiftEff m_Gifteff;
    DropItemManager m_DropItem;
    // Unlike the other three, this show gets no time from Update.
    SceneLotteryDraw m_LotteryDraw;
};

SceneLogicUI::SceneLogicUI() : m_Shows(std::make_unique<Shows>()) {}
// The destructor is defined here because unique_ptr can delete Shows only where the type is
// complete.
SceneLogicUI::~SceneLogicUI() = default;

bool SceneLogicUI::Init(ILogic& logic, const LogicParams& /*params*/) {
    WindowsManager::Instance().BeginStage(LivesWith::Table);
    Instance = this;
    // Another kind of logic gives null, and then InitByScene opens nothing and UpdateInvTime does
    // nothing.
    m_Logic = dynamic_cast<SceneLogic*>(&logic);
    m_Shows->m_Wonderful.Init();
    m_Shows->m_Gifteff.Init();
    return true;
}

void SceneLogicUI::InitByScene() {
    if (!m_Logic)
        return;
    WindowsManager& windows = WindowsManager::Instance();
    // A bullet room gets BulletFishUI alone. The big match gets KB_UI with BigMatchBullet, and
    // other rooms get KB_UI with SkillBar.
    if (m_Logic->GetGroupRoomType() == GroupRoomType::EG_BULLET_TABLE_GROUP)
        return windows.Open<BulletFishUI>();

    windows.Open<KB_UI>();
    if (m_Logic->GetGroupRoomType() == GroupRoomType::EG_BIGMATCH_TABLE_GROUP)
        return windows.Open<BigMatchBullet>();
    windows.Open<SkillBar>(this, [](SkillBar& bar) {
        bar.UpdateUnLockDataInfo();
        bar.UpdateLotteryInfo();
    });
}

void SceneLogicUI::Update(f32 delta) {
    m_Shows->m_Wonderful.UpDataUIScroe(delta);
    m_Shows->m_DropItem.Update(delta);
    m_Shows->m_Gifteff.Update(delta);
}

void SceneLogicUI::UpdateInvTime(f32 delta) {
    constexpr f32 RefreshSpan = 0.2f;
    // isShow starts at 10, so nothing is refreshed until ShowChangeLauncherWnd sets it to 0. With
    // calls 0.06 s apart the refresh runs at 0, 0.06, 0.12 and 0.18, then stops at 0.24.
    if (!m_Logic || !m_Logic->InitCompletion() || isShow >= RefreshSpan)
        return;
    isShow += delta;
    if (SceneChangeLauncher::Instance)
        SceneChangeLauncher::Instance->UpdateLaunchData();
}

void SceneLogicUI::Shutdown() {
    m_Shows->m_Wonderful.ShutDown();
    m_Shows->m_Gifteff.ShutDown();
    m_Shows->m_DropItem.ShutDown();
    m_Shows->m_LotteryDraw.ShutDown();
    m_LockedFishUI.DestoryUI();
    SceneRuntime::HandleClickEvent = false;
    WindowsManager::Instance().EndStage(LivesWith::Table);
}

bool SceneLogicUI::IsBigWin(const CatchedData& cd) {
    const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf();
    // Catches by other seats and by plain bullets do not count, however large they are.
    if (!me || me->ClientSeat != cd.ClientSeat || cd.CatchType == CatchKind::Bullet)
        return false;
    // For a skill's catch, any gold at all is enough.
    if (cd.CatchType == CatchKind::Skill)
        return cd.GoldNum > 0;
    const u16* bet = At(BulletSetting::BulletRate, me->RateIndex);
    // Other catches must bring more than the base times the player's present bet. With a base of
    // 50 and a bet of 100, 5000 gold is not enough but 5001 is. The product is taken in 64 bits so
    // that it cannot overflow, and a rate index outside the table counts as no big win.
    return bet && cd.GoldNum > i64{ExtraSetting::WonderFulBase} * *bet;
}

void SceneLogicUI::ShowWonderfulUI(const CatchedData& cd) {
    if (IsBigWin(cd))
        m_Shows->m_Wonderful.ShowWonderfulUI(cd);
}

void SceneLogicUI::ShowClearSceneMsg() {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("clearmsg"), 4.5f);
}

void SceneLogicUI::ShowChangeLauncherWnd() {
    WindowsManager::Instance().Open<SceneChangeLauncher>();
    // Restarts the short refresh span. Refreshes that come before the rows exist are ignored by
    // the window itself.
    isShow = 0;
}

void SceneLogicUI::ShowFishCoinWnd() {
    WindowsManager::Instance().Open<ConvertFishCoin>(this, [](ConvertFishCoin& window) { window.HideBl = false; });
}

void SceneLogicUI::ShowGiftEff(ClientSeatId from, ClientSeatId to, u8 giftIndex) {
    m_Shows->m_Gifteff.ShowGiftEff(from, to, giftIndex);
}

void SceneLogicUI::MoveCard(Vec3 start, Vec3 end, u32 itemId, bool bigRandom) {
    m_Shows->m_DropItem.MoveDropCard(start, end, itemId, bigRandom);
}

void SceneLogicUI::MoveDropCard(Vec3 start, Vec3 end, const tagItemConfig& item, u32 count, bool bigRandom) {
    // Each card flies on its own: a count of 3 starts three flights of the same item, and 0 starts
    // none.
    for (u32 i = 0; i < count; ++i)
        MoveCard(start, end, item.ItemID, bigRandom);
}

void SceneLogicUI::ShowLotteryDraw() {
    m_Shows->m_LotteryDraw.ShowLottertDraw();
}

void SceneLogicUI::DestroyLottertDraw() {
    m_Shows->m_LotteryDraw.DestroySelf();
}

void SceneLogicUI::ClearShows() {
    // The window stage is not ended here, so the table's bars stay open, and FallDown has to be
    // closed by name.
    m_Shows->m_Wonderful.DestorySelf();
    m_Shows->m_Gifteff.ShutDown();
    m_Shows->m_DropItem.Clear();
    m_Shows->m_LotteryDraw.ShutDown();
    WindowsManager::Instance().Close<FallDown>();
}

void SceneLogicUI::ShowCardChoose(u16 rewardId) {
    m_Shows->m_LotteryDraw.m_cardChoose.ShowChooseCard(rewardId);
}
