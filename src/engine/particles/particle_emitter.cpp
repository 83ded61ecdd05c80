/*
 * Simulates and draws particles from a shared, constant recipe. Start sets a clock that counts up
 * from minus the delay; each update ages the living particles, moves the clock and gives birth to
 * what fell due in between. A particle stores only its birth values and its age, and Draw works
 * out place, turn and colour from these by formula, so its path does not depend on the frame rate.
 * Showing and hiding both clear the particles.
 */
#include "engine/particles/particle_emitter.h"

#include <utility>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/render/draw_list.h"
#include "engine/resources/prefab_builder.h"

namespace {

// Not the game's source: how many sparks fly must not change what the game draws next.
Random& Dice() {
    static Random dice(1);
    return dice;
}

f32 Roll(const RandomRange& range) {
    return Dice().Range(range.min, range.max);
}

Vec2 Heading(f32 degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

// Under drag the velocity decays towards gravity / drag.
Flight Fly(Vec2 velocity, Vec2 gravity, f32 drag, f32 time) {
    // The formula below divides by drag, so a tiny drag counts as none. Velocity (100, 0) under
    // gravity (0, -200) gives offset (50, -25) and velocity (100, -100) after 0.5 seconds.
    if (drag < 0.01f)
        return {(velocity + gravity * (time / 2)) * time, velocity + gravity * time};
    const Vec2 terminal = gravity / drag;
    const f32 decay = std::exp(-drag * time);
    // With no gravity, drag 2 and speed 100, half a second leaves a speed of about 36.8 and a
    // distance of about 31.6; the distance can only approach 50.
    return {terminal * time + (velocity - terminal) * ((1 - decay) / drag), terminal + (velocity - terminal) * decay};
}

void BuildParticles(Node& node, Markup& element, PrefabBuilder&) {
    element.Read("depth", node.Add<ParticleEmitter>(ParticleRecipe::Read(element)).Depth);
}

const PrefabWord Word(PrefabWord::NodeTag, "Particles", BuildParticles);

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleRecipe recipe)
    : m_Recipe(std::make_shared<const ParticleRecipe>(std::move(recipe))) {}

template <class Action>
void ParticleEmitter::ForEachBelow(Action action) {
    GetNode().Visit([&](Node& node) {
        if (const auto emitter = node.Get<ParticleEmitter>())
            action(*emitter);
    });
}

void ParticleEmitter::Play() {
    ForEachBelow([](ParticleEmitter& emitter) { emitter.Start(); });
}

void ParticleEmitter::Stop() {
    // Only births end here; living particles fly on until their life is over.
    ForEachBelow([](ParticleEmitter& emitter) { emitter.m_Emitting = false; });
}

void ParticleEmitter::Clear() {
    ForEachBelow([](ParticleEmitter& emitter) { emitter.m_Particles.clear(); });
}

void ParticleEmitter::OnShow() {
    m_Particles.clear();
    if (m_Recipe->playOnShow)
        Start();
}

void ParticleEmitter::OnHide() {
    m_Particles.clear();
    m_Emitting = false;
}

// Nothing is born before the next update, by when the caller has put the effect in its place.
void ParticleEmitter::Start() {
    // Emit refuses births beyond Capacity, so the vector does not grow past this reservation.
    m_Particles.reserve(m_Recipe->Capacity());
    m_Time = -m_Recipe->delay;
    m_Emitting = true;
}

void ParticleEmitter::OnUpdate(f32 delta) {
    // The clock still holds exactly what Start gave it, so this is true only for the first update
    // after a start. That update covers one longest life more, as if the stream had long been
    // running.
    const bool warmsUp = m_Recipe->prewarm && m_Emitting && m_Particles.empty() && m_Time == -m_Recipe->delay;
    Advance(warmsUp ? delta + m_Recipe->life.max : delta);
}

void ParticleEmitter::Advance(f32 delta) {
    // Removing before ageing keeps every age below its life, which Emit also ensures, so the share
    // of life used for the curves stays below 1.
    std::erase_if(m_Particles, [=](const Particle& particle) { return particle.age + delta >= particle.life; });
    for (Particle& particle : m_Particles)
        particle.age += delta;
    if (!m_Emitting)
        return;

    const ParticleRecipe& recipe = *m_Recipe;
    f32 from = std::exchange(m_Time, m_Time + delta);
    // With repeat 2, a clock at 1.9 and a delta of 0.3, this emits from 1.9 to 2 as seen from 2.2,
    // winds back to 0.2, and the call below emits from 0 to 0.2, burst included.
    for (; recipe.repeat > 0 && m_Time > recipe.repeat; m_Time -= recipe.repeat)
        EmitBetween(std::exchange(from, 0), recipe.repeat, m_Time);
    EmitBetween(from, m_Time, m_Time);

    // During the delay the clock is negative and so within any duration of zero or more, which
    // keeps a waiting emitter alive.
    m_Emitting = recipe.IsEndless() || m_Time <= recipe.duration;
    // An endless stream winds its clock back by whole particles, to stay precise for hours.
    if (recipe.rate > 0 && recipe.duration <= 0 && recipe.repeat <= 0 && m_Time * recipe.rate > 2000)
        m_Time -= 1000 / recipe.rate;
}

// Gives birth to what is due from `from` up to, but not at, `to`, each as old as it would be by `now`.
void ParticleEmitter::EmitBetween(f32 from, f32 to, f32 now) {
    const ParticleRecipe& recipe = *m_Recipe;
    // The burst belongs to the one interval that leaves zero behind. An even burst of 4 takes the
    // places 0.125, 0.375, 0.625 and 0.875 of the fan.
    for (int i = 0; from <= 0 && to > 0 && i < recipe.burst; ++i)
        Emit(now, recipe.even ? std::optional((f32(i) + 0.5f) / f32(recipe.burst)) : std::nullopt);

    const f32 end = recipe.duration > 0 ? std::min(to, recipe.duration) : to;
    // Particle i is due at i / rate. At rate 10, the interval from 0.25 to 0.5 yields 3 and 4;
    // number 5 falls to the next interval, so none is lost or doubled.
    for (int i = Truncate<int>(std::ceil(std::max(from, 0.0f) * recipe.rate)); f32(i) < end * recipe.rate; ++i)
        Emit(now - f32(i) / recipe.rate, std::nullopt);
}

void ParticleEmitter::Emit(f32 age, std::optional<f32> placeInFan) {
    const ParticleRecipe& recipe = *m_Recipe;
    const f32 life = Roll(recipe.life);
    if (age >= life || m_Particles.size() >= recipe.Capacity())
        return;

    // Direction 90 with spread 30 gives headings from 75 to 105 degrees.
    const Vec2 heading = Heading(recipe.direction + recipe.spread * (placeInFan.value_or(Dice().Value()) - 0.5f));
    const Vec2 inBox = recipe.box * Vec2{Dice().Value() - 0.5f, Dice().Value() - 0.5f};
    const Color* color = Dice().Pick(recipe.palette);
    Particle particle{.origin = Vec3(inBox + heading * Roll(recipe.radius), 0),
                      .velocity = heading * Roll(recipe.speed),
                      .age = age,
                      .life = life,
                      .size = Roll(recipe.size) * SizeMultiplier,
                      .turn = Roll(recipe.turn),
                      .spin = Roll(recipe.spin),
                      .luck = Dice().Value(),
                      .color = color ? *color : Color::White};
    // From here on such a particle ignores its node's movement. The velocity is turned but not
    // scaled; CornersOf applies the scale through `unit`.
    if (recipe.inWorld) {
        particle.origin = GetNode().ToWorld(particle.origin);
        particle.velocity = GetNode().WorldRotation() * Vec3(particle.velocity, 0);
    }
    m_Particles.push_back(particle);
}

const Picture& ParticleEmitter::PictureOf(const Particle& particle) const {
    // Luck picks the first picture and age moves on from it: with 4 pictures, luck 0.6, frame rate
    // 8 and age 0.5, 2.4 + 4 gives 6, and so picture 2. The list must not be empty, which Draw
    // checks first.
    const auto& pictures = m_Recipe->pictures;
    return *pictures[Truncate<size_t>(particle.luck * f32(pictures.size()) + particle.age * m_Recipe->frameRate) %
                     pictures.size()];
}

// `unit` is the length of one of the recipe's units in the space that the particles are drawn in.
std::array<Vertex, 4> ParticleEmitter::CornersOf(const Particle& particle, const Picture& picture, f32 unit) const {
    const ParticleRecipe& recipe = *m_Recipe;
    const f32 time = particle.age / particle.life;
    Flight flight = Fly(particle.velocity, recipe.gravity, recipe.drag, particle.age);
    if (recipe.wobble != 0)
        flight.offset.x += recipe.wobble * std::sin(particle.age * (2 + 3 * particle.luck) + 40 * particle.luck);

    f32 degrees = particle.turn + particle.spin * particle.age;
    if (recipe.align)
        degrees += glm::degrees(std::atan2(flight.velocity.y, flight.velocity.x));
    const Vec2 heading = Heading(degrees);
    const f32 halfWidth = particle.size * recipe.grow.At(time).x * unit / 2;
    const Vec2 along = heading * (halfWidth * recipe.stretch);
    const Vec2 across = Vec2(-heading.y, heading.x) * (halfWidth * Fraction(picture.size.y, picture.size.x));

    const Vec4 tint = recipe.color.At(time);
    const Color color = particle.color * Color{tint.r, tint.g, tint.b, tint.a * recipe.alpha.At(time).x};
    const Vec3 center = particle.origin + Vec3(flight.offset * unit, 0);
    const auto corner = [&](f32 x, f32 y) {
        return Vertex{center + Vec3(along * (2 * x - 1) + across * (2 * y - 1), 0), picture.uv.At({x, y}), color};
    };
    // With no turn these are bottom left, top left, top right and bottom right, a walk around the
    // edge.
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void ParticleEmitter::Draw(DrawList& list) {
    if (m_Recipe->pictures.empty())
        return;
    f32 unit = 1;
    if (m_Recipe->inWorld) {
        // The length of the transform's y axis is its scale. It must be read before the transform
        // is reset, which is needed because these particles already hold world positions.
        unit = glm::length(list.Transform()[1]);
        list.SetTransform(Mat4(1));
    }

    static std::vector<Vertex> corners;
    Brush brush{.additive = m_Recipe->additive};
    const auto flush = [&] {
        list.AddQuads(brush, corners);
        corners.clear();
    };
    for (const Particle& particle : m_Particles) {
        const Picture& picture = PictureOf(particle);
        // The gathered corners belong to the old texture, so they go out before the brush changes.
        // Textures A, A, B, A make three batches and keep the particles in order.
        if (picture.texture.get() != brush.texture)
            flush();
        brush.texture = picture.texture.get();
        std::ranges::copy(CornersOf(particle, picture, unit), std::back_inserter(corners));
    }
    flush();
}
