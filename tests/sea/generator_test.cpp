/*
 * Runs the path generator over the shipped sources and over small faulty ones. The shipped result
 * is written to bytes and read back before a test looks at it, so the checks see what a reader of
 * the file gets. Each launch is planned once per view, and its last fish is sampled in both by a
 * PathController. The fault test writes its own sources and expects an exception that names file
 * and line.
 */
#include "tools/paths/generator.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "sea/fish_launch.h"
#include "sea/near_plane.h"
#include "sea/path_controller.h"
#include "tests/support/temp_dir.h"
#include "tools/baker/source.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

PathFile ShippedSea() {
    return ReadPathFile(WritePathFile(paths::Generate(SEA_SOURCES).File)).value();
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

// The walker starts at the wanted time, so no Update is needed and no events or waiting come into
// the pose.
Pose PoseAt(const FishLaunch& fish, f32 time) {
    PathController walker;
    walker.ResetController(*fish.Path, fish.Speed, time, 0);
    return {walker.WorldPosition(fish.Offset), walker.WorldRotation()};
}

void ExpectSoundWalk(const FishLaunch& fish, const FishLaunch& mirrored) {
    EXPECT_LE(fish.StartTime, 0);
    // Time 1 is the end of the path. The fish must be out of view by then, or it would vanish in
    // plain sight.
    EXPECT_FALSE(NearPlane::InView(NearPlane::Project(PoseAt(fish, 1).position)));
    for (const f32 time : {0.1f, 0.5f, 0.8f}) {
        const Pose pose = PoseAt(fish, time);
        const Pose image = PoseAt(mirrored, time);
        EXPECT_LT(glm::distance(image.position, pose.position * Vec3(1, -1, 1)), 0.01f);
        EXPECT_TRUE(pose.position.z > 500 && pose.position.z < 1500);
        // A small step ahead gives the direction of travel. The fish's own x axis must point
        // within 90 degrees of it.
        const Vec3 mirroredTravel = PoseAt(mirrored, time + 0.01f).position - image.position;
        EXPECT_GT(glm::dot(image.rotation * Vec3(1, 0, 0), mirroredTravel), 0) << "swims backwards";
        // This allows a tilt of about 63 degrees from upright.
        EXPECT_GT((image.rotation * Vec3(0, 1, 0)).y, 0.45f) << "is upside down";
        // The absolute value accepts either flank facing the viewer, within about 8 degrees.
        EXPECT_GT(std::abs((image.rotation * Vec3(0, 0, 1)).z), 0.99f) << "is seen edge-on";
    }
}

TEST(ShippedSea, EveryFishSwimsHeadFirstAndTheRightWayUpInBothViews) {
    const PathFile file = ShippedSea();
    std::set<u8> seen;
    for (const u16 id : GroupIds(file)) {
        SCOPED_TRACE(id);
        const GroupDataList& group = file.m_FishGroupList[id];
        // A school takes its paths from its own path group and ignores the path number, so one
        // round with 0 covers it.
        for (const u16 path : group.PathGroupData ? std::vector<u16>{0} : group.PathList) {
            const std::vector<FishLaunch> fish = PlanLaunch(file, id, path, false);
            ExpectSoundWalk(fish.back(), PlanLaunch(file, id, path, true).back());
            seen.insert(fish.back().FishIndex);
        }
    }
    // This holds both ways: a fish with a size must close some launch, and one without a size must
    // close none.
    for (const ResFishData& fish : file.m_FishList)
        EXPECT_EQ(seen.contains(fish.FishIndex), fish.Size.x > 0) << int{fish.FishIndex};
}

TEST(ShippedSea, EffectPathsStartAtTheOrigin) {
    const PathFile file = ShippedSea();
    for (const auto* path : {&file.m_BoLang, &file.m_DouDongPath, &file.m_LongJuanFeng.at(0)}) {
        EXPECT_EQ(path->ToWorld(path->GetPos(0)), Vec3());
        EXPECT_GT(path->SampleMaxDistance(), 0);
    }
    EXPECT_GT(file.m_BoLang.GetPos(1).x, 0);
}

TEST(PathGenerator, NamesTheLineOfAFault) {
    const TempDir folder;
    WriteFileAtomic(folder.Path() / "fish.xml", R"(<Sea><Fish type="0" name="Cod" size="40 20"/></Sea>)");
    WriteFileAtomic(folder.Path() / "paths.xml", R"(<Sea><Curve name="flat" through="-1 0, 1 0"/>
        <Lane name="tight" depths="900 900" margin="5" curves="flat"/></Sea>)");
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Formation lane="tight" speed="1"><One fish="Cod"/></Formation>)", "the lane's margin is too narrow"},
        {R"(<Formation lane="tight" speed="1"><One fish="Eel"/></Formation>)", "\"Eel\" is not defined"},
        {R"(<Formation lane="tight"><One fish="Cod"/></Formation>)", "<Formation> needs speed"},
        {R"(<Curve name="loop" through="0 0, -1 0"/>)", "a curve needs two points"}};
    for (const auto& [element, cause] : cases) {
        WriteFileAtomic(folder.Path() / "groups.xml", "<Sea>\n" + element + "</Sea>");
        EXPECT_THAT([&] { paths::Generate(folder.Path()); },
                    ThrowsMessage<baker::SourceError>(HasSubstr("groups.xml:2: " + cause)));
    }
}

}  // namespace
