/*
 * Copies the camera's part of the current target into a texture, and blurs it by shrinking a copy
 * and then running separate vertical and horizontal passes over it.
 */
#include "engine/render/image_filters.h"

#include "engine/render/gl_device.h"

f32 BlurSettings::StepOf(int round) const {
    // A spread of 3 at two halvings gives steps of 0.75, 1.75 and 2.75 pixels.
    return std::ldexp(spread, -halvings) + f32(round);
}

TexturePtr ImageFilters::Copy() const {
    TexturePtr copy = Texture::Blank(int(m_Area.width), int(m_Area.height));
    if (m_Device)
        m_Device->CopyFromTarget(m_Area, *copy);
    return copy;
}

TexturePtr ImageFilters::GaussianBlur(const BlurSettings& settings) const {
    const int halvings = std::clamp(settings.halvings, 0, 16);
    TexturePtr result = Texture::Blank(int(m_Area.width) >> halvings, int(m_Area.height) >> halvings);
    if (!m_Device)
        return result;

    const Vec2 pixel = 1.0f / Vec2(result->Width(), result->Height());
    m_Device->Filter(FilterPass::Shrink, pixel / 4.0f, *Copy(), *result);
    const TexturePtr halfway = Texture::Blank(result->Width(), result->Height());
    for (int round = 0; round < settings.rounds; ++round) {
        const Vec2 step = pixel * settings.StepOf(round);
        // Each round goes through `halfway` and back, so the finished picture is in `result`
        // whatever the number of rounds.
        m_Device->Filter(FilterPass::Blur, {0, step.y}, *result, *halfway);
        m_Device->Filter(FilterPass::Blur, {step.x, 0}, *halfway, *result);
    }
    return result;
}
