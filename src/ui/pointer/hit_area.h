// Makes a node touchable: the topmost enabled area under the pointer takes a press and keeps it from all below.
// Disabling the component lets presses through. Buttons, toggles, sliders and inputs are kinds of hit area.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/render/rect.h"
#include "engine/scene/node.h"

// One replaceable handler for each event. A clone starts with none, since they belong to whoever set up the source.
struct PointerHandlers {
    PointerHandlers() = default;
    PointerHandlers(const PointerHandlers&) {}

    Callback<void(Node&)> Clicked;
    Callback<void(Node&, bool down)> Pressed;
    Callback<void(Node&, Vec2 pixels)> Dragged;
    Callback<void(Node&)> DragEnded;
};

class HitArea : public Component, public PointerHandlers {
public:
    static constexpr bool CopiedWhole = true;

    // In the node's units: `Box`, or else the node's widget, or else the widgets below it.
    Rect Area() const;

    std::optional<Rect> Box;

protected:
    friend class Pointer;

    // Tell the pointer as the area starts and stops taking presses, so that what comes and goes is seen whatever the
    // kind of area; a kind of area hooks OnShown and OnHidden.
    void OnShow() final;
    void OnHide() final;
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    // Hidden by being switched off on a node that stayed shown.
    bool m_SwitchedOff = false;

    // False swallows the press without any event.
    virtual bool Responds() const { return true; }
    // True keeps drags from a scroll view round this area.
    virtual bool KeepsDrags() const { return false; }
    // Points are in the node's units.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    // The press has ended, or has turned into scrolling.
    virtual void OnRelease() {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
};
