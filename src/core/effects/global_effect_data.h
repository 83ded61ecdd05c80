// A timed effect: a node that appears after a delay, may follow something that moves, and is destroyed when its life
// is over. GlobalEffectMgr advances it.
#pragma once

#include "engine/scene/node.h"

class ILifeTimer {
public:
    // Seconds lived.
    virtual f32 LifeTime() const = 0;
    virtual bool IsEnd() const = 0;

protected:
    ~ILifeTimer() = default;
};

// Something that an effect can follow.
class IGlobalEffect {
public:
    // In the world.
    virtual Vec3 Position() const = 0;

protected:
    ~IGlobalEffect() = default;
};

// A weak handle to a host, which has to be Referable as well. It reads as empty once the host is freed or recycled.
class EffectHostRef {
public:
    EffectHostRef(std::nullptr_t = nullptr) {}
    template <class Host>
    EffectHostRef(const Host* host) : m_Owner(host), m_Host(host) {}
    template <class Host>
    EffectHostRef(Ref<Host> host) : EffectHostRef(host.Get()) {}

    const IGlobalEffect* Get() const { return m_Owner ? m_Host : nullptr; }

private:
    Owner m_Owner;
    const IGlobalEffect* m_Host = nullptr;
};

class GlobalEffectData final : public ILifeTimer {
public:
    // From the host's position to the effect's.
    using PosConverter = Vec3 (*)(Vec3 hostPosition);

    // The node is hidden while there is a delay. With no host it stays where it was put.
    GlobalEffectData(Ref<Node> effect, f32 delay, f32 life) : GlobalEffectData(nullptr, effect, delay, life) {}
    GlobalEffectData(EffectHostRef host, Ref<Node> effect, f32 delay, f32 life, PosConverter convert = nullptr)
        : GlobalEffectData(host, effect, Vec3(0), delay, life, convert) {}
    GlobalEffectData(EffectHostRef host, Ref<Node> effect, Vec3 offset, f32 delay, f32 life,
                     PosConverter convert = nullptr);

    f32 LifeTime() const override { return Time; }
    bool IsEnd() const override { return Time >= Life + Delay; }

    EffectHostRef EffectHost;
    Ref<Node> EffectObj;
    PosConverter PosConvert;
    Vec3 Offset;
    f32 Delay;
    f32 Life;      // Set it to 0 to end the effect early.
    f32 Time = 0;  // Counts the delay too.
    bool Active;
};

namespace GlobalEffectPosConverter {

// The same point of the screen, at the depth of the lightning.
Vec3 LightingPosConvert(Vec3 position);
// Just in front of the host.
Vec3 LaserPosConvert(Vec3 position);
inline constexpr GlobalEffectData::PosConverter FreezePosConvert = LaserPosConvert;

}  // namespace GlobalEffectPosConverter
