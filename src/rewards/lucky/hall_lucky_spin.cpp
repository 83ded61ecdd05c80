// The spin: the question and the request, and the wheel's two phases, speeding up and then slowing down.
#include "base/containers.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"

void HallLucky::StartLuacky() {
    if (toStart)
        return;
    std::string question;
    if (IsRedbagCoupons()) {
        if (Balance() == 0)
            return Tip("ohtertext192", ShortTip);
        question = StringTable::GetString("Prompt01");
    } else {
        if (Balance() < LuckyRules::Wheel().ConustNum)
            return Tip("Prompt03", ShortTip);
        question = StringTable::Fill("Prompt02", LuckyRules::Wheel().ConustNum);
    }
    const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI();
    if (!hall || hall->PLuckdraw)
        return callback();
    GlobalHallUIMgr::Instance().GetHintWnd().SetHintWithToggle("", question,
                                                               {.Clicked = {this, [this] { callback(); }}}, {});
}

void HallLucky::callback() {
    PlayerRole::Instance().RoleInfo().SendLucky(mLuackyID);
}

void HallLucky::EndStartLuacky(u16 relust) {
    if (relust == 0 || relust > rataion.size())
        return Tip("ohtertext225", LongTip);
    if (const Ref<HallLoginUI_Btns> bar = HallLoginUI_Btns::Instance)
        bar->RefreshAllWarningState();
    ResetLuacky();
    toStart = true;
    m_StartBurst->SetActive(false);
    m_StartBurst->SetActive(true);
    // On the window, not on a persistent object, so that a window closed by the hall takes its spin with it.
    StartRoutine(WaitDelay(relust));
    m_SpinButton->SetEnabled(false);
    ShowLabel();
}

void HallLucky::ResetLuacky() {
    for (std::size_t position = 0; position < SlotCount; ++position) {
        DrawSlot(position);
        m_Prizes[position].StopTweens();
    }
    m_Rays->SetActive(false);
    m_BigPrize->SetActive(false);
    m_ResultFlash->SetActive(false);
}

Routine HallLucky::WaitDelay(u16 relust) {
    const f32 from = LuckyRules::Normalized(m_Wheel->Angle());
    mTweenRotation->From = {0, 0, from};
    mTweenRotation->To = {0, 0, from - 360};
    mTweenRotation->Repeats = Repeat::Loop;
    mTweenRotation->Curve = Ease::Linear;
    mTweenRotation->Duration = LuckyRules::SpeedingUp.front().Seconds;
    mTweenRotation->Restart();
    for (const LuckyRules::Turn& turn : LuckyRules::SpeedingUp) {
        mTweenRotation->Duration = turn.Seconds;
        co_await Seconds(turn.Then);
    }
    mTweenRotation->Stop();
    Relust(relust);
}

void HallLucky::Relust(u16 relust) {
    mTweenRotation->From = {0, 0, LuckyRules::Normalized(m_Wheel->Angle())};
    mTweenRotation->To = {0, 0, static_cast<f32>(rataion[relust - 1])};
    mTweenRotation->Repeats = Repeat::Once;
    mTweenRotation->Curve = Ease::Out;
    mTweenRotation->Duration = LuckyRules::SlowingDown.front();
    mTweenRotation->Restart();
    StartRoutine(RelustSet(relust));
}

Routine HallLucky::RelustSet(u16 relust) {
    for (std::size_t step = 0; step < LuckyRules::SlowingDown.size(); ++step) {
        mTweenRotation->Duration = LuckyRules::SlowingDown[step];
        if (step + 1 < LuckyRules::SlowingDown.size())
            co_await Seconds(LuckyRules::SlowingStep);
    }
    co_await Seconds(LuckyRules::SettleSeconds);
    ShowResult(relust);
}

void HallLucky::EndSpin() {
    m_SpinButton->SetEnabled(true);
    toStart = false;
    ShowLabel();
}
