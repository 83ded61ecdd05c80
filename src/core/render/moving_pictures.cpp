/*
 * Both scripts find their PictureMesh on the first frame and then change only its paint, one the
 * texture's offset, the other the texture itself.
 */
#include "core/render/moving_pictures.h"

#include "engine/render/picture_mesh.h"
#include "engine/scene/bindings.h"

REGISTER_SCRIPT(MoveTexture);
REGISTER_SCRIPT(Ef_WaterWave);

void MoveTexture::Bind(Bindings& bindings) {
    BIND_FIELD(IsStop);
    BIND_FIELD(moveSpeed);
}

void MoveTexture::OnFirstFrame() {
    m_Mesh = GetNode().Find<PictureMesh>("");
}

void MoveTexture::OnUpdate(f32 /*delta*/) {
    // The fraction keeps the offset from growing and losing precision: 0.99998 + 0.00005 wraps to
    // 0.00003.
    if (!IsStop && m_Mesh)
        m_Mesh->Paint.Offset.x = glm::fract(m_Mesh->Paint.Offset.x + moveSpeed);
}

void Ef_WaterWave::Bind(Bindings& bindings) {
    BIND_FIELD(rate);
}

void Ef_WaterWave::OnFirstFrame() {
    m_Mesh = GetNode().Find<PictureMesh>("");
    // With no frames, the modulo in ChangeTexture would divide by zero.
    if (!m_Mesh || m_Mesh->Frames.empty())
        return;
    ChangeTexture();
    Every(
        rate, [this] { ChangeTexture(); }, rate);
}

void Ef_WaterWave::ChangeTexture() {
    m_Mesh->Paint.MainTex = *m_Mesh->Frames[m_Index];
    m_Index = (m_Index + 1) % m_Mesh->Frames.size();
}
