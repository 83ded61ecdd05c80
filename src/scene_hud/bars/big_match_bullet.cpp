/*
 * Runs the bar of a big match table: bullets left, score, two skill buttons and a waiting sign per
 * seat. OnCreate binds the widgets, subscribes to the events that keep the numbers current, and
 * fills in the first values itself. The buttons lead to UseSkill, while the waiting signs are
 * switched from outside through Instance as players come and go.
 */
#include "scene_hud/bars/big_match_bullet.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "engine/scene/bindings.h"
#include "player/roles/role_me.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/leave_table.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(BigMatchBullet);

std::span<const WidgetField<BigMatchBullet>> BigMatchBullet::DeclaredWidgets() {
    // Static, because the returned span points into this table. The two skill buttons are listed
    // twice, once to fill the field and once to name the method that a press calls.
    static constexpr WidgetField<BigMatchBullet> widgets[]{
        WidgetAt<&BigMatchBullet::m_PublicButtons>("Public/Button"),
        WidgetAt<&BigMatchBullet::m_AccelerateButton>("Public/Button/ButtonAccelerate"),
        WidgetAt<&BigMatchBullet::m_LockButton>("Public/Button/ButtonLock"),
        WidgetAt<&BigMatchBullet::m_BulletsLeft>("bullet/bg/value"),
        WidgetAt<&BigMatchBullet::m_Score>("source/bg/value"),
        WidgetAt<&BigMatchBullet::m_WaitingForSeats>("WaitOherPlayer"),
        HeldAt<&BigMatchBullet::UseAccelerate>("Public/Button/ButtonAccelerate", SkillUse::ReuseLock),
        HeldAt<&BigMatchBullet::UseLock>("Public/Button/ButtonLock", SkillUse::ReuseLock),
        HeldAt<&BigMatchBullet::LeaveTable>("break", "the loading view, which covers the screen at once"),
    };
    return widgets;
}

void BigMatchBullet::OnCreate() {
    // Has to come first: the buttons added below and the labels written at the end are fields that
    // this call fills.
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfBulletCount, [this](i32 used) { UpdateBulletInfo(used); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfToDayIntegral, [this](i32 score) { UpdateSourceInfo(score); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchOhterBulletCount, UpdateOhterInfo);
    Instance = this;

    m_Buttons.Add(SkillType::SKILL_ACCELERATE, m_AccelerateButton);
    m_Buttons.Add(SkillType::SKILL_LOCK, m_LockButton);

    // The events report changes only, so without these three calls the bar would stay blank until
    // the first one.
    UpdateData();
    UpdateBulletInfo(Me().GetBigMatchBulletCount());
    UpdateSourceInfo(Me().GetBigMatchToDayIntegral());
}

void BigMatchBullet::UseAccelerate() {
    UseSkill(SkillType::SKILL_ACCELERATE);
}

void BigMatchBullet::UseLock() {
    UseSkill(SkillType::SKILL_LOCK);
}

void BigMatchBullet::LeaveTable() {
    LeaveRunningTable();
}

void BigMatchBullet::OnUpdate(f32 delta) {
    m_Use.Update(delta);
    m_Buttons.Update(delta);
}

// A skill the player owns shows its count alone. At 0 the price appears as well, and it is hidden
// again once the bag holds one.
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

// The event brings the bullets used, the label shows what is left: 500 configured and 120 used
// give 380. In i64 the difference keeps its sign if more were used than configured.
void BigMatchBullet::UpdateBulletInfo(i32 used) {
    m_BulletsLeft->SetText(ToText(i64{FishConfig::Instance().m_BigMonthConfig.BulletCount} - used));
}

void BigMatchBullet::UpdateSourceInfo(i32 score) {
    m_Score->SetText(ToText(score));
}

// Static, since it needs nothing of the window. The event may come when no table is running, and
// PlayerMgr() would throw then. For a user who is not seated nothing happens.
void BigMatchBullet::UpdateOhterInfo(u32 userId) {
    if (SceneRuntime::SceneLogic())
        SceneRuntime::PlayerMgr().UpdatePlayerGold(userId);
}

// The signs are child nodes named after the seat's index, so seat index 3 switches the child "3".
void BigMatchBullet::SetWaitForUIState(ClientSeatId seat, bool shown) {
    GameTools::SetActive(m_WaitingForSeats, ToText(SeatIndex(seat)), shown);
}

// Moves the parent node of both skill buttons, so they slide together; ShowSkillButton is the
// reverse.
void BigMatchBullet::CloseSkillButton() {
    SkillButtons::Slide(m_PublicButtons, true);
}

void BigMatchBullet::ShowSkillButton() {
    SkillButtons::Slide(m_PublicButtons, false);
}
