#include "core/overlay/ui_common_hint_wnd.h"

#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "core/windows/dialog_frame.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

namespace {

// The frame is as high as its text needs, within these bounds, so that a line or two do not stand in a large panel.
constexpr f32 LeastHeight = 290;
constexpr f32 MostHeight = 400;
// From the frame's top edge to the foot of the title's band, and from its bottom edge to the top of the buttons.
constexpr f32 TitleBand = 40;
constexpr f32 ButtonBand = 100;
// The room between the text and either band, and the height of the "do not ask again" row when it shows.
constexpr f32 Spacing = 30;
constexpr f32 ToggleRow = 44;

std::string OrText(std::string_view given, std::string_view key) {
    return given.empty() ? StringTable::GetString(key) : std::string(given);
}

void PlaceAt(const Ref<Node>& node, f32 y) {
    node->SetPosition({node->Position().x, y, 0});
}

}  // namespace

std::span<const WidgetField<UICommonHintWnd>> UICommonHintWnd::DeclaredWidgets() {
    static constexpr WidgetField<UICommonHintWnd> widgets[]{
        WidgetAt<&UICommonHintWnd::m_Title>("Title/TitleLabel"),
        WidgetAt<&UICommonHintWnd::m_Context>("ContextLabel"),
        WidgetAt<&UICommonHintWnd::m_Prompt>("TogPrompt"),
        WidgetAt<&UICommonHintWnd::m_LeftButton>("LeftBtn"),
        WidgetAt<&UICommonHintWnd::m_LeftLabel>("LeftBtn/Label"),
        WidgetAt<&UICommonHintWnd::m_RightButton>("RightBtn"),
        WidgetAt<&UICommonHintWnd::m_RightLabel>("RightBtn/Label"),
        WidgetAt<&UICommonHintWnd::m_CentreButton>("CenterBtn"),
        WidgetAt<&UICommonHintWnd::m_CentreLabel>("CenterBtn/Label"),
    };
    return widgets;
}

// Gives the kit's dialog frame the height that its text and buttons need, with the buttons at its bottom.
void UICommonHintWnd::FitHeight() {
    const f32 toggleRow = m_Prompt->GetNode().IsActive() ? ToggleRow : 0;
    const f32 bands = TitleBand + ButtonBand + 2 * Spacing + toggleRow;
    // Measured in the most room that it may have, since the text is laid out in its label's box.
    m_Context->SetHeight(MostHeight);
    const f32 height = std::clamp(m_Context->TextSize().y + bands, LeastHeight, MostHeight);
    const f32 top = height / 2;

    SetDialogHeight(*m_BaseWndObject, height);
    for (const Ref<Node>& button : {m_LeftButton, m_RightButton, m_CentreButton})
        PlaceAt(button, ButtonBand / 2 + 15 - top);
    PlaceAt(&m_Prompt->GetNode(), ButtonBand + ToggleRow / 2 + 12 - top);
    m_Context->SetHeight(height - bands + Spacing);
    PlaceAt(&m_Context->GetNode(), (ButtonBand + toggleRow - TitleBand) / 2);
}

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
    SetButton(m_CentreButton, m_CentreLabel, OrText(centre.Label.value_or(""), "publictext13"), centre.Clicked);
}

void UICommonHintWnd::SetHint(std::string_view title, std::string_view text, HintButton left, HintButton right) {
    Present(title, text, true);
    SetButton(m_LeftButton, m_LeftLabel, OrText(left.Label.value_or(""), "publictext13"), left.Clicked);
    SetButton(m_RightButton, m_RightLabel, right.Label.value_or(StringTable::GetString("VD_0003")), right.Clicked);
}

void UICommonHintWnd::SetHintWithToggle(std::string_view title, std::string_view text, HintButton left,
                                        HintButton right) {
    SetHint(title, text, std::move(left), std::move(right));
    if (const Ref<Toggle> toggle = m_Prompt) {
        toggle->Changed.Remove(this);
        toggle->SetOn(false);
        toggle->Changed.Add(this, [](bool on) { PromptToggled(on); });
        toggle->GetNode().SetActive(true);
    }
    FitHeight();
}

void UICommonHintWnd::Present(std::string_view title, std::string_view text, bool twoButtons) {
    ++m_Showing;
    if (!res)
        InitObj();
    if (!m_BaseWndObject && res) {
        m_BaseWndObject = res->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
        BindWidgets(*this, *m_BaseWndObject);
    }
    // Being shown again replays the dialog's opening, and its buttons come afresh: a press that was on its way to
    // answer the last question lands on nothing.
    Show(false);
    Show(true);
    m_Title->SetText(OrText(title, "publictext12"));
    m_Context->SetText(text);
    m_CentreButton->SetActive(!twoButtons);
    m_LeftButton->SetActive(twoButtons);
    m_RightButton->SetActive(twoButtons);
    m_Prompt->GetNode().SetActive(false);
    FitHeight();
}

void UICommonHintWnd::SetButton(const Ref<Node>& button, const Ref<Label>& caption, std::string_view label,
                                Callback<> clicked) {
    caption->SetText(label);
    ::OnClick(this, button, {}, HeldPress("the dialog closes on the press, or the next one takes its place"),
              [this, clicked] {
                  const u32 answered = m_Showing;
                  clicked();
                  if (m_Showing == answered)
                      Show(false);
              });
}
