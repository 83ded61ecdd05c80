/*
 * Loads the shared pieces of the interface over several frames, drives them each frame and picks
 * pictures for faces and VIP levels. Init only starts the LoadInStages routine and returns, so the
 * pieces become ready later. Windows that live elsewhere are loaded, updated and closed through
 * hooks, in step with the tips held here.
 */
#include "core/global_hall_ui_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "core/logic/init_logic.h"
#include "core/resources/res_manager.h"
#include "core/spend_guard.h"
#include "core/windows/windows_manager.h"

bool GlobalHallUIMgr::Init() {
    // Counted before the routine starts, so that InitLogic::IsCompletion stays false until the
    // matching EndInit at the end of LoadInStages.
    InitLogic::StartInit();
    Routines::Start(m_Lifetime, LoadInStages());
    return true;
}

Routine GlobalHallUIMgr::LoadInStages() {
    for (u32 i = 0; i < BuiltInHeads; ++i) {
        // A head that is not found leaves its slot as a default Picture.
        if (const Picture* head = Pictures::Find("ExtraRes/UI/Image/HeadImage/GlobalWind_Head_" + std::to_string(i)))
            m_HeadTextureUI[i] = *head;
    }
    co_await EndOfFrame();
    m_DiagleTwo.InitObj();
    m_SysTipsUI.InitObj();
    co_await EndOfFrame();
    LoadWindows();
    co_await EndOfFrame();
    m_objGiftBtneff = ResManager::Instance().LoadObject("UIEF_CharmClick", "ExtraRes/Effect/Prefabs/UIEFCharmClick/");
    InitLogic::EndInit();
}

void GlobalHallUIMgr::Update(f32 delta) {
    UpdateWindows(delta);
    m_SysTipsUI.Update(delta);
    SpendGuard::Update();
}

void GlobalHallUIMgr::ShutDown() {
    ShutDownFriendSysWnd();
    WindowsManager::Instance().EndStage(LivesWith::Player);
    CloseWindows();
}

std::string GlobalHallUIMgr::VipFrame(i64 level) {
    // Level 15 gives "vip_10" and -1 gives "vip_0".
    return "vip_" + std::to_string(std::clamp<i64>(level, 0, HighestVipFrame));
}

std::string GlobalHallUIMgr::VipFrame(std::string_view level) {
    return VipFrame(Parse<i64>(level).value_or(0));
}

std::string GlobalHallUIMgr::VipBadge(i64 level, std::string_view name) {
    // The name is a format pattern: "Vip_Icon_0{0}" at level 12 gives "Vip_Icon_010".
    return Format(name, std::clamp<i64>(level, 0, HighestVipBadge));
}

Picture GlobalHallUIMgr::GetFaceTexture(u32 faceId, u32 userId) const {
    if (faceId < BuiltInHeads)
        return m_HeadTextureUI[faceId];
    // The hook takes the user first, the reverse of this method's order.
    const TexturePtr custom = FindCustomFace(userId, faceId);
    return custom ? Picture(custom) : m_HeadTextureUI[0];
}
