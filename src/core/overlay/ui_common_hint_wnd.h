// The one confirmation dialog; get it from GlobalHallUIMgr::GetHintWnd. Each call fills it afresh. A button runs its
// callback and hides the dialog. An empty title or first label stands for the usual one.
#pragma once

#include <optional>

#include "base/callback.h"
#include "base/hook.h"
#include "core/windows/base_wnd.h"
#include "engine/resources/prefab.h"

struct HintButton {
    std::optional<std::string> Label;
    Callback<> Clicked;
};

class UICommonHintWnd final : public BaseWnd {
public:
    // Told the state of the "do not ask again" toggle.
    static inline Hook<void(bool on)> PromptToggled;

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
    void SetButton(const std::string& name, std::string_view label, Callback<> clicked);

    std::shared_ptr<Prefab> res;
    u32 m_Showing = 0;  // Counts the calls, so that a button can tell whether its callback has asked something new.
};
