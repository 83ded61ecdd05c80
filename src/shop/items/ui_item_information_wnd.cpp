/*
 * Opens and closes the tip, ties it to an icon and moves it with the pointer. Toggle opens the
 * window with a callback that hands the item and icon to ShowItemInformation. From then on
 * OnUpdate carries the node to the pointer, has PlaceBox put the box beside it, and closes the
 * window once the pointer is off the icon or the icon is gone.
 */
#include "shop/items/ui_item_information_wnd.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "base/text.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "engine/render/camera.h"
#include "ui/text/rich_text.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIItemInformationWnd);

namespace {

// A text that the layout presets is fitted at this width a character, up to this many characters.
constexpr f32 PresetWidthPerCharacter = 9;
constexpr size_t LongestFittedPreset = 21;

// Halves go to the even neighbour.
Vec3 RoundedPlanar(Vec3 position) {
    return {std::nearbyint(position.x), std::nearbyint(position.y), position.z};
}

}  // namespace

void UIItemInformationWnd::Toggle(u32 itemId, Ref<Widget> icon) {
    WindowsManager& windows = WindowsManager::Instance();
    if (windows.IsOpenState(WindowPath))
        return windows.DestroyWindow(WindowPath);
    windows.OpenWindow(WindowPath, {icon, [itemId, icon](Node& window) {
                                        if (const Ref<UIItemInformationWnd> tip = window.Get<UIItemInformationWnd>())
                                            tip->ShowItemInformation(itemId, icon);
                                    }});
}

void UIItemInformationWnd::Bind(Bindings& bindings) {
    BIND_FIELD(m_context);
}

std::span<const WidgetField<UIItemInformationWnd>> UIItemInformationWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIItemInformationWnd> widgets[]{
        OptionalWidgetAt<&UIItemInformationWnd::m_label>("Label"),
        OptionalWidgetAt<&UIItemInformationWnd::m_Bg>("Bg"),
    };
    return widgets;
}

void UIItemInformationWnd::OnCreate() {
    BindWidgets(*this);
    // Fitting moves both parts, so it has to come before their places are recorded below for
    // PlaceBox.
    FitPresetText();
    if (m_Bg) {
        m_LaidOut = m_Bg->GetNode().Position();
        m_LaidOutHeight = m_Bg->Size().y;
    }
    if (m_Bg && m_label)
        m_LabelShift = m_label->GetNode().Position() - m_LaidOut;
}

void UIItemInformationWnd::FitPresetText() {
    // Counted in code points, so that a character of several bytes counts once.
    const size_t length = ToCodePoints(m_context).size();
    if (!m_Bg || !m_label || length == 0 || length > LongestFittedPreset)
        return;
    const f32 oldWidth = m_Bg->Width();
    m_Bg->SetWidth(PresetWidthPerCharacter * static_cast<f32>(length));
    // Half of the growth, cut to a whole unit: 10 characters make a width of 90, and from 61 the
    // growth of 29 gives a shift of 14.
    const Vec3 shift{std::trunc((m_Bg->Width() - oldWidth) / 2), 0, 0};
    for (Node* part : {&m_Bg->GetNode(), &m_label->GetNode()})
        part->SetPosition(part->Position() + shift);
    m_label->SetRichText(m_context);
}

void UIItemInformationWnd::ShowItemInformation(u32 itemID, Ref<Widget> icon) {
    if (!icon)
        return;
    widget = icon;
    m_Bound = true;
    m_context = TipText(itemID);
    if (m_label)
        m_label->SetRichText(m_context);
}

// Follows the pointer, and goes once it has left the icon.
void UIItemInformationWnd::OnUpdate(f32) {
    // An empty widget alone could also mean that no icon was ever given; m_Bound tells that apart
    // from an icon that has gone.
    if (m_Bound && !widget)
        return Close();
    const Ref<Camera> camera = Camera::ForLayer(GetNode().GetLayer());
    if (m_Bg)
        m_Bg->GetNode().SetActive(true);
    if (m_label)
        m_label->GetNode().SetActive(true);
    const Vec3 pointer(Input::PointerPosition(), 0);
    const Vec2 screen = Display::Size();
    // Without a camera the place is taken from the middle of the screen: on 800 by 600, a pointer
    // at (100, 50) gives (-300, -250). This way ends before the box is placed or the icon is
    // tested.
    if (!camera)
        return GetNode().SetPosition(RoundedPlanar(pointer - Vec3(screen / 2.0f, 0)));

    // A pointer beyond the screen is held at its edge, so the tip never leaves with it.
    const Vec3 viewport(glm::clamp(Vec2(pointer) / screen, 0.0f, 1.0f), pointer.z);
    GetNode().SetWorldPosition(camera->ViewportToWorld(viewport));
    if (!camera->Orthographic)
        return;
    // PlaceBox reads this position as the finger's, so it must be set and rounded first.
    GetNode().SetPosition(RoundedPlanar(GetNode().Position()));
    PlaceBox();
    if (!GameTools::IsInWidget(widget, Vec2(camera->ViewportToScreen(viewport))))
        Close();
}

void UIItemInformationWnd::Close() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
