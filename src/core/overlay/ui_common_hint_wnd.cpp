#include "core/overlay/ui_common_hint_wnd.h"

#include "core/game_tools.h"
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

void PlaceAt(const Ref<Node>& root, std::string_view path, f32 y) {
    if (const Ref<Node> node = root->Find(path))
        node->SetPosition({node->Position().x, y, 0});
}

// Gives the kit's dialog frame the height that its text and buttons need, with the buttons at its bottom.
void FitHeight(const Ref<Node>& dialog) {
    const Ref<Label> label = dialog->Find<Label>("ContextLabel");
    const Ref<Node> toggle = dialog->Find("TogPrompt");
    const f32 toggleRow = toggle->IsActive() ? ToggleRow : 0;
    const f32 bands = TitleBand + ButtonBand + 2 * Spacing + toggleRow;
    // Measured in the most room that it may have, since the text is laid out in its label's box.
    label->SetHeight(MostHeight);
    const f32 height = std::clamp(label->TextSize().y + bands, LeastHeight, MostHeight);
    const f32 top = height / 2;

    SetDialogHeight(*dialog, height);
    for (const std::string_view button : {"LeftBtn", "RightBtn", "CenterBtn"})
        PlaceAt(dialog, button, ButtonBand / 2 + 15 - top);
    PlaceAt(dialog, "TogPrompt", ButtonBand + ToggleRow / 2 + 12 - top);
    label->SetHeight(height - bands + Spacing);
    PlaceAt(dialog, "ContextLabel", (ButtonBand + toggleRow - TitleBand) / 2);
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
    FitHeight(m_BaseWndObject);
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
    FitHeight(m_BaseWndObject);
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
