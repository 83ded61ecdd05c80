// The panel that slides in while the player's accelerate skill runs: the time left, pause, and the two speeds. The
// skill drives it; the pause and the speed are the skill's own state.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class PositionTween;
class Slider;
class Sprite;

class KB_UI final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/KB_UI";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static inline Ref<KB_UI> Instance;
    static std::span<const WidgetField<KB_UI>> DeclaredWidgets();

    void ShowKB_UI();
    void FinishKB_UI();
    void ShowTweenPlay();
    void CloseTweenPlay();

    // The share of the skill's time that is left.
    void UpdateKBTime(f32 time);
    void RestKBUI();
    // Puts the highlight on the button of that speed, if there is one.
    void SetKBUIState(u8 state);
    void UpdateKBPauseUI();

private:
    void OnCreate() override;
    void ButtonStop();
    // The highlight moves when the server answers.
    void AskForDoubleSpeed();
    void AskForFourfoldSpeed();
    void ShowPaused(bool paused);

    Ref<PositionTween> mTween;
    Ref<Slider> mKBSlider;
    Ref<Node> m_Marker;
    Ref<Sprite> m_PausePlate;
    Ref<Sprite> m_PauseIcon;
};
