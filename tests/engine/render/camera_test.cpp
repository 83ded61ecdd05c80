/*
 * Camera projection, conversion between screen and world, picking by ray and the choice of a
 * camera for a layer are checked on small scenes built from markup. Expected numbers assume a
 * screen of 1280 by 720 with its origin at the bottom left, and a screen position carries the
 * distance from the camera as its z.
 */
#include "engine/render/hit_box.h"
#include "tests/engine/render/scene_fixture.h"

using CameraTest = SceneFixture;

// The last arguments are variadic so that three plain numbers can reach the constructor of Vec3.
// The tolerance is a distance, in whichever units are compared.
#define EXPECT_CLOSE(a, ...) EXPECT_LT(glm::distance(Vec3(a), Vec3(__VA_ARGS__)), 0.01f)

TEST_F(CameraTest, TheNearRectangleFollowsFromTheProjection) {
    Build(R"(<Camera main="true"/>)");
    // Undoing the projection needs the division by w. The result fits a near plane at 100 and a
    // vertical view of 20 degrees, as 100 * tan(10°) = 17.6327. In view space the camera looks
    // along negative z, in the world along positive z.
    const Vec4 corner = glm::inverse(Camera::Main()->ProjectionMatrix()) * Vec4(-1, 1, -1, 1);
    EXPECT_CLOSE(corner / corner.w, -31.347f, 17.6327f, -100);
    EXPECT_CLOSE(Camera::Main()->WorldToScreen({313.47f, -176.327f, 1000}), 1280, 0, 1000);
}

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    for (const std::string kind : {"fieldOfView='50'", "halfHeight='300' far='2000'"}) {
        const auto camera = Build("<Camera at='5 6 7' rotation='10 20 30' scale='0.1' " + kind + "/>")->Get<Camera>();
        // The viewport covers the heights from 90 to 630. The point (320, 225) is a quarter of the
        // way across and (225 - 90) / 540 = a quarter of the way up, which is -0.5 on both clip
        // axes.
        camera->Viewport = {0, 0.125f, 1, 0.75f};
        const Vec3 world = camera->ScreenToWorld({320, 225, 400});
        EXPECT_CLOSE(camera->WorldToScreen(world), 320, 225, 400);
        const Vec4 clip = camera->WorldToClip() * Vec4(world, 1);
        EXPECT_CLOSE(Vec3(Vec2(clip) / clip.w, 0), -0.5f, -0.5f, 0);
    }
}

TEST_F(CameraTest, ARayPicksTheNearestShownBoxOfItsLayer) {
    // Rock, Behind and Shrunk would each win if layer, direction or zero scale were ignored.
    // Turned and doubled, Far is 40 wide and 200 high: 190 pixels up is about 93 units at its
    // distance, inside its half height of 100, while 60 pixels sideways is about 29, outside its
    // half width of 20.
    const auto sea = Build(R"(
        <Node layer="fish">
          <Camera main="true"/>
          <Node name="Far" at="0 0 1000" angle="90" scale="2"><HitBox size="100 20"/></Node>
          <Node name="Near" at="0 0 600"><HitBox size="10 10 10"/></Node>
          <Node name="Rock" at="0 0 300" layer="world"><HitBox size="99 99 9"/></Node>
          <Node name="Behind" at="0 0 -300"><HitBox size="99 99 9"/></Node>
          <Node name="Shrunk" at="0 0 200" scale="0"><HitBox size="99 99 9"/></Node>
        </Node>)");
    const auto picked = [](f32 x, f32 y) {
        const auto hit = HitBox::Pick(Camera::Main()->ScreenRay({x, y}), Layer::Fish);
        return hit ? hit->node->Name() : "";
    };
    EXPECT_EQ(picked(640, 360), "Near");
    EXPECT_EQ(picked(640, 550), "Far");
    EXPECT_EQ(picked(700, 360), "");
    sea->Find("Near")->SetActive(false);
    EXPECT_EQ(picked(640, 360), "Far");
}

TEST_F(CameraTest, TheCameraOfALayerIsTheLastShownOneThatDrawsIt) {
    // Front is written before Back but has the higher order, so it wins the ui layer. Sea names no
    // layers and gets the fish, but not the preview.
    const auto scene = Build(R"(
        <Node>
          <Camera name="Sea" main="true"/>
          <Camera name="Front" layers="ui preview" order="2"/>
          <Camera name="Back" layers="ui" order="1"/>
        </Node>)");
    const auto owner = [](Layer layer) {
        const Ref<Camera> camera = Camera::ForLayer(layer);
        return camera ? camera->GetNode().Name() : "";
    };
    EXPECT_EQ(owner(Layer::Fish), "Sea");
    EXPECT_EQ(owner(Layer::Ui), "Front");
    scene->Find("Front")->SetActive(false);
    EXPECT_EQ(owner(Layer::Ui), "Back");
    EXPECT_EQ(owner(Layer::Preview), "");
}
