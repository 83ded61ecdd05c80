/*
 * Picks from the chest configuration whether a fish carries a box or a card, then keeps that node
 * in step with the fish until it is delivered or hidden. Show leads to ShowBox or ShowCard, and
 * both call Hide first, so box and card are not on view together. Whether a node is active is the
 * only record of what is shown: Update and Deliver ask HasBox and HasCard.
 */
#include "scene/fish/fish_package.h"

#include "base/const_value.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "engine/resources/prefab.h"
#include "scene/fish/fish_body.h"
#include "scene/fish/fish_res_manager.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/prizes/scene_chest_mgr.h"

namespace {

constexpr f32 BoxSpin = 180;  // Degrees a second.
// Deeper cards are larger, so that all look alike on the screen.
constexpr f32 CardScalePerDepth = 0.0001f;

// The one item whose card is not the sprite of its id.
constexpr u32 RedPacketItem = 200;
constexpr u32 RedPacketSprite = 67;

// Shows the kept node, or else a new one.
bool Bring(Ref<Node>& node, const std::shared_ptr<Prefab>& prefab, Ref<Node> parent = {}) {
    // The parent counts only when the node is created. With neither a node nor a prefab the result
    // is false, and callers must leave the node alone.
    if (!node && prefab)
        node = prefab->Instantiate(parent);
    if (node)
        node->SetActive(true);
    return static_cast<bool>(node);
}

}  // namespace

void FishPackage::Show(u8 packageType, const FishBody& body, f32 fishHeight, f32 fishScaling) {
    const FishConfig& config = FishConfig::Instance();
    const tagChestConfig* chest = Find(config.m_ChestInfo.ChestMap, packageType);
    if (!chest)
        return;
    // A chest without an immediate reward is shown as a closed box; any other shows the first item
    // of its reward as a card.
    if (chest->ImmediateRewardid == 0)
        return ShowBox(body, fishHeight);
    const tagRewardOnce* reward = Find(config.m_RewardConfig.RewardMap, chest->ImmediateRewardid);
    if (!reward || reward->RewardItemVec.empty())
        return;
    const std::optional<f32> boxHeight = body.Height();
    // A body that knows its height puts the card half of that above the middle, plus a margin:
    // height 4 and scaling 0.1 give 2 + 1 = 3. Otherwise the given fish height serves.
    ShowCard(reward->RewardItemVec.front(), boxHeight ? *boxHeight * 0.5f + fishScaling * 10 : fishHeight);
}

void FishPackage::ShowBox(const FishBody& body, f32 fishHeight) {
    Hide();
    if (!Bring(m_BoxModel, FishResManager::Instance().BoxObj, body.Model()))
        return;
    m_BoxModel->SetPosition({0, fishHeight * 0.85f, 0});
    // A fish height of 0.6 gives a scale of 0.6 / 12 * 25 = 1.25.
    m_BoxModel->SetScale(fishHeight / 12 * 25);
}

void FishPackage::ShowCard(const tagItemOnce& item, f32 height) {
    Hide();
    if (!Bring(m_FishCard, FishResManager::Instance().FishHeadCardObj))
        return;
    // Deliver reads the item and Update the height, so both must be kept past this call. Position
    // and scale are left to the next Update.
    once = item;
    m_CardHeight = height;
    const tagItemConfig* config = FishConfig::Instance().FindItem(item.ItemID);
    GameTools::SetActive(m_FishCard, "card/fragment", config && config->ItemTypeID == EItemType::IT_Fragment);
    GameTools::SetSpriteName(m_FishCard, "card", item.ItemID == RedPacketItem ? RedPacketSprite : item.ItemID);
}

void FishPackage::Update(f32 delta, const Vec3& fishPosition) {
    // At 60 frames a second each step is 3 degrees. Normalizing keeps rounding errors from
    // building up in the product over many frames.
    if (HasBox())
        m_BoxModel->SetRotation(glm::normalize(m_BoxModel->Rotation() * RotationFromEuler({0, 0, delta * BoxSpin})));
    if (HasCard()) {
        m_FishCard->SetPosition(fishPosition + Vec3(0, m_CardHeight, 0));
        m_FishCard->SetScale(fishPosition.z * CardScalePerDepth);
    }
}

void FishPackage::Deliver(bool fromRandomBoss) const {
    if (HasBox())
        SceneRuntime::SceneLogic()->ChestMgr().MoveBox(SceneRuntime::WorldToUI(m_BoxModel->WorldPosition()));
    const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf();
    const Ref<SceneLogicUI> ui = SceneLogicUI::Instance;
    if (!HasCard() || !me || !ui)
        return;
    // One card flies for each unit of the item, up to the cap; a sum of 0 sends none.
    for (u32 i = 0; i < std::min<u32>(once.ItemSum, ConstValue::MAXFALLDOWNCOUNT); ++i)
        ui->MoveCard(SceneRuntime::WorldToUI(m_FishCard->Position()), {me->Launcher.LauncherPos(), 0}, once.ItemID,
                     fromRandomBoss);
}

void FishPackage::Hide() {
    for (const Ref<Node>& node : {m_BoxModel, m_FishCard})
        if (node)
            node->SetActive(false);
}

void FishPackage::Destroy() {
    for (const Ref<Node>& node : {m_BoxModel, m_FishCard})
        if (node)
            node->Destroy();
}
