// From the press of a skill button to the request: the checks, the purchase of a missing item, and the use that follows
// the purchase. Nothing changes here; the effect, the count and the cool-down all come back from the server.
#pragma once

#include <optional>
#include <string_view>

#include "base/ref.h"
#include "scene/skill_type.h"

struct SkillData;

struct SkillPrice {
    enum class Currency : u8 { Gold = 1, Diamonds = 2, Medals = 3 };

    u32 ShopPrice = 0;
    Currency CurrType = Currency::Diamonds;
};

class SkillUse {
public:
    // What keeps a second press of a skill button from sending: a use refuses the next for a second.
    static constexpr std::string_view ReuseLock = "the skill's one-second lock, which refuses the next use";

    // A refusal is shown as a tip or a dialog.
    void UseSkill(SkillType type);
    // After a change of the bag: uses the skill that was waiting for a purchase, if one has just ended.
    void BuySucessUseSkill();
    void Update(f32 delta);

    // Null for a skill that is not configured.
    static const SkillData* Settings(SkillType type);
    static bool IsBullet(SkillType type);
    static bool IsExSkill(SkillType type) { return type <= SkillType::SKILL_TORNADO; }
    static bool IsExSkillShow(SkillType type) { return !IsExSkill(type); }
    static bool IsLauncherBullet(SkillType type);
    // The skill that consumes an item.
    static std::optional<SkillType> IsSkillGoods(u32 itemId);

    // How many items one use takes.
    static u16 ConsumeCount(SkillType type, bool isDiamondCount = false);
    static u32 CountInBag(SkillType type, bool withConversion = false);
    static std::optional<SkillPrice> GetItemPrice(u8 shopId, u8 itemIndex);
    // If the player's VIP level is too low, offers the VIP window and gives false.
    static bool CheckVipLevel(SkillType type);
    // Shows a tip, as all refusals do.
    static void Refuse(std::string_view key, u32 value = 0);

private:
    static bool NumRequire(SkillType type);
    static void BuyOne(SkillType type);

    f32 NextUseInvTime = 0;
    std::optional<SkillType> mBuySkillGoods;
};
