#include "engine/render/frame_composer.h"

#include "engine/render/image_filters.h"

namespace {

// A node in its parent's plane counts as being where the parent is, so that the parts of a fish stay together and in
// tree order however it turns.
Vec3 SortingPoint(const Node& node) {
    return node.Parent() && node.Position().z == 0 ? SortingPoint(*node.Parent()) : node.WorldPosition();
}

}  // namespace

FrameStats FrameComposer::DrawScene(GlDevice* device, const GlDevice::Target& screen) {
    m_Device = device;
    m_Stats = {};
    Gather();
    OrderCameras();

    for (const Ref<Camera>& camera : m_Cameras) {
        if (camera && camera->Target)
            DrawIntoOwnTarget(*camera);
    }
    if (device) {
        device->SetTarget(screen);
        device->Clear(Color::Black);
    }
    for (const Queues queues : {Queues::BelowUi, Queues::AboveUi}) {
        for (const Ref<Camera>& camera : m_Cameras) {
            if (camera && !camera->Target)
                DrawCamera(*camera, queues);
        }
    }
    return m_Stats;
}

void FrameComposer::DrawOffScreen(GlDevice& device, Camera& camera) {
    m_Device = &device;
    Gather();
    DrawIntoOwnTarget(camera);
}

void FrameComposer::Gather() {
    m_Glyphs.Trim();
    m_Entries.clear();
    m_Walk.Restart();
    auto gather = [this](Node& node, const DrawState& state, std::span<Drawable* const> drawables) {
        for (Drawable* drawable : drawables) {
            if (state.tint.a > 0)
                m_Entries.push_back({drawable, node.GetLayer(), state});
        }
    };
    for (Node* root : Node::Roots())
        m_Walk.Walk(*root, {}, gather);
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

void FrameComposer::DrawCamera(Camera& camera, Queues queues) {
    const Rect area = camera.PixelRect();
    if (area.IsEmpty())
        return;
    const bool isFirstPass = queues != Queues::AboveUi;
    if (m_Device && isFirstPass && camera.Background.a > 0)
        m_Device->Clear(camera.Background, area);

    FillList(camera, queues);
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
    if (m_Device && isFirstPass) {
        ImageFilters filters(m_Device, area);
        camera.ImageEffect(filters);
    }
}

void FrameComposer::FillList(const Camera& camera, Queues queues) {
    const Mat4 cameraToWorld = camera.CameraToWorld();
    const Vec3 eye = cameraToWorld[3];
    const Vec3 forward = cameraToWorld[2];
    m_List.Begin(cameraToWorld, camera.WorldToClip(), camera.PixelRect());
    for (Entry& entry : m_Entries) {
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
