/*
 * Loads the prefabs that seats are built from and recycles the banners of big catches. Init fills
 * the templates; GetSeatFishEffect then takes a banner from the cache of its type or instantiates
 * a new one, and AddCachedSeatFishEffect puts it back. ReleaseTemplates empties everything, so
 * Init has to run again before the next use.
 */
#include "scene/seats/seat_templates.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "core/scene_obj_mgr.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"

namespace {

// By EffectFishType.
constexpr std::array EffectNames{"LuckExplodes", "GoodLuck", "Good", "Rich", "StrikeLucky", "TipsBOSS"};

SeatTemplates::Template Load(std::string_view path) {
    return Resources::Load<Prefab>(Format("SceneRes/Prefab/UI/{0}", path));
}

// The names are those of the child nodes in the Rich banner. Rooms without a currency of their own
// fall back to gold.
std::string_view CurrencyOf(GroupRoomType group) {
    if (group == GroupRoomType::EG_BIGMATCH_TABLE_GROUP)
        return "crystal";
    return group == GroupRoomType::EG_FISHCOIN_TABLE_GROUP ? "fishcoin" : "gold";
}

}  // namespace

void SeatTemplates::Init() {
    // The index is part of the path: 2 loads SceneRes/Prefab/UI/Launcher/BulletLauncher2.
    for (size_t i = 0; i < m_LauncherObj.size(); ++i)
        m_LauncherObj[i] = Load(Format("Launcher/BulletLauncher{0}", i));
    for (size_t i = 0; i < m_GunBarrelObj.size(); ++i)
        m_GunBarrelObj[i] = Load(Format("Launcher/GunBarrel{0}", i));
    m_BulletLauncherObj = Load("Launcher/BulletBoomLauncher");
    m_GunBarrelObjTwo = Load("Launcher/GunBarrel0-1");
    m_ComboEftObj = Load("Combo/UIEf_Combo");
    m_LockedObj = Load("LockedFish/LockedFishUI");
    for (size_t i = 0; i < EffectCount; ++i)
        m_EffectObject[i] = Load(Format("Skill/Effect/{0}", EffectNames[i]));
}

// Reaches the banners that lie in the cache. One that is still on show belongs to its caller and
// is not destroyed here.
void SeatTemplates::ReleaseTemplates() {
    for (const auto& cache : m_CachEffectObject)
        for (const Ref<Node>& effect : cache)
            if (effect)
                effect->Destroy();
    *this = {};
}

Ref<Node> SeatTemplates::GetSeatFishEffect(EffectFishType type) {
    Ref<Node> effect;
    // Popping the banner makes the caller its sole user until it is handed back. A type beyond the
    // array has no cache and no prefab, and yields null.
    if (auto* cache = At(m_CachEffectObject, ToUnderlying(type)); cache && !cache->empty()) {
        effect = cache->back();
        cache->pop_back();
    }
    if (const Template prefab = AtOr(m_EffectObject, ToUnderlying(type)); !effect && prefab)
        effect = prefab->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    // Set on each request, because a reused banner still shows the currency it was last given.
    if (type == EffectFishType::Rich) {
        const std::string_view shown = CurrencyOf(SceneRuntime::SceneLogic()->GetGroupRoomType());
        for (const std::string_view currency : {"gold", "fishcoin", "crystal"})
            GameTools::SetActive(effect, currency, currency == shown);
    }
    return effect;
}

// Hand a banner back once only: a second entry would give the same node to two callers.
void SeatTemplates::AddCachedSeatFishEffect(EffectFishType type, Ref<Node> effect) {
    if (auto* cache = At(m_CachEffectObject, ToUnderlying(type)))
        cache->push_back(effect);
}
