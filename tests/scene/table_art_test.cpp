// The prefabs of the table's fish and cannons all load, and have what the game looks for in them.
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/hit_box.h"
#include "engine/render/picture.h"
#include "sea/path_file.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

constexpr int CannonTypes = 15;
constexpr int SkillBullets = 4;

// A prefab, child, state or picture that is missing is a content error, which fails the test.
class TableArt : public SceneFixture {
protected:
    TableArt() { Resources::MountBuiltIn(); }

    static void ExpectClips(Animator& animator, const ResFishData& fish) {
        constexpr std::array States{"Swim", "Dead", "Laugh", "Attack"};
        for (size_t clip = 0; clip < States.size(); ++clip) {
            if (fish.ClipLength[clip] == 0)
                continue;
            animator.Play(States[clip]);
            EXPECT_FLOAT_EQ(animator.State().length, fish.ClipLength[clip]) << States[clip];
        }
    }
};

}  // namespace

// The server finds hits by the sizes in the path file, so a model of another size would be hit where it is not.
TEST_F(TableArt, EveryFishModelAgreesWithThePathFile) {
    const auto file = ReadPathFile(Resources::Load<BinaryAsset>("PathRes/NewFishData")->Data);
    ASSERT_TRUE(file);
    int models = 0;
    for (size_t type = 0; const ResFishData* fish = file->GetFishData(type); ++type) {
        if (fish->Size.x == 0)
            continue;
        SCOPED_TRACE(type);
        const Ref<Node> model = Instantiate(fmt::format("FishRes/Prefab/Fish{}", type));
        EXPECT_EQ(Vec2(model->Find<HitBox>("")->Size), Vec2(fish->Size));
        ExpectClips(*model->Find<Animator>("").Get(), *fish);
        EXPECT_TRUE(model->Find("Effects/Dead"));
        EXPECT_TRUE(Pictures::Find(fmt::format("fishicon_{}", type)));
        ++models;
    }
    EXPECT_GT(models, 20);
}

TEST_F(TableArt, EveryCannonHasItsBarrelPicturesAndEffects) {
    const auto effect = [](std::string_view name, auto number) {
        return fmt::format("SceneRes/Prefab/Effect/Launcher/{}{}", name, number);
    };
    for (int type = 0; type < CannonTypes; ++type) {
        SCOPED_TRACE(type);
        const std::string number = std::to_string(type);
        const Ref<Node> barrel = Instantiate("SceneRes/Prefab/UI/Launcher/GunBarrel" + number);
        EXPECT_TRUE(barrel->Child(0)->Child(0)->Find<Animator>("")->HasState("Attack"));
        EXPECT_EQ(barrel->Child(3).Get(), barrel->Find("Muzzle").Get());
        EXPECT_TRUE(barrel->Find("fire/ef"));
        for (const char* picture : {"cannon_", "cannon_base_"})
            EXPECT_TRUE(Pictures::Find(picture + number));
        for (const char* name : {"Bullet/LauncherBullet", "Hit/LauncherHit", "Skill/Live/LauncherSkillLive",
                                 "Skill/Muzzle/LauncherSkillMuzzle", "Skill/Main/LauncherSkillMain"})
            EXPECT_TRUE(Instantiate(effect(name, type)));
    }
    for (int skill = 0; skill < SkillBullets; ++skill) {
        for (const char* name : {"Bullet/SkillBullet/SkillBullet", "Hit/SkillHit/SkillHit"})
            EXPECT_TRUE(Instantiate(effect(name, skill)));
    }
    EXPECT_TRUE(Instantiate("SceneRes/Prefab/UI/Launcher/GunBarrel0-1"));
    EXPECT_TRUE(Instantiate(effect("Change/LauncherChange", "")));
    EXPECT_TRUE(Instantiate(effect("Skill/Active/LauncherSkillActive", 0)));
}
