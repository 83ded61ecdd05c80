/*
 * Gives the sprite its picture and stretches it between two opposite screen corners, converted
 * into the parent's space.
 */
#include "scene_skills/blurred_backdrop.h"

#include <utility>

#include "engine/os/display.h"
#include "ui/ui_root.h"
#include "ui/widgets/sprite.h"

void ShowBlurredSea(Sprite& sprite, TexturePtr blurred) {
    sprite.SetPicture(std::move(blurred));
    Node& node = sprite.GetNode();
    if (!UiRoot::Instance || !node.Parent())
        return;
    const Vec2 low = UiRoot::Instance->ScreenToLocal(*node.Parent(), Vec2(0));
    const Vec2 high = UiRoot::Instance->ScreenToLocal(
        *node.Parent(), Vec2(static_cast<f32>(Display::Width()), static_cast<f32>(Display::Height())));
    // Only x and y are centred; z is kept so that the sprite's depth does not change.
    node.SetPosition(Vec3((low + high) / 2.0f, node.Position().z));
    sprite.SetSize(glm::abs(high - low));
}
