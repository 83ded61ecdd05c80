// Throws out particles on its node's x-y plane, as a recipe says. It starts afresh whenever it is shown. A particle
// keeps only how it was born and its age; where it is follows from those, so an emitter that is not drawn costs almost
// nothing and the flight does not depend on the frame rate.
#pragma once

#include <memory>

#include "engine/particles/particle_recipe.h"
#include "engine/render/drawable.h"

struct Vertex;

class ParticleEmitter : public Drawable {
public:
    explicit ParticleEmitter(ParticleRecipe recipe);

    // These also reach the emitters below this one. `Play` starts from the beginning and leaves live particles alone;
    // `Stop` lets them live out their time; `Clear` removes them and lets the emitter go on.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return m_Emitting; }
    size_t Count() const { return m_Particles.size(); }

    void Draw(DrawList& list) override;

    // Scales the particles that are born from now on.
    f32 SizeMultiplier = 1;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    struct Particle {
        Vec3 origin;  // In the world for a recipe that leaves particles behind, else in the node's units.
        Vec2 velocity;
        f32 age, life;
        f32 size;
        f32 turn, spin;
        f32 luck;  // From 0 to 1: picks the picture and the beat of the wobble.
        Color color;
    };

    template <class Action>
    void ForEachBelow(Action action);
    void OnUpdate(f32 delta) override;
    void Start();
    void Advance(f32 delta);
    void EmitBetween(f32 from, f32 to, f32 now);
    void Emit(f32 age, std::optional<f32> placeInFan);
    const Picture& PictureOf(const Particle& particle) const;
    std::array<Vertex, 4> CornersOf(const Particle& particle, const Picture& picture, f32 unit) const;

    std::shared_ptr<const ParticleRecipe> m_Recipe;
    std::vector<Particle> m_Particles;
    f32 m_Time = 0;  // Since the round began; negative during the delay.
    bool m_Emitting = false;
};
