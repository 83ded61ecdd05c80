// Why a press on the bar goes no further: a feature that the operator has switched off for the player, or the
// server's refusal of a skill.
#include "base/containers.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/game.h"
#include "rewards/pop_ups/charge_tips_wnd.h"
#include "scene_hud/bars/skill_bar.h"

namespace {

// By BarFeature.
constexpr std::array<std::string_view, 5> SwitchOffMarks = {
    "Public/Button/ButtonLock/lock",
    "Public/Button/ButtonAccelerate/lock",
    "FishingPattern/ContainerRight/ButtonCall/lock",
    "FishingPattern/ContainerRight/ButtonFrozen/lock",
    "Public/Button/ButtonAuto/lock",
};

// SkillFail casts the server's byte straight to this type, so the order is part of the protocol:
// counting from 1, SFT_IsInFirstClear is 7.
enum class SkillFailedType : u8 {
    SFT_CD = 1,
    SFT_INVALID,
    SFT_COUNT,
    SFT_UNLOCK,
    SFT_BIND,
    SFT_CLARION,
    SFT_IsInFirstClear
};

// SFT_UNLOCK, SFT_BIND and numbers outside the list, such as 0 or 8, share the default text.
std::string_view FailureKey(SkillFailedType failure) {
    switch (failure) {
        case SkillFailedType::SFT_CD:
            return "Skill_Tip_cd";
        case SkillFailedType::SFT_INVALID:
            return "Skill_Tip_invalid";
        case SkillFailedType::SFT_COUNT:
            return "Skill_Tip_count";
        case SkillFailedType::SFT_CLARION:
            return "Skill_TipSuperCall";
        case SkillFailedType::SFT_IsInFirstClear:
            return "Skill_TipSuperCall1";
        default:
            return "UOM_PhoneLogon_Check_Failed_4";
    }
}

}  // namespace

// Has to run before ApplySwitches and CheckSwitch, which use the marks without a null check.
void SkillBar::BindSwitchOffMarks() {
    for (std::size_t i = 0; i < std::size(SwitchOffMarks); ++i)
        m_SwitchOffMarks[i] = GetNode().Find(SwitchOffMarks[i]);
}

// Keeps the whole state, because CheckSwitch takes its text from it later. A flag of "1" hides the
// mark and any other shows it: with the entries 1, 0, 1 the second mark is shown, the first and
// third are hidden, and the last two stay as they were.
void SkillBar::ApplySwitches(const UserPropStateDomain& state) {
    userPropState = state;
    const std::vector<std::string> flags = UserPropStateDomain::Entries(state.items);
    for (size_t i = 0; i < std::min(flags.size(), std::size(SwitchOffMarks)); ++i)
        m_SwitchOffMarks[i]->SetActive(flags[i] != "1");
}

// The mark is itself the record of the switch: while it shows, the press stops and the operator's
// text at the same index is put up.
bool SkillBar::CheckSwitch(BarFeature feature) {
    const auto index = static_cast<size_t>(feature);
    if (!m_SwitchOffMarks[index]->IsActive())
        return true;
    const std::string tips = AtOr(UserPropStateDomain::Entries(userPropState.itemstitle), index);
    WindowsManager::Instance().Open<ChargeTipsWnd>(this, [tips](ChargeTipsWnd& tip) { tip.tips = tips; });
    return false;
}

void SkillBar::SkillFail(const NetCmdSkillFailed& failure) {
    SkillUse::Refuse(FailureKey(SkillFailedType{failure.FailedType}));
}
