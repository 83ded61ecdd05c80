// The table's store of effects, and the place where a caught fish becomes a presentation: its sound, its cards, and
// the coin or the prize game that pays for it. SceneRuntime::EffectMgr() reaches it.
#pragma once

#include <array>
#include <memory>

#include "engine/render/material.h"
#include "scene_skills/gold/scene_gold_effect.h"

class SceneEffectMgr {
public:
    static constexpr u16 LaserSubEffectCount = 3;

    void Init();
    void Update(f32 delta) { m_GoldEffect.Update(delta); }
    // Also for a refresh: what is in flight goes unpaid, and the templates stay.
    void Shutdown() { m_GoldEffect.Shutdown(); }

    // Called once for each fish, as it goes into its death.
    void FishCatched(const Fish& fish, const CatchedData& cd);
    // A catch that is settled with no show. A boss whose prize is told after its catch is paid by that word instead,
    // never by the catch: the catcher by the reward, which is credited as it stands, another seat by its report.
    static bool IsToldLater(u8 fishType);
    static void PayAtOnce(ClientSeatId seat, u8 fishType, i64 gold);

    // Gold. Places are in the UI's world.

    SceneGoldEffect& GetGoldEffect() { return m_GoldEffect; }
    void ShowGoldEffect(i64 GoldNum, Vec3 pos, ClientSeatId seat, u8 varNumber) {
        m_GoldEffect.ShowGoldEffect(GoldNum, pos, seat, varNumber);
    }
    // A prize: 10 to 14 coins from the middle of the screen.
    void ShowPrizeGold(i64 GoldNum, ClientSeatId seat);
    void ShowUnLockRateReward(Vec3 pos, u8 num, f32 random);
    void ShowGetGoldNum(i64 GoldNum, ClientSeatId seat) { m_GoldEffect.ShowGetGoldNum(GoldNum, seat); }
    bool HaveFlyGold(ClientSeatId seat) const { return m_GoldEffect.HaveFlyGold(seat); }

    // Each makes a new node with no parent, which the caller places and destroys. A missing template gives none.

    Ref<Node> GetSkillEffect(u16 idx) const { return m_SkillEffectList.at(idx).Make(); }
    Ref<Node> GetBulletSkillEffect(u16 idx) const { return m_SkillBulletList.at(idx).Make(); }
    Ref<Node> GetLaserSubEffect(u16 idx) const { return m_LaserSubEffectList.at(idx).Make(); }
    Ref<Node> GetLightingFishEffect(bool main) const {
        return (main ? m_LightingFishEffect1 : m_LightingFishEffect2).Make();
    }
    // A link of the chain that a chain shot's net throws round what it struck.
    Ref<Node> GetChainLink() const { return m_ChainLink.Make(); }
    Ref<Node> GetCallEffect() const { return m_Skill_CallEffect.Make(); }
    Ref<Node> GetSuperBossEffect() const { return m_Skill_SuperBossEffect.Make(); }
    Ref<Node> GetSkillFullBoom() const { return m_Skill_FullBoom.Make(); }

    // What skills paint fish with.

    static constexpr Shader FishBlendTexShader = Shader::BlendTex;
    static constexpr Shader FishBlendColorShader = Shader::BlendColor;
    static constexpr Shader FishSimpleShader = Shader::Simple;
    static constexpr Shader FishAddTexShader = Shader::AddTex;
    static constexpr Shader FishDissolveShader = Shader::Dissolve;

    const Picture& SkillDisasterTex() const { return m_SkillDisasterTex; }
    const Picture& SkillFreezeBaseTex() const { return m_SkillFreezeBaseTex; }
    const Picture& SkillFreezeEffectTex() const { return m_SkillFreezeEffectTex; }
    const Picture& SkillDissolveTex() const { return m_SkillDissolveTex; }
    const Picture& GetLightingTex() const { return m_SkillFishDeadTexList; }

private:
    // Loaded with the table, so that no skill waits for a file. A missing one is reported when it is asked for.
    class EffectTemplate {
    public:
        void Load(std::string_view name);
        Ref<Node> Make() const;

    private:
        std::string m_Path;
        std::shared_ptr<Prefab> m_Prefab;
    };

    void LoadSkillEffect();
    void InitShaderAndTex();

    SceneGoldEffect m_GoldEffect;

    Picture m_SkillDisasterTex;
    Picture m_SkillFreezeBaseTex;
    Picture m_SkillFreezeEffectTex;
    Picture m_SkillDissolveTex;
    Picture m_SkillFishDeadTexList;

    std::array<EffectTemplate, 10> m_SkillEffectList;
    std::array<EffectTemplate, 4> m_SkillBulletList;
    std::array<EffectTemplate, LaserSubEffectCount> m_LaserSubEffectList;
    EffectTemplate m_LightingFishEffect1;
    EffectTemplate m_LightingFishEffect2;
    EffectTemplate m_ChainLink;
    EffectTemplate m_Skill_CallEffect;
    EffectTemplate m_Skill_SuperBossEffect;
    EffectTemplate m_Skill_FullBoom;
};
