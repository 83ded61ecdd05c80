/*
 * Sets up the scale, camera and input of the UI, and shifts nodes away from a notch. The root
 * publishes itself as Instance, by which a NotchGuard tells the side of its node; without a root
 * the node counts as being on the left.
 */
#include "ui/ui_root.h"

#include "engine/engine.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/pointer.h"

namespace {

constexpr f32 NotchWidth = 44;

}  // namespace

Vec2 UiRoot::ScreenToLocal(const Node& node, Vec2 screen) const {
    // Takes the depth of the node, not that of the camera, before going into its space.
    return node.ToLocal(Vec3(Vec2(m_Camera->ScreenToWorld(Vec3(screen, 0))), node.WorldPosition().z));
}

Vec2 UiRoot::LocalToScreen(const Node& node, Vec2 local) const {
    return m_Camera->WorldToScreen(node.ToWorld(Vec3(local, 0)));
}

void UiRoot::OnCreate() {
    Instance = this;
    GetNode().SetLayer(Layer::Ui);
    GetNode().SetScale(2 / Height);

    // A camera already below the root is used with its own settings.
    m_Camera = GetNode().GetInChildren<Camera>();
    if (!m_Camera) {
        m_Camera = Node::Create("UiCamera", GetNode())->Add<Camera>();
        m_Camera->Orthographic = true;
        m_Camera->Layers = {Layer::Ui};
        m_Camera->Order = 10;
        m_Camera->Near = -10;
        m_Camera->Far = 10;
    }
    // The keys follow the frame's press, if any, so they go to the box that the press has left with the keyboard.
    Pointer::Reset();
    Engine::On(FramePhase::Input).Add(this, &Pointer::Route);
    Engine::On(FramePhase::Input).Add(this, &TextInput::TakeKeys);
}

void NotchGuard::OnUpdate(f32) {
    const Vec3 position = GetNode().Position();
    const bool onRight = UiRoot::Instance && UiRoot::Instance->GetNode().ToLocal(GetNode().WorldPosition()).x > 0;
    const bool covered = UiRoot::LiuHaiMobile && UiRoot::ScreenDirectionIsRight == onRight;
    const f32 shift = !covered ? 0 : onRight ? -NotchWidth : NotchWidth;
    // Adds only the change, so that other moves of the node survive: covered on the left it gains
    // 44, and uncovered it loses them again.
    if (shift != m_Shift)
        GetNode().SetPosition(position + Vec3(shift - std::exchange(m_Shift, shift), 0, 0));
}
