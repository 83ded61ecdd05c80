/*
 * Each call makes a fresh node under the UI root with one label or sprite, and starts a routine
 * that destroys it at the end of the frame. Nothing is kept between calls, so lasting text must be
 * asked for in every frame.
 */
#include "core/render/gui_helper.h"

#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

Ref<Node> FindUiRoot() {
    for (Node* root : Node::Roots())
        if (root->Get<UiRoot>())
            return root;
    return {};
}

Routine DestroyOnceDrawn(Ref<Node> node) {
    co_await EndOfFrame();
    node->Destroy();
}

template <class T>
T& AddForThisFrame(const Rect& rect, Color color) {
    const Ref<Node> node = Node::Create("Debug", FindUiRoot());
    // From a top left origin with y downward to the middle of the screen with y upward: a centre
    // at (50, 25) becomes (-590, 335).
    const Vec2 fromMiddle = rect.Center() - GUIHelper::WholeScreen.Center();
    node->SetPosition({fromMiddle.x, -fromMiddle.y, 0});
    SetDrawQueue(*node, DrawQueue::AboveUi);

    T& widget = node->Add<T>();
    widget.SetSize(rect.Size());
    widget.SetColor(color);
    widget.StartRoutine(DestroyOnceDrawn(node));
    return widget;
}

}  // namespace

void GUIHelper::ShowLabel(std::string_view text, const Rect& rect, Color color, f32 fontSize, Pivot alignment) {
    Label& label = AddForThisFrame<Label>(rect, color);
    label.SetFontSize(fontSize);
    label.EditStyle().Align = alignment;
    label.EditStyle().Wraps = true;
    label.SetText(text);
}

void GUIHelper::ShowLabel(std::string_view text, Color color) {
    ShowLabel(text, {10, 10, WholeScreen.width, WholeScreen.height}, color, 25);
}

void GUIHelper::ShowImg(const Picture& picture, const Rect& rect, Color color, bool alphaBlend) {
    // Covers the whole rectangle, so black also fills what the picture's kept aspect leaves free.
    if (!alphaBlend)
        AddForThisFrame<Sprite>(rect, Color::Black).SetPicture(Texture::White());
    Sprite& sprite = AddForThisFrame<Sprite>(rect, color);
    sprite.SetPicture(picture);
    sprite.KeepsAspect = true;
}
