#include "core/overlay/ui_common_hint_wnd.h"

#include "core/game_tools.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "ui/controls/toggle.h"

namespace {

std::string OrText(std::string_view given, std::string_view key) {
    return given.empty() ? StringTable::GetString(key) : std::string(given);
}

}  // namespace

void UICommonHintWnd::InitObj() {
    res = ResManager::Instance().LoadObject("UICommonHintWnd", "ExtraRes/UI/");
}

void UICommonHintWnd::SetHint(std::string_view text) {
    SetHint(StringTable::GetString("VD_0002"), text);
}

void UICommonHintWnd::SetHint(std::string_view title, std::string_view text) {
    SetHint(title, text, {.Label = StringTable::GetString("VD_0001")});
}

void UICommonHintWnd::SetHint(std::string_view title, std::string_view text, HintButton centre) {
    Present(title, text, false);
    SetButton("CenterBtn", OrText(centre.Label.value_or(""), "publictext13"), centre.Clicked);
}

void UICommonHintWnd::SetHint(std::string_view title, std::string_view text, HintButton left, HintButton right) {
    Present(title, text, true);
    SetButton("LeftBtn", OrText(left.Label.value_or(""), "publictext13"), left.Clicked);
    SetButton("RightBtn", right.Label.value_or(StringTable::GetString("VD_0003")), right.Clicked);
}

void UICommonHintWnd::SetHintWithToggle(std::string_view title, std::string_view text, HintButton left,
                                        HintButton right) {
    SetHint(title, text, std::move(left), std::move(right));
    if (const Ref<Toggle> toggle = GameTools::GetCommpent<Toggle>(m_BaseWndObject, "TogPrompt")) {
        toggle->Changed.Remove(this);
        toggle->SetOn(false);
        toggle->Changed.Add(this, [](bool on) { PromptToggled(on); });
        toggle->GetNode().SetActive(true);
    }
}

void UICommonHintWnd::Present(std::string_view title, std::string_view text, bool twoButtons) {
    ++m_Showing;
    if (!res)
        InitObj();
    if (!m_BaseWndObject && res)
        m_BaseWndObject = res->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    Show(false);  // Being shown again replays the dialog's opening.
    Show(true);
    GameTools::SetLabelText(m_BaseWndObject, "Title/TitleLabel", OrText(title, "publictext12"));
    GameTools::SetLabelText(m_BaseWndObject, "ContextLabel", text);
    GameTools::SetActive(m_BaseWndObject, "CenterBtn", !twoButtons);
    GameTools::SetActive(m_BaseWndObject, "LeftBtn", twoButtons);
    GameTools::SetActive(m_BaseWndObject, "RightBtn", twoButtons);
    GameTools::SetActive(m_BaseWndObject, "TogPrompt", false);
}

void UICommonHintWnd::SetButton(const std::string& name, std::string_view label, Callback<> clicked) {
    GameTools::SetLabelText(m_BaseWndObject, name + "/Label", label);
    OnClick(name, [this, clicked] {
        const u32 answered = m_Showing;
        clicked();
        if (m_Showing == answered)
            Show(false);
    });
}
