/*
 * Animators are driven by simulated time, and the pictures and nodes they move are compared with
 * values worked out by hand. The fixture instantiates one fish, finds its animator and body, and
 * records the states entered from then on. Play and Seek change the picture at once, while bools
 * and running clips need Run to advance the frames. The curve test stands apart and needs no
 * scene.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "tests/engine/render/scene_fixture.h"
#include "tests/support/expected_errors.h"

class AnimatorTest : public SceneFixture {
protected:
    AnimatorTest() {
        animator->StateEntered.Add(animator, [this](std::string_view state) { entered.emplace_back(state); });
    }

    // The order matters: the animator and the body are looked up in the fish, so it must be
    // declared first. All four members are ready before the constructor's body subscribes.
    Ref<Node> fish = Instantiate("Examples/Fish");
    Ref<Animator> animator = fish->Get<Animator>();
    Ref<PictureMesh> body = fish->Find<PictureMesh>("Body");
    std::vector<std::string> entered;
};

// Keys without times are spread evenly: in "0, 4, 0" they fall at 0, 0.5 and 1, so 0.25 is halfway
// to 4 and gives 2. Outside the keys the nearest one holds. Two keys at one time make a step, and
// the later one counts from that moment.
TEST(Curve, ReadsKeysAndBlendsBetweenThem) {
    const struct {
        const char* text;
        f32 time;
        Vec4 value;
    } cases[] = {
        {"0, 4, 0", 0.25f, {2, 0, 0, 0}},
        {"0.5:1 2, 1:3 4", 0, {1, 2, 0, 0}},
        {"7", 0.9f, {7, 0, 0, 0}},
        {"0:0, 0.5:1", 2, {1, 0, 0, 0}},
        {"#f00, #00f0", 0.5f, {.5, 0, .5, .5}},
        {"0:0, 0.5:0, 0.5:9", 0.5f, {9, 0, 0, 0}},
    };
    // One curve serves all the cases, so each parse has to replace the keys of the one before.
    Curve curve;
    for (const auto& [text, time, value] : cases) {
        ASSERT_TRUE(ParseValue(text, curve)) << text;
        EXPECT_EQ(curve.At(time), value) << text;
    }
    for (const char* text : {"", "1,,2", "1:0, 0:1", "1 2 3 4 5", "#red"})
        EXPECT_FALSE(ParseValue(text, curve)) << text;
}

TEST_F(AnimatorTest, LoopsFromAChosenTimeAtItsSpeed) {
    // At twice the speed, 200 ms move a clip of one second by 0.4, and 0.75 + 0.4 wraps round to
    // 0.15. Seek works even at speed 0.
    animator->Play("Base Layer.Swim", 0.75f);
    animator->Speed = 2;
    Run(200);
    EXPECT_NEAR(body->Phase, 0.15f, 1e-4);
    animator->Speed = 0;
    Run(200);
    EXPECT_NEAR(body->Phase, 0.15f, 1e-4);
    animator->Seek(0.4f);
    EXPECT_NEAR(body->Phase, 0.4f, 1e-4);
}

TEST_F(AnimatorTest, BoolsEnterAndLeaveStatesAndTheEarliestWins) {
    animator->SetBool("Laugh", true);
    Run(2000);
    animator->SetBool("Laugh", false);
    Run(100);
    animator->SetBool("Attack", true);
    Run(2000);
    animator->SetBool("Dead", true);
    Run(2000);
    // Swim follows Attack although that bool is never set back to false, and Attack is not entered
    // a second time. At the end Attack and Dead are both true, and Dead is entered.
    EXPECT_THAT(entered, testing::ElementsAre("Laugh", "Swim", "Attack", "Swim", "Dead"));
    EXPECT_TRUE(animator->IsFinished());
}

TEST_F(AnimatorTest, APooledModelComesBackAliveAndAtRest) {
    animator->SetBool("Dead", true);
    Run(2000);
    EXPECT_EQ(fish->Find<DrawGroup>("Body")->Tint.a, 0);
    // Hiding and showing the fish must undo what Dead left behind, such as the tint faded to 0.
    fish->SetActive(false);
    fish->SetActive(true);
    Run(100);
    EXPECT_EQ(animator->State().name, "Swim");
    EXPECT_EQ(fish->Find<DrawGroup>("Body")->Tint.a, 1);
    EXPECT_EQ(body->BendStrength, 1);
}

TEST_F(AnimatorTest, ACopyMovesItsOwnNodesAndSurvivesLosingThem) {
    const auto copy = fish->Clone();
    copy->Get<Animator>()->Play("Swim", 0.5f);
    EXPECT_EQ(copy->Find<PictureMesh>("Body")->Phase, 0.5f);
    EXPECT_EQ(body->Phase, 0);

    // The copy's animator keeps running without a node that it moves. Meanwhile the original is
    // destroyed from inside its own animator's event, in the middle of an update.
    copy->Find("Body")->Destroy();
    animator->StateEntered.Add(animator, [&](std::string_view) { fish->Destroy(); });
    animator->SetBool("Dead", true);
    Run(100);
    EXPECT_FALSE(fish);
}

TEST_F(AnimatorTest, KeysCountFromThePlacementInThePrefab) {
    const auto node = Build(R"(<Node at="10 20" scale="2" angle="30">
        <Animator move="0, 8 4" scale="1, 3" angle="0, 40"/></Node>)");
    // Halfway through, move adds (4, 2) to the placement without being multiplied by the node's
    // own scale, the scale is 2 * 2 = 4, and the angle is 30 + 20 = 50.
    Run(500);
    EXPECT_LT(glm::distance(node->Position(), Vec3(14, 22, 0)), 1e-3);
    EXPECT_LT(glm::distance(node->Scale(), Vec3(4)), 1e-3);
    EXPECT_NEAR(node->Angle(), 50, 1e-2);
}

TEST_F(AnimatorTest, ShowsAndHidesChildrenFromTheMomentItIsShown) {
    const auto node =
        Build(R"(<Node><Animator node="Flash" active="1, 0"/><Picture name="Flash" active="false"/></Node>)");
    const auto flash = node->Find<PictureMesh>("Flash");
    for (int round = 0; round < 2; ++round) {
        // No frame has run since the node was built or shown again, yet the first key already
        // overrides active="false".
        EXPECT_TRUE(flash->IsShown());
        Run(1100);
        EXPECT_FALSE(flash->IsShown());
        node->SetActive(false);
        node->SetActive(true);
    }
}

TEST_F(AnimatorTest, MistakesAreContentErrors) {
    const ExpectedErrors errors{"no state Sleep", "Fin", "only be animated on a Picture", "no state named Rest"};
    animator->Play("Sleep");
    Build(R"(<Node><Animator next="Rest" phase="0, 1"><Track node="Fin" angle="0, 9"/></Animator></Node>)");
    Run(100);
}
