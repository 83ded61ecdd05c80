// The big-win banner: it pops up over a bursting chest, and counts up to the gold of a catch.
#pragma once

#include <memory>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class GlobalEffectData;
class Label;
class Prefab;
class ScaleTween;
struct CatchedData;

class SceneWonderful final : public BaseWnd {
public:
    static constexpr std::string_view LayoutPath = "SceneRes/Prefab/UI/Wonderful/Wonderful_UI";
    static std::span<const WidgetField<SceneWonderful>> DeclaredWidgets();
    void Init();
    // Starts afresh if it is showing. It waits for a skill's own effect first.
    void ShowWonderfulUI(const CatchedData& cd);
    // True while it is counting or showing the result.
    bool UpDataUIScroe(f32 deltaTime);
    // Hides it, and ends its chest.
    void DestorySelf();
    void ShutDown();

private:
    void CountUp(f32 deltaTime);
    void EndChestEffect();

    Ref<Label> m_SocreLabel;
    Ref<ScaleTween> m_TweenScale;
    std::shared_ptr<Prefab> m_EftObj;
    std::shared_ptr<GlobalEffectData> m_GlobalEffect;
    f32 m_Delay = 0;
    f32 m_LifeTime = 0;
    i64 m_Scroe = 0;
    i64 m_Counted = 0;
    u32 m_Index = 0;  // The count steps in every second frame.
};
