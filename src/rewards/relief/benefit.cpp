/*
 * Shows the relief chest and sends the claim when it is tapped. Update counts down to the next
 * Step, which works out afresh from the player's gold, claim count and cool-down whether the chest
 * shows and rocks. OnClick tests the same conditions again before it sends, because a tap can fall
 * between two steps. Init has to run first, as it binds the widgets that Step and Rock use.
 */
#include "rewards/relief/benefit.h"

#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "net/net_services.h"
#include "net/protocol/commands/role.h"
#include "player/player_role.h"
#include "player/role_vip.h"
#include "player/roles/role_me.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

namespace {

u32 Now() {
    return SystemTime::Instance().GetSystemTimeTotalSecond();
}

// With the last relief at second 1000, a cool-down of 5 minutes and the clock at 1100, 1300 - 1100
// leaves 200 seconds.
u32 CooldownLeftNow() {
    return Benefit::CooldownLeft(Me().BenefitTime(), FishConfig::Instance().m_RoleProtect.ProtectCDMin, Now());
}

void ShowHint(std::string_view key) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(StringTable::GetString(key));
}

}  // namespace

std::span<const WidgetField<Benefit>> Benefit::DeclaredWidgets() {
    static constexpr WidgetField<Benefit> widgets[]{
        // The chest, which rocks while relief can be had.
        WidgetAt<&Benefit::BoxObj>("Box"),
        WidgetAt<&Benefit::m_tweenRot>("Box"),
        WidgetAt<&Benefit::m_tweenScale>("Box"),
        // What a table shows beside it: relief to take, or the cool-down left.
        WidgetAt<&Benefit::m_Resut>("Resut"),
        WidgetAt<&Benefit::m_TimeLabel>("Label"),
        // A tap asks for relief.
        SendsAt<&Benefit::OnClick, &Benefit::m_Claiming>("Box", UntilAnswer<LC_Cmd_RoleProtect>()),
    };
    return widgets;
}

void Benefit::Init(Ref<Node> tf, bool bInscene) {
    m_ObjItem = tf;
    BindWidgets(*this, *tf);
    // The chest starts at rest with no result shown; m_fUpdate begins at 0, so the first Update
    // with a positive dTime already runs a Step.
    m_tweenRot->Stop();
    m_tweenScale->Stop();
    m_Resut->SetActive(false);
    m_bInScene = bInscene;
}

void Benefit::SetBoxPosition(Vec3 vect) {
    if (m_ObjItem)
        m_ObjItem->SetPosition(vect);
}

bool Benefit::Update(f32 dTime) {
    if (!m_ObjItem)
        return true;
    m_fUpdate -= dTime;
    if (m_fUpdate > 0)
        return true;
    // The wait starts over in full and does not make up for lost time: a frame of one second runs
    // one Step, not five.
    m_fUpdate = StepSeconds;
    Step();
    return true;
}

bool Benefit::CanClaimMore() const {
    // With an AddAlmsSum of 3, counts 0, 1 and 2 may still claim and 3 may not.
    return Me().BeneFitCount() < PlayerRole::Instance().RoleVip().AddAlmsSum();
}

void Benefit::Step() {
    const u32 left = CooldownLeftNow();
    // In the hall only the rocking changes; the node's visibility and the label are left alone.
    if (!m_bInScene)
        return Rock(CanClaimMore() && IsPoor() && left == 0);

    // The cool-down is no part of this test, so at a table the chest stays visible while the time
    // runs down.
    const bool shown = CanClaimMore() && IsPoor();
    m_ObjItem->SetActive(shown);
    if (!shown)
        return;
    Rock(left == 0);
    m_TimeLabel->GetNode().SetActive(left != 0);
    m_Resut->SetActive(left == 0);
    m_TimeLabel->SetText(left != 0 ? CooldownText(left) : StringTable::GetString("BenefitBen"));
}

void Benefit::Rock(bool bRock) {
    // Step calls this about five times a second, so the tweens are touched only on a change. They
    // start and stop together, which lets m_tweenRot answer for both.
    if (bRock && !m_tweenRot->IsEnabled()) {
        m_tweenRot->PlayForward();
        m_tweenScale->PlayForward();
    } else if (!bRock && m_tweenRot->IsEnabled()) {
        m_tweenRot->Stop();
        m_tweenScale->Stop();
    }
}

// In the hall poor means below a configured sum; at a table it means unable to pay for the
// cheapest shot.
bool Benefit::IsPoor() const {
    const i64 gold = Me().GetGlobel();
    if (!m_bInScene)
        return gold < FishConfig::Instance().m_RoleProtect.OpenProtectGlobelSum;
    const std::optional<i64> shot = LowestShotCost(Me().GetTableTypeID());
    // At a rate of 100 and a Consume of 2 a shot costs 200: 199 gold can count as poor, 200
    // cannot. A table with no known cost never counts as poor.
    if (!shot || gold >= *shot)
        return false;
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    // While a bullet of the player's own is still out, the answer is no; without a scene it is no
    // as well.
    return scene && !scene->BulletMgr().HaveBullet(SceneRuntime::MyClientSeat());
}

// The first condition that fails picks the hint, so a player with enough gold hears of that even
// when the day's claims are used up.
void Benefit::OnClick() {
    if (!IsPoor())
        return ShowHint("BenefitGold");
    if (!CanClaimMore())
        return ShowHint("BenefitCount");
    if (CooldownLeftNow() != 0)
        return ShowHint("BenefitTime");
    NetServices::Instance().Send(CL_Cmd_RoleProtect());
}
