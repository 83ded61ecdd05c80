/*
 * Sets up the bar's skill buttons, checks their presses and keeps their look in step with the bag
 * and the VIP level. BuildSkills ties each path to Press, which turns away what the bar can judge
 * by itself and leaves the rest to UseSkill. UpdateData repaints counts and prices and ends in
 * UpdateSkillUser, whose VIP locks override both. SetSkillState brings a skill's start or end to
 * the buttons and its start to two shared overlays.
 */
#include "base/containers.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/bars/skill_use.h"
#include "ui/widgets/sprite.h"

using enum SkillType;

namespace {

struct ButtonPlace {
    SkillType Type;
    std::string_view Path;
    std::string_view Overlay = {};  // Where it is not the button's own "cd".
};

// The buttons with a price, a count and a cool-down.
constexpr ButtonPlace FullButtons[] = {
    {SKILL_DISASTER, "FishingPattern/ContainerLeft/Bullet/ButtonMeteorite"},
    {SKILL_LOCK, "Public/Button/ButtonLock"},
    {SKILL_ACCELERATE, "Public/Button/ButtonAccelerate"},
    {SKIIL_CALL, "FishingPattern/ContainerRight/ButtonCall"},
    {SKILL_FROZEN, "FishingPattern/ContainerRight/ButtonFrozen"},
    {SKILL_BRONZE_BULLET, "FishingPattern/ContainerLeft/Bullet/BronzeBullet",
     "FishingPattern/ContainerLeft/Bullet/Sprite/BronzeBullet/cd"},
    {SKILL_SILVER_BULLET, "FishingPattern/ContainerLeft/Bullet/SilverBullet"},
    {SKILL_GOLD_BULLET, "FishingPattern/ContainerLeft/Bullet/GlodBullet"},
    {SKILL_BULLET_SHOT, "FishingPattern/ContainerRight/Skill/Shot"},
    {SKILL_BULLET_PENETRATION_CHAIN, "FishingPattern/ContainerRight/Skill/Chain"},
    {SKILL_BULLET_PENETRATION_REBOUND, "FishingPattern/ContainerRight/Skill/Rebound"},
    {SKILL_BOSS_CALL, "FishingPattern/ContainerLeft/ButtonSuperCall"},
    {SKILL_WHITE_BULLET, "FishingPattern/ContainerLeft/Bullet/ButtonWhiteBullet"},
};

// Those that only take presses; the last two until a match begins.
constexpr ButtonPlace PlainButtons[] = {
    {SKILL_LIGHTING, "FishingPattern/ContainerRight/Storms/Lightning"},
    {SKILL_FREEZE, "FishingPattern/ContainerRight/Storms/Freeze"},
    {SKILL_TORNADO, "FishingPattern/ContainerRight/Storms/Tornado"},
    {SKILL_ACCELERATE, "MatchPattern/Skill/ButtonAccelerate"},
    {SKIIL_CALL, "MatchPattern/Skill/ButtonCall"},
};

// Auto-fire has no skill type here, so ToggleAutoFire asks for its switch itself. No value means
// that Press has no switch to check.
std::optional<BarFeature> FeatureOf(SkillType type) {
    switch (type) {
        case SKILL_LOCK:
            return BarFeature::Lock;
        case SKILL_ACCELERATE:
            return BarFeature::Accelerate;
        case SKIIL_CALL:
            return BarFeature::Call;
        case SKILL_FROZEN:
            return BarFeature::Frozen;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SkillBar::BuildSkills() {
    Node& root = GetNode();
    for (const ButtonPlace& place : FullButtons) {
        m_Buttons.Add(place.Type, root.Find(place.Path),
                      place.Overlay.empty() ? nullptr : root.Find<Sprite>(place.Overlay));
        ::OnClick(this, &root, place.Path, HeldPress(SkillUse::ReuseLock), [this, type = place.Type] { Press(type); });
    }
    // These get no entry in m_Buttons here, so UpdateData and the cool-downs pass them by. The two
    // match buttons press the same skill types as the table's, and InitMatchPatternGame gives them
    // the entries.
    for (const ButtonPlace& place : PlainButtons)
        ::OnClick(this, &root, place.Path, HeldPress(SkillUse::ReuseLock), [this, type = place.Type] { Press(type); });
    BindSwitchOffMarks();

    mTipsCD[0].cdSprite = m_SkillCoolDown;
    mTipsCD[1].cdSprite = m_BulletCoolDown;
    PlayerRole::Instance().ItemManager().GetAllItemMap();  // Asks for the bag, the first time.
    UpdateSkillUser();
}

// The operator's switch comes first, so a feature that is off answers with the operator's text and
// not with a skill's refusal.
void SkillBar::Press(SkillType type) {
    if (const auto feature = FeatureOf(type); feature && !CheckSwitch(*feature))
        return;
    // UseSkill makes the same test for torpedoes and SKILL_DISASTER but not for the calls, so they
    // are stopped here.
    if ((type == SKIIL_CALL || type == SKILL_BOSS_CALL) && SceneRuntime::FishMgr().GetRandomFish())
        return SkillUse::Refuse("ohtertext217");
    if (type == SKILL_BOSS_CALL)
        return PressSuperCall();
    if (SkillUse::IsBullet(type))
        m_Bullets.KeepOpen();
    UseSkill(type);
}

void SkillBar::PressSuperCall() {
    const tagSuperCallPorpConfig& horn = FishConfig::Instance().m_SuperCallConfig;
    if (Me().GetVipLevel() < horn.UseMinVip)
        return SkillUse::Refuse("ohtertext227", horn.UseMinVip);
    // One role below the minimum is enough to refuse: with a minimum of 2, a table of levels 5, 3
    // and 1 fails because of the 1.
    for (const auto& [id, other] : PlayerRole::Instance().TableManager().GetTableRoleAll())
        if (other->GetVipLevel() < horn.UseTableMinVip)
            return SkillUse::Refuse("ohtertext214", horn.UseTableMinVip);
    UseSkill(SKILL_BOSS_CALL);
}

// isAutoFire is left alone here; FollowAutoFire sets it together with the marks.
void SkillBar::ToggleAutoFire() {
    if (CheckSwitch(BarFeature::AutoFire))
        SceneRuntime::PlayerMgr().SetAutoShot(!isAutoFire);
}

// The cannon's own box and the accelerate panel switch auto-fire too.
void SkillBar::FollowAutoFire(bool on) {
    if (std::exchange(isAutoFire, on) == on)
        return;
    m_AutoFireCoolDown->SetActive(!on);
    m_AutoFireOff->SetActive(!on);
}

void SkillBar::UpdateData() {
    if (!PlayerRole::Instance().ItemManager().GetAllItemMap())
        return;
    // Torpedoes show how many are left and no price. Other skills keep the count hidden and ask
    // for the price only when the bag holds none: three torpedoes read X3, while three of another
    // skill's item leave just the name.
    for (const SkillButtons::Button& button : m_Buttons.All()) {
        const bool torpedo = SkillUse::IsBullet(button.type);
        const u32 count = SkillUse::CountInBag(button.type);
        SkillButtons::ShowCount(button, torpedo ? count : 0);
        if (torpedo || count != 0)
            SkillButtons::HidePrice(button);
        else
            SkillButtons::ShowPrice(button);
    }
    // Comes last, because the loop may have shown prices and counts that a VIP lock has to hide
    // again.
    UpdateSkillUser();
}

// Only takes prices and counts away: when a lock goes, they come back with the next UpdateData.
void SkillBar::UpdateSkillUser() {
    for (const SkillButtons::Button& button : m_Buttons.All()) {
        const SkillData* skill = SkillUse::Settings(button.type);
        const bool locked = skill && Me().GetVipLevel() < skill->useLevel;
        button.Parts.m_VipLock->SetActive(locked);
        if (locked) {
            SkillButtons::HidePrice(button);
            SkillButtons::ShowCount(button, 0);
        }
    }
}

// The shared overlays hear only of a start and run out by themselves; the buttons need the end as
// well, to uncover the skills that were blocked.
void SkillBar::SetSkillState(f32 cdTime, SkillType type, bool state, std::span<const u8> skillNoUse) {
    if (state)
        SetTipsCD(type, cdTime);
    m_Buttons.SetSkillState(cdTime, type, state, skillNoUse);
}

void SkillBar::SetTipsCD(SkillType type, f32 cdTime) {
    if (SkillUse::IsLauncherBullet(type))
        mTipsCD[0].Start(cdTime);
    else if (SkillUse::IsExSkill(type) || SkillUse::IsBullet(type))
        mTipsCD[1].Start(cdTime);
}

void SkillBar::CloseSkillButton() {
    SkillButtons::Slide(m_PublicButtons, true);
}

void SkillBar::ShowSkillButton() {
    SkillButtons::Slide(m_PublicButtons, false);
}
