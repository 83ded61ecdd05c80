// What a camera's image effect can do with the picture drawn so far. The screen itself stays as it is. With no display
// the results are blank, but of the right size.
#pragma once

#include "engine/render/rect.h"
#include "engine/render/texture.h"

class GlDevice;

struct BlurSettings {
    int halvings = 2;  // The result is smaller than the picture by this many factors of two.
    f32 spread = 3;
    int rounds = 3;

    // The distance between samples in a round, in pixels of the result.
    f32 StepOf(int round) const;
};

class ImageFilters {
public:
    // `area` is the camera's part of the device's current target.
    ImageFilters(GlDevice* device, const Rect& area) : m_Device(device), m_Area(area) {}

    // False in a frame that nothing was drawn in: the copies are then blank.
    bool HasPicture() const { return m_Device != nullptr; }
    TexturePtr Copy() const;
    TexturePtr GaussianBlur(const BlurSettings& settings) const;

private:
    GlDevice* m_Device;
    Rect m_Area;
};
