// The end of a shot: what its net has caught, and what it has only grazed.
#include "base/numbers.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "engine/render/camera.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"

namespace {

using enum FishCatchEventType;
using enum FishDeadType;

// The speed of 1 leaves the fish at its pace; only the last duration, 0.5, is set.
constexpr ReductionData Flinch{1, 0, 0, 0.5f};
constexpr ReductionData Stagger{0.5f, 0, 0, 0.5f};
constexpr f32 BlastLife = 3;
constexpr f32 BlastVibration = 0.2f;

// Builds a new object on each call, because Shake rewrites a net's tint in place. A shared one
// would carry the embers of one blast into the hits of later commands.
std::shared_ptr<BlendData> HitTint() {
    return std::make_shared<BlendData>(BlendData{.Factor = 0.6f, .Duration3 = 0.4f, .BlendColor = {1, 0, 0, 1}});
}

// What the two kinds of net have in common. Each kind says how its fish die and how they take a hit.
class Net {
public:
    virtual ~Net() = default;

    // False when there is nothing to show: the bullet or its owner is unknown, or the command is late and now settled.
    bool Cast(const NetCmdPack& pack, u16 bulletId, std::span<const NetFishCatched> entries) {
        const auto name = SceneRuntime::BuuletIDToSeat(bulletId);
        if (!name)
            return false;
        m_Name = *name;
        // The record below takes its launcher type and rate from this bullet, so an unknown bullet
        // ends the cast before anything is paid.
        m_Bullet = SceneRuntime::BulletMgr().GetBullet(name->Seat, name->Id);
        if (!m_Bullet.IsValid() || !SceneRuntime::PlayerMgr().GetPlayer(name->Seat))
            return false;
        // Has to be filled before the late branch: ProcessDelayOver pays and reports through the
        // seat in this record.
        m_Haul.Record = {.ClientSeat = name->Seat, .SubType = m_Bullet.LauncherType, .RateIndex = m_Bullet.RateIndex};
        if (IsLate(pack)) {
            m_Haul.ProcessDelayOver(entries);
            return false;
        }
        for (const NetFishCatched& entry : entries)
            Handle(entry);
        // Runs after the entries are handled and looks the fish up again by id, so grazed fish are
        // joined as well as caught ones.
        if (m_Bullet.BulletObj &&
            m_Bullet.BulletObj->SkillTypeEFIndex() == ToUnderlying(SkillType::SKILL_BULLET_PENETRATION_CHAIN))
            ThrowChain(m_Bullet.BulletObj->Position(), entries);
        if (!m_Haul.Record.FishList.empty())
            m_Haul.Report();
        // Pays only for the fish that had left. The gold of a fish still present travels with its
        // death option. With 100 for a live fish and 50 for one that is gone, Record.GoldNum is
        // 150, this call pays 50, and the bullet's GoldNum grows by 150.
        m_Haul.Pay(m_GoneGold);
        if (m_Bullet.BulletObj) {
            m_Bullet.BulletObj->GoldNum += m_Haul.Record.GoldNum;
            SceneRuntime::BulletMgr().PlayFishNet(m_Bullet.BulletObj);
        }
        return true;
    }

    void RemoveBullet() const { SceneRuntime::BulletMgr().RemoveBullet(m_Name.Seat, m_Name.Id); }
    const CatchLithingList& Chain() const { return m_Haul.Chain; }

protected:
    // Called once the fish's options are cleared. An override has to end in m_Haul.Kill, which
    // marks the fish as caught and hands over its gold; Cast does not pay for a fish that is still
    // present.
    virtual void Kill(Fish& fish, const NetFishCatched& entry) = 0;
    // Called only for a fish without options, so slow-downs from successive hits do not pile up.
    // An override may ignore an event, and the fish then swims on unchanged.
    virtual void Hit(Fish& fish, FishCatchEventType event) = 0;

    void PlayDeath(Fish& fish, const NetFishCatched& entry, f32 delay) const {
        m_Haul.Kill(fish, entry, std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, true), DEAD_IMMEDIATE,
                    delay);
    }

    // PlayDeath carries the gold and the end of the fish. The slow-down added after it has speed 0
    // and a middle duration of 2, so it holds the fish in place while the clip runs at its normal
    // rate.
    void Electrocute(Fish& fish, const NetFishCatched& entry, f32 delay) const {
        PlayDeath(fish, entry, delay);
        fish.AddOpt(SlowDown(1, {0, 0, 2, 0}));
    }

    // The blast turns the tint of the whole catch into embers.
    void Shake(Fish& fish, const NetFishCatched& entry, const std::shared_ptr<BlendData>& tint, f32 shakeDelay,
               f32 deathDelay) const {
        // Writes through the pointer that the net's fish share. A second blast entry stores the
        // same values again, so nothing adds up.
        MakeEmberTint(*tint);
        fish.StopLaugh(false);
        Tremble(fish, shakeDelay);
        m_Haul.Kill(fish, entry, SlowDown(0, {FishSetting::FishDeadTime.TianZai_Speed, 0, 0, 0}, tint), DEAD_ACTION,
                    deathDelay);
    }

    static void Blast(Vec3 position, f32 delay, f32 scale) {
        // The vibration starts at once, even when the effect itself waits for `delay`.
        SceneMain::PhoneShockTime = BlastVibration;
        ShowEffectAt(SceneRuntime::EffectMgr().GetSkillFullBoom(), position, delay, BlastLife, scale);
    }

    Haul m_Haul;

private:
    void Handle(const NetFishCatched& entry) {
        const CatchFishData found = SceneRuntime::FishMgr().FindFish(entry.FishID);
        // An id with no known type is dropped without pay. A known type without an object still
        // goes on to Catch, since its gold is owed, whereas a graze needs a living fish that
        // nobody has caught yet.
        if (!found.IsValidFishType())
            return;
        if (IsCatch(entry))
            Catch(found, entry);
        else if (found.FishObj && !found.FishObj->Catched())
            Graze(*found.FishObj, FishCatchEventType{entry.CatchEvent});
    }

    // Gold takes one of three routes, and exactly one per entry: with the death option of a live
    // fish, through PayAtOnce for the types told later, or into m_GoneGold, which Cast pays as one
    // sum. The record counts the entry in all three cases.
    void Catch(const CatchFishData& found, const NetFishCatched& entry) {
        const FishCatchEventType event{entry.CatchEvent};
        m_Haul.Record.FishList.push_back(found);
        m_Haul.Record.GoldNum += entry.Gold;
        if (Fish* fish = found.FishObj.Get()) {
            // Must come before Kill. Clearing afterwards would throw away the death option along
            // with the gold it carries.
            fish->ClearOpt();
            Kill(*fish, entry);
            // A struck fish names its main fish by id, and the main fish registers itself.
            // ProcessLightingData gets the result once Cast has gone through the whole list.
            if (event == CATCH_EVENT_CATCHED_LIGHTING)
                m_Haul.Link(entry.LightingFishID, *fish);
            else if (event == CATCH_EVENT_CATCHED_LIGHTING_MAIN)
                m_Haul.Chain.AddMainFish(*fish);
        } else if (SceneEffectMgr::IsToldLater(found.FishType)) {
            m_Haul.PayAtOnce(found.FishType, entry.Gold);
        } else {
            m_GoneGold += entry.Gold;
        }
        // Stands outside the branches above, so the banner and the boss backdrop also appear for a
        // fish that has already left.
        if (event == CATCH_EVENT_CATCHED)
            ShowBanner(found.FishType, entry);
        else if (event == CATCH_EVENT_FULLBOOM_MAIN)
            SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_BOSS);
    }

    // A chain shot's net throws a chain from where it opened to each fish that it struck, in the order of the command.
    static void ThrowChain(Vec3 netAt, std::span<const NetFishCatched> entries) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return;
        // The net's own place comes first, with the depth dropped to 0, so that the chain starts
        // there.
        std::vector<Vec3> points{Vec3(Vec2(camera->WorldToScreen(netAt)), 0)};
        std::vector<u16> chained;
        for (const NetFishCatched& entry : entries) {
            const Fish* fish = SceneRuntime::FishMgr().FindFish(entry.FishID).FishObj.Get();
            // A fish listed twice gets one point: entries 7, 9, 7 give the net, fish 7 and fish 9.
            // Fish that are gone are passed over.
            if (fish && std::ranges::find(chained, entry.FishID) == chained.end()) {
                chained.push_back(entry.FishID);
                points.push_back(fish->ScreenPos());
            }
        }
        ShowShotChain(points);
    }

    void ShowBanner(u8 fishType, const NetFishCatched& entry) const {
        const FishData* species = At(FishSetting::FishDataList, fishType);
        if (species && species->BossType <= FishTypeEnum::BOSS && !GameTools::IsExItem(entry.nReward))
            SceneRuntime::PlayerMgr().ShowFishSceneEffect(m_Haul.Seat(), species->Gold, entry.Gold);
    }

    void Graze(Fish& fish, FishCatchEventType event) {
        // A fish that still has an option keeps it and gets no new tint or slow-down. The
        // counter-attack below is outside this test and can be added on top.
        if (!fish.HasOpt()) {
            if (event == CATCH_EVENT_ATTACK_NO_DELAY)
                fish.AddOpt(SlowDown(1, Flinch, HitTint()));
            else
                Hit(fish, event);
        }
        if ((event == CATCH_EVENT_ATTACK || event == CATCH_EVENT_ATTACK_NO_DELAY) && FightsBack(fish))
            fish.AddOpt(std::make_shared<FishOptAction>(FishClipType::CLIP_GONGJI, 1.0f, true));
    }

    static bool FightsBack(const Fish& fish) {
        // The setting is a fraction: 0.25 becomes 25, while anything under 0.01 is cut to 0 and
        // switches the attack off.
        const i32 percent = fish.Settings() ? Truncate<i32>(fish.Settings()->PlayAttackRandom * 100) : 0;
        // The zero test comes first because a roll of 0 would otherwise pass. A fish without an
        // attack clip never fights back.
        return percent != 0 && Utility::Range(0, 100) <= percent && fish.ClipLength(FishClipType::CLIP_GONGJI) != 0;
    }

    SeatBullet m_Name;
    // BulletObj may be empty even when the data is valid, so Cast tests it before each use.
    CatchBulletData m_Bullet;
    i64 m_GoneGold = 0;  // Of the fish that have left already.
};

// Holds one tint for a single command, shared by the fish it hits, blasts or catches outright.
class PlainNet final : public Net {
    void Kill(Fish& fish, const NetFishCatched& entry) override {
        switch (FishCatchEventType{entry.CatchEvent}) {
            case CATCH_EVENT_FULLBOOM:
                // Returns directly, so a blasted fish skips the death sound at the end.
                return Shake(fish, entry, m_Tint, 1, 0);
            case CATCH_EVENT_CATCHED:
                PlayDeath(fish, entry, 0);
                fish.AddOpt(SlowDown(1, {0, 0, 1, 0}, m_Tint));
                break;
            case CATCH_EVENT_FULLBOOM_MAIN:
                PlayDeath(fish, entry, 0);
                Blast(fish.Position(), 0, fish.Scaling());
                break;
            default:
                // Takes the catch events not named above, the lightning ones among them.
                Electrocute(fish, entry, 1.5f);
        }
        GlobalAudioMgr::Instance().PlayFishDeadAudio(fish.FishType());
    }

    void Hit(Fish& fish, FishCatchEventType event) override {
        // Half speed applies to the clip as well as to the movement. CATCH_EVENT_ATTACK_NO_DELAY
        // does not get here, because Graze answers it itself.
        if (event == CATCH_EVENT_ATTACK)
            fish.AddOpt(SlowDown(Stagger.Speed, Stagger, m_Tint));
        else if (event == CATCH_EVENT_EFFECT)
            fish.AddOpt(SlowDown(1, Flinch, m_Tint));
    }

    std::shared_ptr<BlendData> m_Tint = HitTint();
};

class FreezingNet final : public Net {
    void Kill(Fish& fish, const NetFishCatched& entry) override {
        const FishCatchEventType event{entry.CatchEvent};
        // Fish struck by a chain are electrocuted rather than frozen, so they get neither ice nor
        // a shatter.
        if (event == CATCH_EVENT_CATCHED_LIGHTING)
            return Electrocute(fish, entry, 1);
        if (event == CATCH_EVENT_FULLBOOM)
            return Shake(fish, entry, m_Ice, 0.3f, 1);

        const FishDeadTimeData& times = FishSetting::FishDeadTime;
        // The main fish of a chain is held for a fixed time; the others get a random one between
        // the two settings. The same value delays the blast or the shatter below, so the ice
        // bursts as the hold ends.
        const f32 frozenFor = event == CATCH_EVENT_CATCHED_LIGHTING_MAIN
                                  ? 1
                                  : Utility::LerpFloat(times.Bullet_BingDong_Dead_Time1,
                                                       times.Bullet_BingDong_Dead_Time2, Utility::Range(0.0f, 1.0f));
        m_Haul.Kill(fish, entry, SlowDown(0, {0, 0, frozenFor, 0}, m_Ice), DEAD_IMMEDIATE);
        if (event == CATCH_EVENT_FULLBOOM_MAIN)
            Blast(GlobalEffectPosConverter::FreezePosConvert(fish.Position()), frozenFor,
                  SceneRuntime::ComputeEffectScaling(fish, 1));
        else
            ShowShatter(fish, frozenFor, SceneRuntime::ComputeEffectScaling(fish, SmallShatter));
    }

    void Hit(Fish& fish, FishCatchEventType event) override {
        const ReductionData& chill = BulletSetting::FreezeBulletReduction;
        // Only a plain attack chills. The tint is built from the same data as the slow-down so
        // that both run over the same durations.
        if (event == CATCH_EVENT_ATTACK)
            fish.AddOpt(SlowDown(chill.Speed, chill, FrostTint(1, chill)));
    }

    std::shared_ptr<BlendData> m_Ice = IceTint();
};

}  // namespace

void SceneSkillMgr::FishCatched(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdCatched>();
    PlainNet net;
    if (!net.Cast(pack, command.BulletID, command.Fishs))
        return;
    // A bullet with a bomb time left stays in play after this catch; with 0 it is spent.
    if (command.BombTime == 0)
        net.RemoveBullet();
    // Has to follow Cast, which fills the chain while it handles the entries.
    ProcessLightingData(net.Chain());
}

void SceneSkillMgr::FishCatchedByFreeze(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdBulletReduction>();
    FreezingNet net;
    if (!net.Cast(pack, command.BulletID, command.FishID))
        return;
    // Unlike a plain bullet, a freezing one has no bomb time and goes after its first successful
    // cast.
    net.RemoveBullet();
    ProcessLightingData(net.Chain());
}
