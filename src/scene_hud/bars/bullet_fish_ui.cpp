/*
 * Runs a bar with two torpedo buttons. A press goes through UseGoldTorpedo or UseWhiteTorpedo to
 * UseSkill, which checks the VIP level and the bag before it asks the scene to fire; the count and
 * the cooldown are not touched there, but by UpdateData and PlayCD. Those two loop over the
 * buttons added in OnCreate. OnUpdate drives the banner, the cooldowns and the closing check.
 */
#include "scene_hud/bars/bullet_fish_ui.h"

#include "config/settings/battle_settings.h"
#include "engine/scene/bindings.h"
#include "net/protocol/commands/game.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"
#include "scene_hud/bars/leave_table.h"
#include "scene_hud/bars/skill_use.h"

REGISTER_WINDOW(BulletFishUI);

// Each button has a guard of its own, so waiting for one torpedo's answer does not hold the other.
// Both lists name NetCmdSkillFailed, because a refusal is an answer too.
std::span<const WidgetField<BulletFishUI>> BulletFishUI::DeclaredWidgets() {
    static constexpr WidgetField<BulletFishUI> widgets[]{
        WidgetAt<&BulletFishUI::m_BannerNode>("gz"),
        WidgetAt<&BulletFishUI::m_GoldTorpedoButton>("Skill/GlodBullet"),
        WidgetAt<&BulletFishUI::m_WhiteTorpedoButton>("Skill/ButtonWhiteBullet"),
        SendsAt<&BulletFishUI::UseGoldTorpedo, &BulletFishUI::m_FiringGold>(
            "Skill/GlodBullet", UntilAnswer<NetCmdSkillGoldBullet, NetCmdSkillFailed>()),
        SendsAt<&BulletFishUI::UseWhiteTorpedo, &BulletFishUI::m_FiringWhite>(
            "Skill/ButtonWhiteBullet", UntilAnswer<NetCmdSkillWhiteBullet, NetCmdSkillFailed>()),
        HeldAt<&BulletFishUI::LeaveTable>("back", "the loading view, which covers the screen at once"),
    };
    return widgets;
}

void BulletFishUI::OnCreate() {
    Instance = this;
    // Fills the node fields, so it has to come before Add and Init, which are handed those nodes.
    BindWidgets(*this);
    m_Buttons.Add(SkillType::SKILL_GOLD_BULLET, m_GoldTorpedoButton);
    m_Buttons.Add(SkillType::SKILL_WHITE_BULLET, m_WhiteTorpedoButton);
    m_Banner.Init(m_BannerNode);
    PlayerRole::Instance().ItemManager().GetAllItemMap();  // Asks for the bag, the first time.
    // Has to follow the two Add calls, or the loop would find no buttons to fill.
    UpdateData();
}

void BulletFishUI::UseGoldTorpedo() {
    UseSkill(SkillType::SKILL_GOLD_BULLET);
}

void BulletFishUI::UseWhiteTorpedo() {
    UseSkill(SkillType::SKILL_WHITE_BULLET);
}

void BulletFishUI::LeaveTable() {
    LeaveRunningTable();
}

void BulletFishUI::OnUpdate(f32 delta) {
    m_Banner.Update(delta);
    m_Buttons.Update(delta);
    UpdateBombTime();
}

void BulletFishUI::UpdateData() {
    for (const SkillButtons::Button& button : m_Buttons.All()) {
        SkillButtons::ShowCount(button, SkillUse::CountInBag(button.type, true));
        SkillButtons::HidePrice(button);
    }
}

void BulletFishUI::UseSkill(SkillType type) {
    if (!SkillUse::CheckVipLevel(type))
        return;
    // The empty bag is tested first to give it its own message. If a shot takes 2, a count of 0
    // gives ohtertext18, 1 gives ohtertext128, and 2 goes on to the scene.
    const u32 count = SkillUse::CountInBag(type);
    if (count == 0)
        return SkillUse::Refuse("ohtertext18");
    if (count < SkillUse::ConsumeCount(type))
        return SkillUse::Refuse("ohtertext128");
    SceneRuntime::SceneLogic()->UseSkill(type);
}

void BulletFishUI::PlayCD() {
    for (SkillButtons::Button& button : m_Buttons.All())
        if (const SkillData* skill = SkillUse::Settings(button.type))
            button.CoolDown.Start(skill->CDTime);
}

void BulletFishUI::UpdateBombTime() {
    constexpr u8 TorpedoTableType = 6;
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    if (scene && scene->GetGroupRoomType() == GroupRoomType::EG_BULLET_TABLE_GROUP)
        m_Closing.UpdateTableTime(TorpedoTableType);
}
