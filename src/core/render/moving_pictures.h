// Two scripts that bring a Picture of the sea to life.
#pragma once

#include "engine/scene/component.h"

class PictureMesh;

// Scrolls a texture sideways, by a fixed step in each frame.
class MoveTexture : public Component {
public:
    void Bind(Bindings& bindings) override;

    bool IsStop = false;
    f32 moveSpeed = 0.00005f;  // In widths of the texture.

private:
    void OnFirstFrame() override;
    void OnUpdate(f32 delta) override;

    Ref<PictureMesh> m_Mesh;
};

// Shows the frames of a Picture in turn.
class Ef_WaterWave : public Component {
public:
    void Bind(Bindings& bindings) override;

    f32 rate = 0.05f;  // Seconds for each frame.

private:
    void OnFirstFrame() override;
    void ChangeTexture();

    Ref<PictureMesh> m_Mesh;
    size_t m_Index = 0;
};
