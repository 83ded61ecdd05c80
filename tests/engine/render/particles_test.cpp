/*
 * Emitters are built from markup, run for a set time and compared by how many particles are alive
 * and whether more are to come. The expectations rest on a default life of one second.
 */
#include "engine/particles/particle_emitter.h"
#include "tests/engine/render/scene_fixture.h"

using ParticlesTest = SceneFixture;

TEST_F(ParticlesTest, AreBornAndDieOnSchedule) {
    const struct {
        std::string recipe;
        int milliseconds;
        size_t alive;
        bool emitting;
    } cases[] = {
        {"burst='5'", 20, 5, false},
        {"burst='5'", 1040, 0, false},
        {"burst='5' delay='0.3'", 280, 0, true},
        {"burst='5' delay='0.3'", 340, 5, false},
        {"burst='5' repeat='0.4'", 900, 15, true},
        {"burst='5' repeat='0.4'", 1100, 10, true},
        {"rate='10'", 3040, 10, true},
        {"rate='1000'", 5020, 1000, true},
        {"rate='10' duration='0.45'", 900, 5, false},
        {"rate='10' prewarm='true'", 20, 10, true},
        {"rate='10' autoplay='false'", 500, 0, false},
    };
    for (const auto& [recipe, milliseconds, alive, emitting] : cases) {
        const auto emitter = Build("<Particles picture='fx_dot' " + recipe + "/>")->Get<ParticleEmitter>();
        Run(milliseconds);
        // The tolerance is 2 for the thousand particles and far below 1 for the small counts,
        // which must therefore match exactly.
        EXPECT_NEAR(emitter->Count(), alive, f64(alive) / 500) << recipe;
        EXPECT_EQ(emitter->IsEmitting(), emitting) << recipe;
    }
}

TEST_F(ParticlesTest, RestartWhenShownAndObeyTheEmitterAbove) {
    const auto effect = Build(
        R"(<Particles picture="fx_dot" rate="5"><Particles name="Inner" picture="fx_dot" burst="3"/></Particles>)");
    const auto outer = effect->Get<ParticleEmitter>();
    const auto inner = effect->Find<ParticleEmitter>("Inner");
    Run(100);
    effect->SetActive(false);
    effect->SetActive(true);
    Run(100);
    EXPECT_EQ(inner->Count(), 3u);
    // The inner emitter is never called directly: clearing and playing the outer one must reach it
    // too.
    outer->Clear();
    EXPECT_EQ(inner->Count(), 0u);
    outer->Play();
    Run(100);
    EXPECT_EQ(inner->Count(), 3u);
    outer->Stop();
    // Longer than one life, so after Stop the last particles have died as well.
    Run(1100);
    EXPECT_EQ(outer->Count(), 0u);
}
