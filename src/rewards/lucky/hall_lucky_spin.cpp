// The spin: the question and the request, the wheel's two phases, and the prize that it stops at.
#include "base/containers.h"
#include "base/format.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/render/vague.h"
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
#include "ui/widgets/sprite.h"

namespace {

void SetCollider(Node& root, std::string_view path, bool enabled) {
    if (const Ref<Node> node = root.TryFind(path))
        if (const Ref<HitArea> collider = node->Get<HitArea>())
            collider->SetEnabled(enabled);
}

void StopTween(Node& root, std::string_view path) {
    if (const Ref<Node> node = root.TryFind(path))
        if (const Ref<Tween> tween = node->Get<Tween>())
            tween->Stop();
}

void RestartTween(Node& root, std::string_view path) {
    if (const Ref<Node> node = root.TryFind(path))
        if (const Ref<Tween> tween = node->Get<Tween>())
            tween->Restart();
}

}  // namespace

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
    GameTools::SetActive(GetNode(), "inptr/start", false);
    GameTools::SetActive(GetNode(), "inptr/start", true);
    // On the window, not on a persistent object, so that a window closed by the hall takes its spin with it.
    StartRoutine(WaitDelay(relust));
    SetCollider(GetNode(), "inptr/Luacky", false);
    ShowLabel();
}

void HallLucky::ResetLuacky() {
    for (std::size_t position = 0; position < SlotCount; ++position) {
        DrawSlot(position);
        Node& slot = *m_Slots[position];
        StopTween(slot, "icon");
        StopTween(slot, "entity");
        StopTween(slot, "s");
        GameTools::SetActive(m_Slots[position], "s", false);
    }
    GameTools::SetActive(GetNode(), "ef", false);
    GameTools::SetActive(GetNode(), "big", false);
    GameTools::SetActive(GetNode(), "inptr/point/ef", false);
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

void HallLucky::ShowResult(u16 relust) {
    Node& root = GetNode();
    GameTools::SetActive(root, "inptr/point/ef", true);
    for (const Ref<Tween>& tween : {mResultAlpha, mResultScale})
        if (tween)
            tween->Restart();
    SetCollider(root, "inptr/Luacky", true);

    const tagLuckyRoullete* slot = Find(LuckyRules::Wheel().m_Lucky, relust);
    const std::optional<tagItemOnce> prize = slot ? LuckyRules::FirstItemOf(slot->RewardID) : std::nullopt;
    const tagItemConfig* config = prize ? LuckyRules::ItemOf(prize->ItemID) : nullptr;
    const bool isReward = slot && slot->Type == static_cast<u8>(LuackyType::Reward);
    if (!slot || !prize || !config) {
        // A result that the configuration cannot name still ends the spin, with the panel's empty picture.
        GameTools::SetActive(root, "Result/icon", false);
        GameTools::SetActive(root, "Result/iconnew", true);
        GameTools::SetLabelText(root, "Result/Label", StringTable::GetString("lucky_nothing"));
        GameTools::SetActive(root, "Result", true);
        GameTools::SetActive(root, "Result/Share", false);
        GameTools::SetActive(root, "Result/Cancel", true);
        return EndSpin();
    }
    if (!isReward) {
        GameTools::SetActive(root, "ef", false);
        GameTools::SetSpriteName(root, "Result/icon", LuckyRules::IconOf(prize->ItemID), true);
        GameTools::SetActive(root, "Result/iconnew", false);
        GameTools::SetActive(root, "Result/icon", true);
        GameTools::SetLabelText(root, "Result/Label", Format("{0}×{1}", config->ItemName, prize->ItemSum));
        for (const char* path : {"Result", "Result/Share", "Result/Cancel"})
            GameTools::SetActive(root, path, true);
        if (const Ref<Sprite> backdrop = m_ResultBackdrop; backdrop && Vague::Instance)
            Vague::Instance->GetVagueTexture({this, [backdrop](TexturePtr blurred) {
                                                  if (!backdrop)
                                                      return;
                                                  backdrop->SetPicture(std::move(blurred));
                                                  backdrop->SetColor(Color::White);
                                              }});
    }
    PlayRelustEF(relust, slot->RewardID, isReward);
    EndSpin();
}

void HallLucky::PlayRelustEF(u16 relust, u16 rewardId, bool isReward) {
    if (isReward)
        GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{rewardId});
    else
        GameTools::SetActive(GetNode(), "big", true);
    if (const Ref<Node>* slot = Find(luck, relust)) {
        RestartTween(**slot, "icon");
        RestartTween(**slot, "s");
        GameTools::SetActive(*slot, "s", true);
    }
}

void HallLucky::EndSpin() {
    SetCollider(GetNode(), "inptr/Luacky", true);
    toStart = false;
    ShowLabel();
}
