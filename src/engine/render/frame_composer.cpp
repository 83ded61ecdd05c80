#include "engine/render/frame_composer.h"

#include <algorithm>

#include "engine/os/display.h"
#include "engine/render/image_filters.h"

namespace {

// A node in its parent's plane counts as being where the parent is, so that the parts of a fish stay together and in
// tree order however it turns.
Vec3 SortingPoint(const Node& node) {
    return node.Parent() && node.Position().z == 0 ? SortingPoint(*node.Parent()) : node.WorldPosition();
}

}  // namespace

FrameStats FrameComposer::DrawScene(GlDevice* device, const GlDevice::Target& screen) {
    BeginFrame(device, screen);
    return FinishFrame(device, screen);
}

std::span<Node* const> FrameComposer::BackdropsFirst() {
    OrderCameras();
    m_Backdrops.clear();
    if (const Camera* first = CameraWithBackdrop()) {
        for (const Ref<Node>& root : first->Backdrops) {
            if (root && IsBackdropInSight(*first, *root))
                m_Backdrops.push_back(root.Get());
        }
    }
    return m_Backdrops;
}

void FrameComposer::BeginFrame(GlDevice* device, const GlDevice::Target& screen) {
    m_Device = device;
    m_Stats = {};
    m_Glyphs.Trim();
    m_Walk.Restart();
    const std::span<Node* const> roots = BackdropsFirst();
    m_Sent.camera = nullptr;
    if (Camera* first = CameraWithBackdrop()) {
        m_Sent = {first, device, screen, std::move(m_Sent.roots)};
        m_Sent.roots.assign(roots.begin(), roots.end());
        DrawBackdrops(*first, screen);
    }
}

FrameStats FrameComposer::FinishFrame(GlDevice* device, const GlDevice::Target& screen) {
    m_Device = device;
    OrderCameras();
    Camera* const first = CameraWithBackdrop();
    // What the backdrops put above the windows is drawn with the rest, from the backdrops as they are now.
    if (first && WasSent(*first, screen)) {
        m_Entries.clear();
        Gather(first, true);
    } else if (first) {
        DrawBackdrops(*first, screen);
    } else {
        m_Entries.clear();
    }
    m_Sent.camera = nullptr;
    m_BackdropEntries = m_Entries.size();
    Gather(first, false);

    for (const Ref<Camera>& camera : m_Cameras) {
        if (camera && camera->Target)
            DrawIntoOwnTarget(*camera);
    }
    if (device) {
        device->SetTarget(screen);
        if (!first)
            device->Clear(Color::Black);
    }
    for (const Queues queues : {Queues::BelowUi, Queues::AboveUi}) {
        for (const Ref<Camera>& camera : m_Cameras) {
            if (camera && !camera->Target)
                DrawCamera(*camera, queues, camera.Get() == first ? Part::OverBackdrop : Part::Whole);
        }
    }
    return m_Stats;
}

void FrameComposer::DrawBackdrops(Camera& camera, const GlDevice::Target& screen) {
    m_Entries.clear();
    Gather(&camera, true);
    m_BackdropEntries = m_Entries.size();
    if (m_Device)
        m_Device->SetTarget(screen);
    DrawCamera(camera, Queues::BelowUi, Part::Backdrop);
}

// Whether BeginFrame drew the same backdrops of `camera` into the same screen, and nothing has been drawn since.
bool FrameComposer::WasSent(const Camera& camera, const GlDevice::Target& screen) {
    if (m_Sent.camera != &camera || m_Sent.device != m_Device || m_Sent.screen.texture != screen.texture ||
        m_Sent.screen.origin != screen.origin)
        return false;
    const std::span<Node* const> now = BackdropsFirst();
    return std::ranges::equal(now, m_Sent.roots);
}

void FrameComposer::DrawOffScreen(GlDevice& device, Camera& camera) {
    m_Device = &device;
    m_Glyphs.Trim();
    m_Walk.Restart();
    m_Entries.clear();
    m_BackdropEntries = 0;
    Gather(nullptr, false);
    DrawIntoOwnTarget(camera);
}

bool FrameComposer::IsBackdropInSight(const Camera& camera, const Node& root) {
    return !root.Parent() && root.IsActiveInTree() && camera.Sees(root.GetLayer());
}

// The first camera to draw on the screen, when it has a backdrop in sight.
Camera* FrameComposer::CameraWithBackdrop() const {
    for (const Ref<Camera>& camera : m_Cameras) {
        if (!camera || camera->Target)
            continue;
        if (camera->PixelRect().IsEmpty())
            return nullptr;
        for (const Ref<Node>& root : camera->Backdrops) {
            if (root && IsBackdropInSight(*camera, *root))
                return camera.Get();
        }
        return nullptr;
    }
    return nullptr;
}

// The backdrops of `camera` in sight, or all roots but those.
void FrameComposer::Gather(const Camera* camera, bool backdrops) {
    auto gather = [this](Node& node, const DrawState& state, std::span<Drawable* const> drawables) {
        for (Drawable* drawable : drawables) {
            if (state.tint.a > 0)
                m_Entries.push_back({drawable, node.GetLayer(), state});
        }
    };
    const auto isBackdrop = [&](const Node& root) {
        return camera && std::ranges::any_of(camera->Backdrops, [&](const Ref<Node>& backdrop) {
                   return backdrop == &root && IsBackdropInSight(*camera, root);
               });
    };
    for (Node* root : Node::Roots()) {
        if (isBackdrop(*root) == backdrops)
            m_Walk.Walk(*root, {}, gather);
    }
}

// Sorted by insertion, which keeps cameras of one order as they were shown and needs no scratch memory.
void FrameComposer::OrderCameras() {
    m_Cameras.clear();
    for (Camera* camera : Camera::Shown()) {
        const auto later =
            std::ranges::find_if(m_Cameras, [&](const auto& other) { return other->Order > camera->Order; });
        m_Cameras.insert(later, camera);
    }
}

void FrameComposer::DrawIntoOwnTarget(Camera& camera) {
    const TexturePtr target = camera.Target;
    if (m_Device) {
        m_Device->SetTarget({target.get()});
        m_Device->Clear(Color::Clear);
    }
    DrawCamera(camera, Queues::All);
}

void FrameComposer::DrawCamera(Camera& camera, Queues queues, Part part) {
    const Rect area = camera.PixelRect();
    if (area.IsEmpty())
        return;
    const bool isFirstPass = queues != Queues::AboveUi;
    FillList(camera, queues, part);
    // A backdrop that paints every pixel of the screen with opaque ones, as the sea does, leaves nothing of a clear to
    // be seen, and a software driver fills a tile that begins with a clear by its slower path.
    const bool paintedOver = part == Part::Backdrop && PaintsOverTarget(area);
    if (m_Device && part == Part::Backdrop && !paintedOver)
        m_Device->Clear(Color::Black);
    if (m_Device && isFirstPass && part != Part::OverBackdrop && camera.Background.a > 0 && !paintedOver)
        m_Device->Clear(camera.Background, area);

    if (!m_List.Items().empty()) {
        m_List.Sort();
        m_Batcher.Merge(m_List);
        m_Stats.drawCalls += int(m_Batcher.Batches().size());
        m_Stats.items += int(m_List.Items().size());
        m_Stats.triangles += int(m_List.Indices().size() / 3);
        if (m_Device)
            m_Device->Draw(m_List, m_Batcher);
    }

    // An effect may destroy nodes; their memory lasts until the frame ends, and they are no longer shown.
    if (m_Device && isFirstPass && part != Part::Backdrop) {
        ImageFilters filters(m_Device, area);
        camera.ImageEffect(filters);
    }
}

// Whether the list, whose view is `area`, paints every pixel of the target with opaque ones. The picture's opaque rows
// are known once it has been drawn, so the first frame that shows it is cleared as any other.
bool FrameComposer::PaintsOverTarget(const Rect& area) const {
    if (!m_Device || m_Device->CurrentTarget().origin != Vec2(0))
        return false;
    const Texture* target = m_Device->CurrentTarget().texture;
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Vec2(Display::Width(), Display::Height());
    return area == Rect{0, 0, size.x, size.y} &&
           std::ranges::any_of(m_List.Items(), [&](const DrawItem& item) { return item.hides.Contains(area); });
}

// The backdrop's entries come first: drawn on their own, then left out of what is drawn over them.
void FrameComposer::FillList(const Camera& camera, Queues queues, Part part) {
    const Mat4 cameraToWorld = camera.CameraToWorld();
    const Vec3 eye = cameraToWorld[3];
    const Vec3 forward = cameraToWorld[2];
    m_List.Begin(cameraToWorld, camera.WorldToClip(), camera.PixelRect());
    const size_t first = part == Part::OverBackdrop && queues == Queues::BelowUi ? m_BackdropEntries : 0;
    const size_t end = part == Part::Backdrop ? m_BackdropEntries : m_Entries.size();
    for (Entry& entry : std::span(m_Entries).subspan(first, end - first)) {
        const Queues own = entry.state.order.queue >= DrawQueue::AboveUi ? Queues::AboveUi : Queues::BelowUi;
        if ((queues != Queues::All && queues != own) || !camera.Sees(entry.layer) || !entry.drawable->IsShown())
            continue;
        const Node& node = entry.drawable->GetNode();
        const f32 distance = camera.Orthographic ? 0 : glm::dot(SortingPoint(node) - eye, forward);
        if (!std::isfinite(distance))
            continue;
        entry.state.order.nearness = -distance;
        m_List.SetTransform(node.WorldMatrix());
        m_List.SetState(entry.state);
        Guarded("drawing", [&] { entry.drawable->Draw(m_List); });
    }
}
