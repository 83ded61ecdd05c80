// The bar of a big match: the bullets left, today's score, and the two skills that are allowed.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "scene_hud/bars/skill_buttons.h"
#include "scene_hud/bars/skill_use.h"
#include "sea/seats.h"

class Label;

class BigMatchBullet final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/BigMatchBullet";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static inline Ref<BigMatchBullet> Instance;
    static std::span<const WidgetField<BigMatchBullet>> DeclaredWidgets();

    void UpdateData();
    void SetWaitForUIState(ClientSeatId seat, bool shown);

    // A skill that had to be bought takes a second press.
    void UseSkill(SkillType type) { m_Use.UseSkill(type); }
    void BuySucessUseSkill() { m_Use.BuySucessUseSkill(); }
    void SetSkillState(f32 cdTime, SkillType type, bool state, std::span<const u8> skillNoUse = {}) {
        m_Buttons.SetSkillState(cdTime, type, state, skillNoUse);
    }
    void CloseSkillButton();
    void ShowSkillButton();

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void UpdateBulletInfo(i32 used);
    void UpdateSourceInfo(i32 score);
    static void UpdateOhterInfo(u32 userId);
    void UseAccelerate();
    void UseLock();
    void LeaveTable();

    SkillButtons m_Buttons;
    SkillUse m_Use;
    Ref<Node> m_PublicButtons;
    Ref<Node> m_AccelerateButton;
    Ref<Node> m_LockButton;
    Ref<Label> m_BulletsLeft;
    Ref<Label> m_Score;
    Ref<Node> m_WaitingForSeats;  // A child for each seat, by its number.
};
