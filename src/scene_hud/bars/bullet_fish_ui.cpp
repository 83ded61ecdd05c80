#include "scene_hud/bars/bullet_fish_ui.h"

#include "config/settings/battle_settings.h"
#include "engine/scene/bindings.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"
#include "scene_hud/bars/leave_table.h"
#include "scene_hud/bars/skill_use.h"

REGISTER_WINDOW(BulletFishUI);

std::span<const WidgetField<BulletFishUI>> BulletFishUI::DeclaredWidgets() {
    static constexpr WidgetField<BulletFishUI> widgets[]{
        WidgetAt<&BulletFishUI::m_BannerNode>("gz"),
    };
    return widgets;
}

void BulletFishUI::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    for (const auto& [type, path] : {std::pair{SkillType::SKILL_GOLD_BULLET, "Skill/GlodBullet"},
                                     std::pair{SkillType::SKILL_WHITE_BULLET, "Skill/ButtonWhiteBullet"}}) {
        m_Buttons.Add(type, GetNode().Find(path));
        OnClick(path, [this, skill = type] { UseSkill(skill); });
    }
    OnClick("back", [] { LeaveRunningTable(); });
    m_Banner.Init(m_BannerNode);
    PlayerRole::Instance().ItemManager().GetAllItemMap();  // Asks for the bag, the first time.
    UpdateData();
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
