/*
 * Shows the banner for one catch at a time. ShowWonderfulUI resets the count and gives one shared
 * delay to the tween, the chest effect and the count, so that they begin together. UpDataUIScroe,
 * called once a frame, then runs the delay down, counts up and hides the banner when its time is
 * over.
 */
#include "scene_skills/gold/scene_wonderful.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/effects/global_effect_mgr.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "player/catched_data.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 ShowSeconds = 3.8f;

f32 StartDelay(const CatchedData& cd) {
    constexpr std::array afterSkill{2.0f, 0.2f, 2.2f};  // Lightning, freeze and tornado.
    // SubType is the index: a skill of SubType 1 waits 0.2 s, while SubType 3 and any other kind
    // of catch get 0.1 s.
    return cd.CatchType == CatchKind::Skill && cd.SubType < afterSkill.size() ? afterSkill[cd.SubType] : 0.1f;
}

}  // namespace

std::span<const WidgetField<SceneWonderful>> SceneWonderful::DeclaredWidgets() {
    static constexpr WidgetField<SceneWonderful> widgets[]{
        WidgetAt<&SceneWonderful::m_SocreLabel>("Label"),
        WidgetAt<&SceneWonderful::m_TweenScale>(""),
    };
    return widgets;
}

void SceneWonderful::Init() {
    m_BaseWndObject = Instantiate(LayoutPath, SceneObjMgr::Instance().UIPanelTransform());
    Show(false);
    BindWidgets(*this, *m_BaseWndObject);
    m_EftObj = ResManager::Instance().LoadObject("UIEf_Chests2", "SceneRes/Prefab/Effect/Chest/");
}

void SceneWonderful::ShowWonderfulUI(const CatchedData& cd) {
    if (!m_BaseWndObject)
        return;
    m_Delay = StartDelay(cd);
    m_LifeTime = ShowSeconds;
    m_Scroe = cd.GoldNum;
    m_Counted = 0;
    m_SocreLabel->SetText("0");
    Show(true);
    m_TweenScale->Delay = m_Delay;
    m_TweenScale->Restart();

    EndChestEffect();
    const Ref<Node> chest = m_EftObj->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    m_GlobalEffect = GlobalEffectMgr::Instance().AddEffect({chest, m_Delay, ShowSeconds});
}

bool SceneWonderful::UpDataUIScroe(f32 deltaTime) {
    if (!IsShown())
        return false;
    if (m_Delay > 0) {
        m_Delay -= deltaTime;
        // False here although the banner is shown, so false does not mean hidden.
        return false;
    }
    if (++m_Index % 2 == 0 && m_Counted < m_Scroe)
        CountUp(deltaTime);
    m_LifeTime -= deltaTime;
    Show(m_LifeTime >= 0);
    return IsShown();
}

void SceneWonderful::CountUp(f32 deltaTime) {
    // With 1000 gold at 60 frames a second a step is 23, and 44 steps in every second frame take
    // about 1.5 s. Small amounts would truncate to 0, so a step is at least 1.
    const i64 step = Truncate<i64>(std::max(static_cast<f32>(m_Scroe) * deltaTime * 1.4f, 1.0f));
    m_Counted += std::min(step, m_Scroe - m_Counted);
    m_SocreLabel->SetText(ToText(m_Counted));
}

void SceneWonderful::DestorySelf() {
    EndChestEffect();
    if (m_BaseWndObject)
        Show(false);
}

void SceneWonderful::EndChestEffect() {
    if (const auto effect = std::exchange(m_GlobalEffect, nullptr))
        effect->Life = effect->Delay = 0;
}

void SceneWonderful::ShutDown() {
    EndChestEffect();
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
    m_EftObj.reset();
}
