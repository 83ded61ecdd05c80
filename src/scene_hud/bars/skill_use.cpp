/*
 * Takes a skill from the press to the request made through the scene. UseSkill runs the checks in
 * order, and NumRequire lets the skill through, refuses it or starts a purchase. The skill is
 * remembered in mBuySkillGoods, so that BuySucessUseSkill can take it through the same checks once
 * the purchase is in. Update runs down the wait between two uses.
 */
#include "scene_hud/bars/skill_use.h"

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "player_data/shop/role_shop.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "shop/vip/vip_logic_ui.h"

using enum SkillType;

namespace {

constexpr f32 ReuseDelay = 1;
constexpr f32 TipTime = 3;

const tagShopItemConfig* FindArticle(u8 shopId, u8 itemIndex) {
    const tagShopConfig* shop = Find(FishConfig::Instance().m_ShopInfo.ShopMap, shopId);
    return shop ? Find(shop->ShopItemMap, itemIndex) : nullptr;
}

}  // namespace

void SkillUse::UseSkill(SkillType type) {
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    if (!scene)
        return;
    if (NextUseInvTime > 0)
        return Refuse("ohtertext233");
    if (scene->bClearScene())
        return Refuse("PauseUseSkill");
    if ((type == SKILL_DISASTER || IsBullet(type)) && scene->FishMgr().GetRandomFish())
        return Refuse("ohtertext232");

    // Remembered before the checks below, as NumRequire may end in a purchase. There is one place,
    // so a later press takes over from an earlier one.
    mBuySkillGoods = type;
    if (!CheckVipLevel(type))
        return;
    // Starts before the count is checked, so a press that ends in a purchase also holds up the
    // next one; one that fails on the VIP level does not.
    NextUseInvTime = ReuseDelay;
    if (NumRequire(type))
        scene->UseSkill(type);
}

void SkillUse::BuySucessUseSkill() {
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    if (!mBuySkillGoods || !scene || !scene->BuySkillResult)
        return;
    // The purchase can come in within a second of the press, and the wait would then refuse the
    // very use it was made for.
    NextUseInvTime = 0;
    UseSkill(*mBuySkillGoods);
    // Both are cleared whether or not the use went through, so one purchase gives one attempt. The
    // reset has to follow UseSkill, which stores the skill again.
    scene->BuySkillResult = false;
    mBuySkillGoods.reset();
}

void SkillUse::Update(f32 delta) {
    // May end a little below zero: frames of 0.4 take 1 to 0.6, 0.2 and -0.2, and UseSkill asks
    // only whether it is above 0.
    if (NextUseInvTime > 0)
        NextUseInvTime -= delta;
}

// False, without a tip, until the bag has arrived. A skill without settings passes, and so does
// one that takes 0 items.
bool SkillUse::NumRequire(SkillType type) {
    if (!PlayerRole::Instance().ItemManager().GetAllItemMap())
        return false;
    if (!Settings(type) || CountInBag(type) >= ConsumeCount(type))
        return true;

    if (IsBullet(type))
        Refuse("ohtertext18");
    else if (IsExSkill(type))
        Refuse("ohtertext46");
    else if (type == SKILL_BOSS_CALL)
        Refuse("ohtertext209");
    else
        BuyOne(type);
    return false;
}

void SkillUse::BuyOne(SkillType type) {
    const auto* entry = FishConfig::Instance().m_FishScriptMap.GetSkillToShopInfoByID(static_cast<u8>(type), 0);
    const tagShopItemConfig* article = entry ? FindArticle(entry->ShopID, entry->ShopOnlyID) : nullptr;
    if (!article || !PlayerRole::Instance().ShopManager().ShopItem(entry->ShopID, entry->ShopOnlyID, 1))
        return;
    if (article->ShopType == ShopItemType::SIT_PhonePay)
        GlobalHallUIMgr::Instance().GetHintWnd().SetHint(StringTable::GetString("GlobelShop_Shop_phone"));
}

const SkillData* SkillUse::Settings(SkillType type) {
    return At(SkillSetting::SkillDataList, static_cast<u8>(type));
}

bool SkillUse::IsBullet(SkillType type) {
    // Relies on the enum keeping nothing but torpedoes between bronze and gold; the white one is
    // named by itself.
    return (type >= SKILL_BRONZE_BULLET && type <= SKILL_GOLD_BULLET) || type == SKILL_WHITE_BULLET;
}

bool SkillUse::IsLauncherBullet(SkillType type) {
    return type >= SKILL_BULLET_SHOT && type <= SKILL_BULLET_PENETRATION_REBOUND;
}

std::optional<SkillType> SkillUse::IsSkillGoods(u32 itemId) {
    for (u8 type = 0; SkillType{type} < SKILL_MAX; ++type)
        if (const SkillData* skill = Settings(SkillType{type}); skill && skill->ItemId == itemId)
            return SkillType{type};
    return std::nullopt;
}

u16 SkillUse::ConsumeCount(SkillType type, bool isDiamondCount) {
    if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic(); scene && type == SKILL_BOSS_CALL) {
        // The room's IsSuperCall is both the switch for the button in ShowRoom and the number of
        // horns: 0 hides the button, 2 makes a call take two.
        const TableInfo* room = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, scene->GetRoomTypeID());
        return room ? room->IsSuperCall : 0;
    }
    const SkillData* skill = Settings(type);
    if (!skill || skill->NumRequire.empty())
        return 0;
    return isDiamondCount ? skill->NumRequire.back().byorder : skill->NumRequire.back().byCount;
}

u32 SkillUse::CountInBag(SkillType type, bool withConversion) {
    const SkillData* skill = Settings(type);
    return skill ? PlayerRole::Instance().ItemManager().GetItemSum(skill->ItemId, withConversion) : 0;
}

std::optional<SkillPrice> SkillUse::GetItemPrice(u8 shopId, u8 itemIndex) {
    using enum SkillPrice::Currency;
    const tagShopItemConfig* article = FindArticle(shopId, itemIndex);
    if (!article)
        return std::nullopt;
    // The first price that is not 0 counts, in the order gold, medals, diamonds: with 0 gold, 50
    // medals and 5 diamonds the price is 50 medals. With none set it is 0 diamonds.
    if (article->PriceGlobel != 0)
        return SkillPrice{article->PriceGlobel, Gold};
    if (article->PriceMabel != 0)
        return SkillPrice{article->PriceMabel, Medals};
    return SkillPrice{article->PriceCurrey, Diamonds};
}

bool SkillUse::CheckVipLevel(SkillType type) {
    const SkillData* skill = Settings(type);
    if (!skill || Me().GetVipLevel() >= skill->useLevel)
        return true;
    const auto openVip = [] { WindowsManager::Instance().Open<VIPLogicUI>(); };
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::Fill("VIP_UnLock_Tips", skill->useLevel),
                                                     {.Clicked = {SceneRuntime::SceneLogic(), openVip}}, {});
    return false;
}

void SkillUse::Refuse(std::string_view key, u32 value) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::Fill(key, value), TipTime);
}
