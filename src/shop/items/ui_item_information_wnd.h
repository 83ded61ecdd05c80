// The one floating tip of an item: its name, and what it does where the configuration says, beside the finger while
// the finger stays on the item's icon. Every icon that explains its item opens and closes it through Toggle.
#pragma once

#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

struct Rect;
class Label;
class Sprite;
class Widget;

class UIItemInformationWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "BagRes/UIItemInformationWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static std::span<const WidgetField<UIItemInformationWnd>> DeclaredWidgets();

    // What a tap on an item's icon does: closes the tip if it is open, whichever icon it belongs to, and else opens it
    // for this item at this icon.
    static void Toggle(u32 itemId, Ref<Widget> icon);
    // With colour markup; empty for an item that is not configured.
    static std::string TipText(u32 itemId);

    // Ties the tip to the icon, which it follows until the pointer leaves it or it goes. Without an icon nothing
    // changes.
    void ShowItemInformation(u32 itemID, Ref<Widget> icon);

    // Where the box stands from the finger, in units of the UI: where the layout has it, or on the finger's other side
    // when that would take it into the head bar or off the screen, and along the width so that no side is cut.
    static Vec2 BoxOffset(Vec2 finger, Vec2 laidOut, Vec2 box);

    void Bind(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void FitPresetText();
    void PlaceBox();
    void MoveBox(Vec2 offset);
    // Every line of words shown on the screen but the tip's own.
    std::vector<Rect> LinesOnScreen() const;
    void Close();

    Ref<Label> m_label;
    Ref<Sprite> m_Bg;
    std::string m_context;  // A layout may preset one, which the background is then fitted to.
    Ref<Widget> widget;
    Vec3 m_LaidOut{};         // Where the layout puts the background, from the finger.
    Vec3 m_LabelShift{};      // The label from the background.
    f32 m_LaidOutHeight = 0;  // Of the background, the most it grows to.
    bool m_Bound = false;     // To an icon, which may since have gone.
};
