// The game's sounds by number, and one sound as the audio service keeps it. The numbers are part of the clips' file
// names, and some come from the settings document, so their order is fixed.
#pragma once

#include <memory>
#include <string_view>

#include "base/types.h"

class SoundClip;

class Audio {
public:
    // The short sounds, "00" to "062".
    enum class OrdianryMusic : i32 {
        m_None = -1,
        m_Contest_Voer,
        m_CloseUI,
        m_BtnMusic,
        m_UserGetGold,
        m_GoldJump,
        m_Hit_1_2,
        m_Hit_3,
        m_Hit_4,
        m_Hit_5,
        m_Shot_1,
        m_Shot_2,
        m_Shot_3,
        m_Shot_4,
        m_KillBuff,
        m_Rechage,
        m_Reward,
        m_FullEnergy,
        m_ChangeGun,
        m_ClickSkill,
        m_ClearFish,
        m_Gift0,
        m_Gift1,
        m_Gift2,
        m_Gift3,
        m_Gift4,
        m_bosscoming,
        m_lottery1,
        m_lottery2,
        m_lottery3,
        m_lottery4,
        catch_bossfish,
        ForgeSuccess,
        ForgeFailed,
        ForgeFailedMaterial,
        SkillCall,
        SkillSpeed,
        SkillStone,
        SkillStrom,
        SkillLight,
        SkillFreezen,
        SkillFrozen,
        SkillLock,
        SkillBullet,
        SkillGunUnLock,
        FishGetGold,
        FishGetGold2,
        ItemDrop,
        GunAddSub,
        m_Shot_5,
        m_Shot_6,
        m_Shot_7,
        m_Shot_8,
        m_Shot_9,
        m_Shot_10,
        m_Shot_11,
        LevelUp,
        DianmanDeath,
        m_Achivement,
        m_BagClick,
        m_Send,
        m_Shared,
        Skill_SpeedFire,
        BossDead,
        MaxValue,
    };

    // The background tunes, "bgm0" to "bgm16".
    enum class EffectBGType : i32 {
        EffectBGSound1,
        EffectBGSound2,
        EffectBGSound3,
        EffectBGSound4,
        EffectBGSound10,
        EffectBGSound11,
        EffectBGSound12,
        EffectBGSound13,
        EffectBGSound14,
        Fish96_start15,
        Fish97_start16,
        Fish98_start17,
        EffectBGSound18,
        EffectBGSound19,
        EffectBGSound20,
        EffectBGSound21,
        Fish101_start22,
        MaxValue,
    };

    // "Boss1" to "Boss11".
    enum class BossFishType : i32 {
        None,
        Fish96_Attack,
        Fish96_speak1,
        Fish96_speak2,
        Fish96_speak3,
        Fish96_Dead,
        Fish97_Attack,
        Fish97_Laugh,
        Fish97_Dead,
        Fish98_Attack,
        Fish98_Laugh,
        Fish98_Dead,
        MaxValue,
    };

    // "fish0" to "fish7".
    enum class FishAudioType : i32 {
        FishDead1,
        FishDead2,
        FishDead3,
        FishDead4,
        FishDead5,
        FishDead6,
        BOSSDead1,
        BOSSDead2,
        MaxValue,
    };

    // "S0" to "S9".
    enum class SkillMusic : i32 {
        m_Skill_Harvest_1,
        m_Skill_Harvest_2,
        m_Skill_0,
        m_skill_1,
        m_Skill_2,
        m_Skill_3,
        m_SuperSkill_1_2,
        m_SuperSkill_3,
        m_SuperSkill_4,
        m_SuperSkill_5,
    };

    // The slot game's sounds, whose clips are named as they are.
    enum class SHZ_XMLType : i32 {
        None,
        start,
        One,
        Run,
        di,
        defen,
        Three,
        Exit,
        Getinto,
        Maix,
        Axe3,
        Axe4,
        Axe5,
        baoji1,
        baoji2,
        Drag,
        GetScore,
        GetScoreEnd,
        Knife3,
        Knife4,
        Knife5,
        Light1,
        Light2,
        Light3,
        Light4,
        LinChong3,
        LinChong4,
        LinChong5,
        LuZhiShen3,
        LuZhiShen4,
        LuZhiShen5,
        PressLine,
        PressScore,
        SameArms,
        SameIcon,
        SameMen,
        SongJiang3,
        SongJiang4,
        SongJiang5,
        Spear3,
        Spear4,
        Spear5,
        Main_Start,
        TiTianXingDao3,
        Win1,
        Win2,
        ZhongYiTang3,
        Main_SHZ,
    };

    // Loads the clip of that name from the sounds' folder.
    static Audio CreateAudioClip(std::string_view clipName);
    static Audio CreateAudioClip(SHZ_XMLType slotSound);

    std::shared_ptr<SoundClip> MyAudioClip;  // Empty when it was not found.
};
