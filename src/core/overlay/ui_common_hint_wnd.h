// The one confirmation dialog; get it from GlobalHallUIMgr::GetHintWnd. Each call fills it afresh. A button runs its
// callback and hides the dialog. An empty title or first label stands for the usual one.
#pragma once

#include <optional>

#include "base/callback.h"
#include "base/hook.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"

class Label;
class Toggle;

struct HintButton {
    std::optional<std::string> Label;
    Callback<> Clicked;
};

class UICommonHintWnd final : public BaseWnd {
public:
    // Told the state of the "do not ask again" toggle.
    static inline Hook<void(bool on)> PromptToggled;
    static std::span<const WidgetField<UICommonHintWnd>> DeclaredWidgets();

    void InitObj();
    void ShutDown() { CloseWindow(); }

    void SetHint(std::string_view text);
    void SetHint(std::string_view title, std::string_view text);
    void SetHint(std::string_view title, std::string_view text, HintButton centre);
    // hint.SetHint("", question, {.Clicked = {this, [this] { Buy(); }}}, {});
    void SetHint(std::string_view title, std::string_view text, HintButton left, HintButton right);
    void SetHintWithToggle(std::string_view title, std::string_view text, HintButton left, HintButton right);

private:
    void Present(std::string_view title, std::string_view text, bool twoButtons);
    void SetButton(const Ref<Node>& button, const Ref<Label>& caption, std::string_view label, Callback<> clicked);
    void FitHeight();

    std::shared_ptr<Prefab> res;
    Ref<Label> m_Title;
    Ref<Label> m_Context;
    Ref<Toggle> m_Prompt;  // "Do not ask again".
    Ref<Node> m_LeftButton, m_RightButton, m_CentreButton;
    Ref<Label> m_LeftLabel, m_RightLabel, m_CentreLabel;
    u32 m_Showing = 0;  // Counts the calls, so that a button can tell whether its callback has asked something new.
};
