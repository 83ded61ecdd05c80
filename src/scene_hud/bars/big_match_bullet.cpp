#include "scene_hud/bars/big_match_bullet.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "engine/scene/bindings.h"
#include "player/roles/role_me.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/leave_table.h"

REGISTER_WINDOW(BigMatchBullet);

std::span<const WidgetField<BigMatchBullet>> BigMatchBullet::DeclaredWidgets() {
    static constexpr WidgetField<BigMatchBullet> widgets[]{
        WidgetAt<&BigMatchBullet::m_PublicButtons>("Public/Button"),
    };
    return widgets;
}

void BigMatchBullet::OnCreate() {
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfBulletCount, [this](i32 used) { UpdateBulletInfo(used); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfToDayIntegral, [this](i32 score) { UpdateSourceInfo(score); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchOhterBulletCount, UpdateOhterInfo);
    Instance = this;

    for (const auto& [type, path] : {std::pair{SkillType::SKILL_ACCELERATE, "Public/Button/ButtonAccelerate"},
                                     std::pair{SkillType::SKILL_LOCK, "Public/Button/ButtonLock"}}) {
        m_Buttons.Add(type, GetNode().Find(path));
        OnClick(path, [this, skill = type] { UseSkill(skill); });
    }
    OnClick("break", [] { LeaveRunningTable(); });

    UpdateData();
    UpdateBulletInfo(Me().GetBigMatchBulletCount());
    UpdateSourceInfo(Me().GetBigMatchToDayIntegral());
}

void BigMatchBullet::OnUpdate(f32 delta) {
    m_Use.Update(delta);
    m_Buttons.Update(delta);
}

void BigMatchBullet::UpdateData() {
    for (const SkillButtons::Button& button : m_Buttons.All()) {
        const u32 count = SkillUse::CountInBag(button.type, true);
        SkillButtons::ShowCount(button, count);
        if (count != 0)
            SkillButtons::HidePrice(button);
        else
            SkillButtons::ShowPrice(button);
    }
}

void BigMatchBullet::UpdateBulletInfo(i32 used) {
    GameTools::SetLabelText(&GetNode(), "bullet/bg/value",
                            ToText(i64{FishConfig::Instance().m_BigMonthConfig.BulletCount} - used, "N0"));
}

void BigMatchBullet::UpdateSourceInfo(i32 score) {
    GameTools::SetLabelText(&GetNode(), "source/bg/value", ToText(score, "N0"));
}

void BigMatchBullet::UpdateOhterInfo(u32 userId) {
    if (SceneRuntime::SceneLogic())
        SceneRuntime::PlayerMgr().UpdatePlayerGold(userId);
}

void BigMatchBullet::SetWaitForUIState(ClientSeatId seat, bool shown) {
    GameTools::SetActive(&GetNode(), Format("WaitOherPlayer/{0}", SeatIndex(seat)), shown);
}

void BigMatchBullet::CloseSkillButton() {
    SkillButtons::Slide(m_PublicButtons, true);
}

void BigMatchBullet::ShowSkillButton() {
    SkillButtons::Slide(m_PublicButtons, false);
}
