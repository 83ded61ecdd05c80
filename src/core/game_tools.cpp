/*
 * Reaches a node or widget below a root by its path, then binds a handler to it or changes its
 * look or place. The node functions look their target up through Child, the label and sprite ones
 * through GetCommpent; both give an empty reference for an empty root, and the callers test for
 * that before they touch anything. No state is kept between calls. IsInWidget stands apart: it
 * takes the widget itself and needs the UI camera to compare in screen pixels.
 */
#include "core/game_tools.h"

#include "base/containers.h"
#include "base/text.h"
#include "core/scene_obj_mgr.h"
#include "engine/render/camera.h"
#include "ui/controls/button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// The half of GameTools that works on widgets; game_tools_text.cpp has the rest.
namespace GameTools {
namespace {

Ref<Node> Child(const Ref<Node>& root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
}

// Event is a pointer to a member of HitArea, so one body serves presses, drags and drag ends. The
// HitArea is added on first use, and assigning to the member drops the handler that was there.
// Without a child the handler is discarded and the result is empty.
template <class Event, class Handler>
Ref<Node> Register(const Ref<Node>& root, std::string_view path, Event event, const Owner& owner, Handler handler) {
    const Ref<Node> child = Child(root, path);
    if (child)
        child->GetOrAdd<HitArea>().*event = {owner, std::move(handler)};
    return child;
}

void ShowPicture(Sprite& sprite, std::string_view name, bool naturalSize) {
    sprite.SetSprite(name);
    if (naturalSize)
        sprite.UseNaturalSize();
}

}  // namespace

Ref<Node> RegisterButton(Ref<Node> root, std::string_view path, Owner owner, ClickHandler handler) {
    return OnClick(owner, root, path, std::move(handler));
}

Ref<Node> RegisterPressButton(Ref<Node> root, std::string_view path, Owner owner,
                              std::function<void(Node&, bool)> handler) {
    return Register(root, path, &HitArea::Pressed, owner, std::move(handler));
}

Ref<Node> RegisterDragButton(Ref<Node> root, std::string_view path, Owner owner,
                             std::function<void(Node&, Vec2)> handler) {
    return Register(root, path, &HitArea::Dragged, owner, std::move(handler));
}

Ref<Node> RegisterDragEndButton(Ref<Node> root, std::string_view path, Owner owner, ClickHandler handler) {
    // The template arguments are named, not deduced, so that the ClickHandler is turned into a
    // std::function<void(Node&)> at the call, the form that is then assigned to DragEnded.
    return Register<decltype(&HitArea::DragEnded), std::function<void(Node&)>>(root, path, &HitArea::DragEnded, owner,
                                                                               std::move(handler));
}

void SetActive(Ref<Node> root, std::string_view path, bool state) {
    // Find takes the empty path for the root, so without this test a blank path would switch the
    // root itself on or off.
    if (const Ref<Node> child = path.empty() ? nullptr : Child(root, path))
        child->SetActive(state);
}

void SetParent(Ref<Node> root, std::string_view path, Ref<Node> newChild) {
    const Ref<Node> parent = path.empty() ? nullptr : Child(root, path);
    if (!parent || !newChild)
        return;
    // The resets have to follow the move: Keep::World preserves the place and size in the world,
    // which gives the child new local values. Position and scale are then overwritten, but the
    // rotation is not.
    newChild->SetParent(parent, Keep::World);
    newChild->SetPosition(Vec3(0));
    newChild->SetScale(1);
}

void SetLocalScale(Ref<Node> root, std::string_view path, Vec3 scale) {
    if (const Ref<Node> child = Child(root, path))
        child->SetScale(scale);
}

void SetGameObjectPosition(Ref<Node> root, std::string_view path, Vec3 position, bool state, bool isSetActive,
                           bool isWorld) {
    const Ref<Node> child = Child(root, path);
    if (!child)
        return;
    // `state` counts only when `isSetActive` is true; with the defaults the call moves the node
    // and leaves its activity alone.
    if (isSetActive)
        child->SetActive(state);
    if (isWorld)
        child->SetWorldPosition(position);
    else
        child->SetPosition(position);
}

void SetGameObjectRotation(Ref<Node> root, std::string_view path, Vec3 degrees) {
    if (const Ref<Node> child = Child(root, path))
        child->SetEuler(degrees);
}

void SetLabelText(Ref<Node> root, std::string_view path, const FormatArg& text) {
    if (const Ref<Label> label = GetCommpent<Label>(root, path))
        label->SetText(text.ToText());
}

void SetLabelText(Ref<Node> root, std::string_view path, const FormatArg& text, std::size_t length) {
    const std::string whole = text.ToText();
    // The dots come on top of the length: "abcdef" with a length of 4 becomes "abcd...", seven
    // units in all, while "abcd" stays whole.
    SetLabelText(root, path, Utf16Length(whole) > length ? Utf16Left(whole, length) + "..." : whole);
}

void SetSpriteColor(Ref<Node> root, std::string_view path, Color color) {
    if (const Ref<Sprite> sprite = GetCommpent<Sprite>(root, path))
        sprite->SetColor(color);
}

void SetSpriteColor(Ref<Node> root, std::string_view path, std::string_view hexColor) {
    // The colour is read before the sprite is looked up, so a bad string is reported even when
    // there is no root. The sprite then keeps its colour.
    if (const auto color = Color::FromHex(hexColor))
        SetSpriteColor(root, path, *color);
    else
        ContentError("\"{}\" is no colour", hexColor);
}

bool SetSpriteName(Ref<Node> root, std::string_view path, const FormatArg& name, bool naturalSize) {
    if (const Ref<Sprite> sprite = GetCommpent<Sprite>(root, path))
        ShowPicture(*sprite, name.ToText(), naturalSize);
    // The result tells only of the root; a missing child or sprite still gives true.
    return static_cast<bool>(root);
}

bool SetFishIconSpriteName(Ref<Node> root, std::string_view path, const FormatArg& id, bool naturalSize) {
    const Ref<Sprite> sprite = GetCommpent<Sprite>(root, path);
    if (!sprite)
        return false;
    const std::string wanted = id.ToText();
    for (const Picture* picture : Pictures::WithPrefix("fishicon_")) {
        // Pieces are compared whole: the id 12 matches "fishicon_12_a" but not "fishicon_112".
        // Empty pieces are dropped, so an empty id matches nothing.
        if (Has(Split(picture->name, '_', EmptyPieces::Drop), wanted)) {
            ShowPicture(*sprite, picture->name, naturalSize);
            return true;
        }
    }
    return false;
}

// Measured on the screen, so that the margin is the same at any size of window.
bool IsInWidget(Ref<Widget> widget, Vec2 screen) {
    constexpr f32 Margin = 10;
    const Ref<Camera> camera = SceneObjMgr::Instance().UICamera();
    if (!widget || !camera)
        return false;
    const Rect world = widget->WorldRect();
    const Vec2 low = camera->WorldToScreen(Vec3(world.Min(), 0));
    const Vec2 high = camera->WorldToScreen(Vec3(world.Max(), 0));
    const Vec2 centre = (low + high) / 2.0f;
    // The half size is cut to whole pixels before the margin is added, and abs lets the corners
    // come in either order. Corners at (100, 50) and (201, 90) give the centre (150.5, 70) and a
    // reach of (60, 30), so x may run from 90.5 to 210.5 and y from 40 to 100, limits included.
    const Vec2 reach = glm::trunc(glm::abs(high - low) / 2.0f) + Margin;
    return glm::all(glm::lessThanEqual(glm::abs(screen - centre), reach));
}

}  // namespace GameTools
