/*
 * Loads the effects and textures that skills use, and turns a caught fish into sound, cards and
 * gold. FishCatched plays the sound, lets the catcher's cards drop, and then chooses how the catch
 * pays: a lucky box for a VIP boss, no gold if the drop is an exchange item, flying gold
 * otherwise. PayAtOnce settles a catch without any of this, and uses IsToldLater to leave out gold
 * that a later message brings. Init has to run before effects are asked for, since the templates
 * have no path until then.
 */
#include "scene_skills/scene_effect_mgr.h"

#include "base/const_value.h"
#include "base/containers.h"
#include "base/format.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "engine/resources/prefab.h"
#include "player/catched_data.h"
#include "scene/fish/fish.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/random_rate/random_rate.h"

namespace {

using enum Audio::OrdianryMusic;

Picture EffectTexture(std::string_view name) {
    const Picture* texture = Pictures::Find(Format("SceneRes/Textures/Effect/{0}", name));
    // An unknown name gives an empty picture, so one absent texture does not stop the loading.
    return texture ? *texture : Picture();
}

Audio::OrdianryMusic CatchSound(const Fish& fish) {
    // Asked first, so a boss that also has a lottery score keeps the boss's sound.
    if (fish.IsBossFish())
        return catch_bossfish;
    return FishConfig::Instance().m_LotteryConfig.FishScore.contains(fish.FishType()) ? FishGetGold2 : FishGetGold;
}

void DropCards(const Fish& fish, const ScenePlayer& catcher) {
    const FishConfig& config = FishConfig::Instance();
    const tagRewardOnce* reward = Find(config.m_RewardConfig.RewardMap, fish.GetDropReward());
    if (!reward)
        return;
    for (const tagItemOnce& item : reward->RewardItemVec) {
        const tagItemConfig* settings = config.FindItem(item.ItemID);
        // An item that the configuration does not know is skipped, and the rest still drop.
        if (!settings)
            continue;
        PlaySound(ItemDrop);
        // The sound above is played even without the UI; only the flying cards need it.
        if (SceneLogicUI::Instance)
            SceneLogicUI::Instance->MoveDropCard(
                SceneRuntime::WorldToUI(fish.Position()), {catcher.Launcher.LauncherPos(), 0}, *settings,
                std::min<u32>(item.ItemSum, ConstValue::MAXFALLDOWNCOUNT), fish.IsBossFish());
    }
}

void AnnounceRandomBoss(const Fish& fish, ScenePlayer& catcher) {
    catcher.Launcher.ShowFishEffect(EffectFishType::TipsBOSS, 0, true, fish.FishType());
    // The tip is for any catcher, but only the player's own catch stops their automatic fire.
    if (catcher.ClientSeat != SceneRuntime::MyClientSeat())
        return;
    SceneRuntime::PlayerMgr().SetAutoShot(false);
    catcher.Launcher.SetAutoEffect(false);
}

void OpenLuckyBox(const Fish& fish, ClientSeatId seat) {
    const Vec3 place = SceneRuntime::WorldToUI(fish.Position());
    if (seat != SceneRuntime::MyClientSeat())
        return FallDown::ShowOhterPlayerBox(seat, place);
    // Automatic fire and the lock are switched off before the window opens, so that the cannon
    // does not go on shooting behind it.
    SceneRuntime::PlayerMgr().SetAutoShot(false);
    SceneRuntime::PlayerMgr().SetLocked(false);
    WindowsManager::Instance().Open<FallDown>(
        SceneRuntime::PlayerMgr().MySelf(),
        [place, type = fish.FishType()](FallDown& box) { box.ShowMyLuckBox(type, place); });
}

}  // namespace

void SceneEffectMgr::EffectTemplate::Load(std::string_view name) {
    m_Path = Format("SceneRes/Prefab/Effect/{0}", name);
    m_Prefab = Resources::TryLoad<Prefab>(m_Path);
}

Ref<Node> SceneEffectMgr::EffectTemplate::Make() const {
    // Without a loaded prefab the path is tried again, which is why Load keeps it even when the
    // load fails.
    return m_Prefab ? m_Prefab->Instantiate() : Instantiate(m_Path);
}

void SceneEffectMgr::Init() {
    LoadSkillEffect();
    InitShaderAndTex();
    m_GoldEffect.Init();
}

void SceneEffectMgr::LoadSkillEffect() {
    // Numbers run from 0 to the size of the array: ten templates with the stem "Skill/skill" give
    // skill0 to skill9. The zero that ends the third stem belongs to the name, so its three are
    // HitPoint00, HitPoint01 and HitPoint02.
    const auto loadNumbered = [](auto& templates, std::string_view stem) {
        for (size_t i = 0; i < templates.size(); ++i)
            templates[i].Load(Format("{0}{1}", stem, i));
    };
    loadNumbered(m_SkillEffectList, "Skill/skill");
    loadNumbered(m_SkillBulletList, "Skill/BulletSkill");
    loadNumbered(m_LaserSubEffectList, "Launcher/HitPoint/HitPoint0");
    m_LightingFishEffect1.Load("ThunderFish/Ef_thunderFishMain");
    m_LightingFishEffect2.Load("ThunderFish/Ef_thunderFishLight");
    m_ChainLink.Load("Launcher/Hit/SkillHit/ChainLink");
    m_Skill_CallEffect.Load("Skill/skillzhaohuan");
    m_Skill_SuperBossEffect.Load("Skill/skillhaojiao");
    m_Skill_FullBoom.Load("Skill/FullBoom");
}

void SceneEffectMgr::InitShaderAndTex() {
    m_SkillDisasterTex = EffectTexture("Other/Fire_09_T");
    m_SkillFreezeBaseTex = EffectTexture("Other/Other_12_T");
    m_SkillFreezeEffectTex = EffectTexture("Other/Other_13_T");
    m_SkillDissolveTex = EffectTexture("Other/Other_19_T");
    m_SkillFishDeadTexList = EffectTexture("MaskTex/FishMask");
}

void SceneEffectMgr::FishCatched(const Fish& fish, const CatchedData& cd) {
    PlaySound(CatchSound(fish));
    const bool isVipBoss = fish.Settings() && fish.Settings()->BossType == FishTypeEnum::VIPBoss;
    // A VIP boss never drops cards, even with a drop reward set, because its prize is the lucky
    // box.
    const bool drops = fish.GetDropReward() != 0 && !isVipBoss;
    // With no player at the seat the cards and the announcement are left out, but the catch still
    // goes on to its payment below.
    if (ScenePlayer* catcher = SceneRuntime::PlayerMgr().GetPlayer(cd.ClientSeat)) {
        if (drops)
            DropCards(fish, *catcher);
        if (fish.IsRandomFishBoss())
            AnnounceRandomBoss(fish, *catcher);
    }
    if (isVipBoss)
        return OpenLuckyBox(fish, cd.ClientSeat);
    // An item of the exchange shop takes the place of the gold.
    if (drops && GameTools::IsExItem(fish.GetDropReward()))
        return;
    m_GoldEffect.ShowGoldEffect(cd, fish);
    if (fish.IsBossFish())
        m_GoldEffect.ShowBossFishSpecailEft(fish);
}

bool SceneEffectMgr::IsToldLater(u8 fishType) {
    const FishData* species = At(FishSetting::FishDataList, fishType);
    // Both are needed: the random rate flag, and one of the two boss types. A flagged fish of
    // another type is paid by its catch.
    return species && species->IsRandomFishRate &&
           (species->BossType == FishTypeEnum::CallRandomBOSS || species->BossType == FishTypeEnum::FiexdBoss);
}

void SceneEffectMgr::PayAtOnce(ClientSeatId seat, u8 fishType, i64 gold) {
    // `gold` counts only in this branch. For a boss that is told later, the player's seat takes
    // the stored reward, or notes that one is owed if it has not come yet; for another seat
    // nothing happens here.
    if (!IsToldLater(fishType))
        SceneRuntime::PlayerMgr().UpdatePlayerGold(seat, gold);
    else if (seat == SceneRuntime::MyClientSeat())
        RandomRate::PayRewardAtOnce(seat);
}

void SceneEffectMgr::ShowPrizeGold(i64 GoldNum, ClientSeatId seat) {
    ShowGoldEffect(GoldNum, Vec3(0), seat, static_cast<u8>(Utility::Range(10, 15)));
}

void SceneEffectMgr::ShowUnLockRateReward(Vec3 pos, u8 num, f32 random) {
    m_GoldEffect.ShowUnLockRateReward(SceneRuntime::MyClientSeat(), pos, num, random);
}
