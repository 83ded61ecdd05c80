/*
 * Casts skills and fires shots at a seated table, then checks that the fish are gone, that the
 * gold arrives once and that client and server agree on it. Some tests cast through the server,
 * while others hand the client a command made here, to reach cases such as a late arrival or an
 * unknown fish. The last two cover the use of items, with its cooldown, and the state that must
 * end with the table.
 */
#include "sandbox/features/skills/skills.h"

#include "sandbox/features/inventory.h"
#include "sandbox/features/skills/tides.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/skill_states.h"
#include "sea/aim.h"
#include "tests/scene/scene_test.h"

namespace {

using sandbox::Skill;

class SkillsTest : public SceneTest {
protected:
    static constexpr f32 PayoutTime = 12;

    sandbox::Account& Player() { return game.Server().Player(); }
    i64 ServerGold() { return table.Funds().Balance(Player()); }
    void Cast(Skill skill) { game.Server().Get<sandbox::Skills>().Cast(table, *table.SeatOf(Player()), skill); }

    // Wraps a command as if it had been received that many milliseconds ago, by setting its tick
    // back from the present one.
    template <class Command>
    static NetCmdPack Aged(const Command& command, u32 milliseconds) {
        return {std::make_shared<Command>(command), Utility::GetTickCount() - milliseconds};
    }

    sandbox::Table& table = SitAtTable(game);
};

TEST_F(SkillsTest, AShotKillsItsFishAndPaysOnce) {
    game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::AlwaysCatch;
    for (const u8 type : {Turtle, sandbox::TableRules::ElectricEel, sandbox::TableRules::SeaMine}) {
        const Ref<Fish> fish = Place(type);
        const i64 before = MyGold();
        // Aims at the spot where the server has the fish, looked up by the id of the client's one.
        Scene().LaunchBullet(AimAt(ClientSeatId::BottomLeft, table.Fish().Find(fish->FishID())->Spot()), i16{0},
                             i16{0});
        game.RunFor(PayoutTime);
        EXPECT_FALSE(fish);
        EXPECT_GT(MyGold(), before);
        EXPECT_EQ(MyGold(), ServerGold());
    }
}

TEST_F(SkillsTest, EveryKillingSkillPaysOnceEvenIfAWaveCutsItShort) {
    for (const Skill skill :
         {Skill::Lightning, Skill::Blizzard, Skill::Tornado, Skill::Meteor, Skill::BronzeTorpedo, Skill::GoldTorpedo}) {
        for (const bool wave : {false, true}) {
            SCOPED_TRACE(testing::Message() << "skill " << static_cast<int>(skill) << ", wave " << wave);
            Place();
            Place(2);
            const i64 before = MyGold();
            Cast(skill);
            // Lets the skill get under way, so that the wave falls in the middle of it and not
            // before.
            game.RunFor(0.3f);
            if (wave)
                sandbox::Tides::Clear(table, sandbox::Tides::Sweep::Leftward);
            game.RunFor(PayoutTime);
            EXPECT_EQ(Sea().FishNum(), 0);
            EXPECT_GT(MyGold(), before);
            EXPECT_EQ(MyGold(), ServerGold());
        }
    }
}

TEST_F(SkillsTest, ATorpedoPaysItsSumOnEveryPath) {
    constexpr u16 UnknownFish = 9999;
    // Tries both sides of the age limit. At 2999 ms a known fish is still there right after the
    // call; at 3000 it is already gone. The unknown id never adds a fish, and the 500 must be paid
    // in all four combinations.
    for (const u32 age : {2999u, 3000u}) {
        for (const bool withFish : {false, true}) {
            NetCmdSkillGoldBullet command;
            command.GoldNum = 500;
            command.FishID.push_back({.FishID = UnknownFish});
            if (withFish)
                command.FishID.push_back({.FishID = Place()->FishID()});
            const i64 before = MyGold();
            Scene().SkillMgr().UseSkillGoldBullet(Aged(command, age));
            EXPECT_EQ(Sea().FishNum(), withFish && age < 3000 ? 1 : 0);
            game.RunFor(PayoutTime);
            EXPECT_EQ(MyGold(), before + 500);
        }
    }
}

TEST_F(SkillsTest, ALaserBurnsOrFreezesItsFish) {
    for (const u8 type : {u8{0}, u8{3}}) {
        NetCmdSkillLaserResponse laser;
        laser.LaserType = type;
        laser.FishID.push_back({.FishID = Place()->FishID(), .Gold = 70});
        const i64 before = MyGold();
        Push(game, laser);
        game.RunFor(PayoutTime);
        EXPECT_EQ(Sea().FishNum(), 0);
        EXPECT_EQ(MyGold(), before + 70);
    }
}

TEST_F(SkillsTest, AUseTakesOneItemAndIsRefusedWhileCoolingOrWithoutOne) {
    constexpr u32 LockItem = 904;
    auto& inventory = game.Server().Get<sandbox::Inventory>();
    const auto use = [&] {
        Scene().UseSkill(SkillType::SKILL_LOCK);
        game.RunFor(0.5f);
    };
    const auto refusal = [&] {
        return sandbox::SkillRefusal{game.Server().Tap().sent.Last<NetCmdSkillFailed>().FailedType};
    };
    inventory.Grant(Player(), LockItem, 2);
    // Leaves exactly one item whatever the account began with: with 3 at first the grant makes 5,
    // and 4 are taken.
    ASSERT_TRUE(inventory.Take(Player(), LockItem, static_cast<u32>(inventory.Count(Player(), LockItem)) - 1));

    use();
    EXPECT_TRUE(Seats().AutoLocked());
    EXPECT_EQ(inventory.Count(Player(), LockItem), 0);
    use();
    // No item is left by now either, so this also fixes the order of the checks: cooling down is
    // reported before too few items.
    EXPECT_EQ(refusal(), sandbox::SkillRefusal::CoolingDown);
    game.RunFor(20);
    EXPECT_FALSE(Seats().AutoLocked());
    use();
    EXPECT_EQ(refusal(), sandbox::SkillRefusal::TooFewItems);
}

TEST_F(SkillsTest, LeavingEndsTheFrenzy) {
    Cast(Skill::Frenzy);
    Cast(Skill::MagicLamp);
    game.RunFor(0.5f);
    // The flag is static and so does not go away with the table's objects; leaving has to reset
    // it, or the next table would start in a frenzy.
    EXPECT_TRUE(SKILL_ACCELERATE::IsToUseAccelerateSkill);
    EXPECT_EQ(Sea().FishNum(), 1);
    LeaveTable(game);
    EXPECT_FALSE(SKILL_ACCELERATE::IsToUseAccelerateSkill);
}

}  // namespace
