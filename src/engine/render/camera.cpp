/*
 * Keeps the list of shown cameras and converts points between the world, the viewport and the
 * screen. Showing and hiding a camera edits the list, which the lookups by main mark and by layer
 * search. Points are converted without the matrices, but both ways rest on `HalfExtent` and on the
 * node's position and rotation, so they have to change together.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/os/display.h"

namespace {

// Holds plain pointers, so a camera has to be hidden before it is destroyed.
std::vector<Camera*>& ShownCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Half the width and height of what a camera sees at a distance.
Vec2 HalfExtent(const Camera& camera, f32 distance) {
    const f32 height =
        camera.Orthographic ? camera.HalfHeight : distance * std::tan(glm::radians(camera.FieldOfView) / 2);
    return {height * camera.Aspect(), height};
}

}  // namespace

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(Shown(), &Camera::IsMain);
    return found == Shown().end() ? nullptr : *found;
}

// The span looks straight into the list: showing or hiding a camera can invalidate it, so do not
// do so while walking it.
std::span<Camera* const> Camera::Shown() {
    return ShownCameras();
}

Ref<Camera> Camera::ForLayer(Layer layer) {
    Camera* found = nullptr;
    for (Camera* camera : Shown()) {
        // With equal orders the camera that was shown later wins.
        if (camera->Sees(layer) && (!found || camera->Order >= found->Order))
            found = camera;
    }
    return found;
}

void Camera::OnShow() {
    ShownCameras().push_back(this);
}

void Camera::OnHide() {
    std::erase(ShownCameras(), this);
}

bool Camera::Sees(Layer layer) const {
    return std::ranges::find(Layers, layer) != Layers.end();
}

Rect Camera::PixelRect() const {
    const Vec2 size = Target ? Vec2(Target->Width(), Target->Height()) : Display::Size();
    // Rounds the corners and not the size, so viewports that share an edge meet at the same pixel,
    // with no gap or overlap.
    return Rect::FromCorners(glm::round(Viewport.Min() * size), glm::round(Viewport.Max() * size));
}

f32 Camera::Aspect() const {
    if (FixedAspect > 0)
        return FixedAspect;
    const Rect pixels = PixelRect();
    return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Mat4 Camera::ProjectionMatrix() const {
    // The frustum takes its sides on the near plane, hence the extent at `Near`; an orthographic
    // camera ignores the distance.
    const Vec2 half = HalfExtent(*this, Near);
    return Orthographic ? glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                        : glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

// The node's scale is left out: the UI camera sits under a root that is scaled down to its units.
Mat4 Camera::CameraToWorld() const {
    return glm::translate(Mat4(1), GetNode().WorldPosition()) * glm::mat4_cast(GetNode().WorldRotation());
}

Mat4 Camera::WorldToClip() const {
    // The node looks along +z but the projection expects -z, so z is flipped after the point
    // enters the camera's space and before it is projected.
    return glm::scale(ProjectionMatrix(), Vec3(1, 1, -1)) * glm::inverse(CameraToWorld());
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    // The conjugate undoes a rotation of unit length. The z that results is negative for a point
    // behind the camera.
    const Vec3 view = glm::conjugate(GetNode().WorldRotation()) * (world - GetNode().WorldPosition());
    const Vec2 half = HalfExtent(*this, view.z);
    return {Fraction(view.x, half.x) / 2 + 0.5f, Fraction(view.y, half.y) / 2 + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 view((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(*this, viewport.z), viewport.z);
    return GetNode().WorldPosition() + GetNode().WorldRotation() * view;
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const {
    const Rect pixels = PixelRect();
    return {Fraction(screen.x - pixels.x, pixels.width), Fraction(screen.y - pixels.y, pixels.height), screen.z};
}

Vec3 Camera::ViewportToScreen(Vec3 viewport) const {
    return {PixelRect().At(viewport), viewport.z};
}

// Going through two depths serves both projections: rays fan out under perspective and run
// parallel when orthographic.
Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, Near});
    return {origin, SafeNormalize(ScreenToWorld({screen, Far}) - origin)};
}
