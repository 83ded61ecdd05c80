// The bar's two layouts, the fishing tables' and the matches', and the cannon that each gives.
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/scene_logic_ui.h"
#include "ui/widgets/label.h"

using enum GroupRoomType;

// While mIsMatch is set the match layout stays, and this call changes nothing.
void SkillBar::InitFishingPatternGame(ClientSeatId seat) {
    if (!SceneRuntime::SceneLogic() || mIsMatch)
        return;
    m_FishingPattern->SetActive(true);
    // The old flag decides: if it was false the seat effect plays, and a repeated call goes
    // straight on to refresh the room.
    if (!std::exchange(m_IsInit, true))
        ShowGZEffect(seat);
    ShowRoom(seat);
}

// Dereferences the scene without a check, so the caller has to make sure that one exists, as
// InitFishingPatternGame does.
void SkillBar::ShowRoom(ClientSeatId seat) {
    const SceneLogic& scene = *SceneRuntime::SceneLogic();
    const bool fishCoins = scene.GetGroupRoomType() == EG_FISHCOIN_TABLE_GROUP;
    const bool bombs = scene.GetGroupRoomType() == EG_BOMB_TABLE_GROUP;

    m_TableId->SetActive(scene.GetRoomType() == PublicRoomType::MM);
    m_TableId->SetPosition({0, fishCoins ? 338 : 213, 0});
    m_TableIdLabel->SetText(StringTable::Fill("ohtertext206", scene.GetTableID()));

    m_Left->SetActive(!fishCoins);
    // A room type without an entry in the table leaves the super call button as it was.
    if (const TableInfo* room = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, scene.GetRoomTypeID()))
        m_SuperCallButton->SetActive(room->IsSuperCall != 0);
    m_BulletButton->SetActive(!fishCoins && !bombs && !SceneLogic::IsGoldFishScene);
    m_CallButton->SetActive(!bombs);
    m_LuckDrawButton->SetActive(bombs);
    m_LuckDrawPanel->SetActive(bombs);

    const bool leftSide = SeatIndex(seat) == 0 || SeatIndex(seat) == 3;
    m_Benefit.SetBoxPosition({leftSide ? 148 : 638, -118, 0});
}

void SkillBar::InitMatchPatternGame() {
    mIsMatch = true;
    m_FishingPattern->SetActive(false);
    m_MatchPattern->SetActive(true);
    m_TaskPanel->SetActive(false);

    // Add moves both skills from their table buttons to the match ones. It comes before
    // UpdateData, which writes counts, prices and locks to the button that an entry holds.
    m_Buttons.Add(SkillType::SKILL_ACCELERATE, m_MatchAccelerate);
    m_Buttons.Add(SkillType::SKIIL_CALL, m_MatchCall);
    m_AcceleratePrice->SetActive(false);
    UpdateData();
    for (const std::string_view seat : {"2", "3"})
        GameTools::SetActive(m_WaitingForSeats, seat, false);
    // Here the flag works the other way round: the effect plays if it was set, and clearing it
    // keeps a second call from playing it again.
    if (std::exchange(m_IsInit, false))
        ShowGZEffect(SceneRuntime::MyClientSeat());
}

void SkillBar::MatchChangeLauncher(u8 launcherType) {
    if (!SceneRuntime::SceneLogic() || !ScenePlayerMgr::IsCannon(launcherType))
        return;
    if (ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf())
        me->Launcher.ChangeLauncher(launcherType, true);
}

void SkillBar::ChangeLauncher() {
    if (const Ref<SceneLogicUI> ui = SceneLogicUI::Instance)
        ui->ShowChangeLauncherWnd();
}
