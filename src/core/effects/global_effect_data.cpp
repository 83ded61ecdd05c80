/*
 * Sets up a timed effect's first state and holds the conversions from a host's position to the
 * effect's.
 */
#include "core/effects/global_effect_data.h"

#include "engine/render/camera.h"

GlobalEffectData::GlobalEffectData(EffectHostRef host, Ref<Node> effect, Vec3 offset, f32 delay, f32 life,
                                   PosConverter convert)
    : EffectHost(host),
      EffectObj(effect),
      PosConvert(convert),
      Offset(offset),
      Delay(delay),
      Life(life),
      Active(delay <= 0) {
    // An effect without a delay is shown at once, where its node stands. The host's position is
    // first applied by a later update.
    if (EffectObj)
        EffectObj->SetActive(Active);
}

Vec3 GlobalEffectPosConverter::LightingPosConvert(Vec3 position) {
    constexpr f32 LightningDepth = 110;
    const Ref<Camera> camera = Camera::Main();
    // Keeps the point's screen x and y and replaces its depth with 110 before going back to the
    // world.
    return camera->ScreenToWorld(Vec3(Vec2(camera->WorldToScreen(position)), LightningDepth));
}

Vec3 GlobalEffectPosConverter::LaserPosConvert(Vec3 position) {
    return position - Vec3(0, 0, 20);
}
