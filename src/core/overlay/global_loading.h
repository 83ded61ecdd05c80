// The full-screen loading view. Shown without progress it runs to full by itself, shows loading tips, and stays
// until its bar is visibly full; shown with progress, the caller drives the bar.
#pragma once

#include "base/hook.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Slider;

class GlobalLoading final : public View {
public:
    static constexpr f32 TimeOut = 100000;  // In effect, none.

    static inline Ref<GlobalLoading> Instance;
    static inline Hook<std::vector<std::string>()> LoadingTips;
    static std::span<const WidgetField<GlobalLoading>> DeclaredWidgets();

    // Both do nothing before the start scene exists.
    static void ShowLoading(std::string_view text = {}, f32 progress = 0, f32 timeout = TimeOut);
    static void CloseLoading();
    static bool IsUp() { return Instance && Instance->GetNode().IsActive(); }

    // False when the configuration has no tips.
    bool SetTipsString();

private:
    enum class Stage : u8 { Start, MostOfTheWay, Full };

    void OnCreate() override {
        Instance = this;
        BindWidgets(*this);
    }
    void OnUpdate(f32 delta) override;

    void Begin(std::string_view text, f32 progress, f32 timeout);
    void AdvanceStage();
    void ShowBar(f32 value);
    void Hide();

    f32 m_ProgressValue = 0;
    f32 m_TimeOut = 0;
    f32 m_NextTipIn = 0;
    f32 m_StageLeft = 0;
    Stage m_Stage = Stage::Start;
    bool m_Driven = false;
    bool m_CloseAsked = false;
    Ref<Slider> m_Progress;
    Ref<Label> m_Tip;
};
