/*
 * Shows what the next cannon rate costs and sends the request to forge it. UpdateForgeData reads
 * the player's rate index, writes the price, score and gun labels, and looks up the bag's stacks
 * before the gem and stone counts are drawn from them. OnForgeClick puts the same tables and the
 * held counts to BagRules, and either refuses or sends the request. HandleForgeResult shows one of
 * the two effects and runs UpdateForgeData again, so that the labels are redrawn from the player's
 * data.
 */
#include "shop/forge/ui_forge_wnd.h"

#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/forge.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 SuccessSeconds = 3, FailureSeconds = 2, TipSeconds = 3;

void Play(Audio::OrdianryMusic sound) {
    GlobalAudioMgr::Instance().PlayOrdianryMusic(sound);
}

}  // namespace

REGISTER_WINDOW(UIForgeWnd);

// The refusal check and the stone counts both take their tables from here, so they go by the same
// figures.
BagRules::ForgeTables UIForgeWnd::Tables() {
    return {BulletSetting::BulletRate, BulletSetting::RateUnlock, BulletSetting::RateMaterial,
            BulletSetting::RateRough};
}

std::span<const WidgetField<UIForgeWnd>> UIForgeWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIForgeWnd> widgets[]{
        WidgetAt<&UIForgeWnd::m_Material1Label>("Material1Label"),
        WidgetAt<&UIForgeWnd::m_Material2Label>("Material2Label"),
        WidgetAt<&UIForgeWnd::m_Material3Label>("Material3Label"),
        WidgetAt<&UIForgeWnd::m_Material4Label>("Material4Label"),
        WidgetAt<&UIForgeWnd::m_StonesLabel>("ProgressBar/Material5Label"),
        OptionalWidgetAt<&UIForgeWnd::m_Gem1Icon>("Gem1/Cell/Icon"),
        OptionalWidgetAt<&UIForgeWnd::m_Gem2Icon>("Gem2/Cell/Icon"),
        OptionalWidgetAt<&UIForgeWnd::m_Gem3Icon>("Gem3/Cell/Icon"),
        OptionalWidgetAt<&UIForgeWnd::m_Gem4Icon>("Gem4/Cell/Icon"),
        WidgetAt<&UIForgeWnd::GunLabel>("GunLabel"),
        WidgetAt<&UIForgeWnd::PriceLabel>("Label/PriceLabel"),
        WidgetAt<&UIForgeWnd::ScoreLabel>("ScoreLabel"),
        WidgetAt<&UIForgeWnd::CheckMark>("ProgressBar/CheckBox"),
        WidgetAt<&UIForgeWnd::m_ProgressBar>("ProgressBar"),
        WidgetAt<&UIForgeWnd::GunPos>("GunPos"),
        WidgetAt<&UIForgeWnd::failed>("duanzaoshibai"),
        WidgetAt<&UIForgeWnd::successed>("duanzaochenggong"),
        ClickAt<&CloseWindowOf<UIForgeWnd>>("CloseBtn"),
        SendsAt<&UIForgeWnd::OnForgeClick, &UIForgeWnd::m_Spend>("BtnForge",
                                                                 UntilAnswer<LC_Cmd_ForgeChangeRateValue>().WithWait()),
        ClickAt<&UIForgeWnd::OnUseStone>("ProgressBar/CheckBox"),
    };
    return widgets;
}

void UIForgeWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // The effects are components inside this window, so their own widgets are looked up from their
    // own nodes.
    for (const Ref<UIForgeEffect>& effect : {failed, successed})
        BindWidgets(*effect, effect->GetNode());

    GunPos->SetSprite(Format("cannon_{0}", Me().GetUsingLauncher()));
    ShowGemIcons();
    PlayerRole::Instance().ItemManager().GetAllItemMap();
    // Set before UpdateForgeData, which returns early while there is no bag and would then leave
    // the check mark as the layout has it.
    m_stoneNum = 0;
    SetUsesStones(false);
    UpdateForgeData();
}

void UIForgeWnd::UpdateForgeData() {
    // The index of the rate to forge next: index 3 takes its price from entry 3, while the gun
    // label shows entry 2. It is read before the bag is tested, so that a click goes by the
    // current rate even when the labels could not be drawn.
    m_rateIndex = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    if (!PlayerRole::Instance().ItemManager().GetAllItemMap())
        return;
    const BagRules::ForgeTables tables = Tables();
    const std::size_t rates = tables.BulletRate.size();
    const bool allUnlocked = m_rateIndex >= rates;
    // Past the last rate there is no next bonus, so the last one stays on show: with 10 rates and
    // index 10, entry 9 is read.
    const std::size_t scoreIndex = allUnlocked ? rates - 1 : m_rateIndex;
    if (allUnlocked) {
        // ShowMaterials puts this text behind the slash of each gem count, so it must be set
        // before that runs.
        needMaterial = KeyText("ohtertext239");
        PriceLabel->SetText(needMaterial);
    } else {
        needMaterial = std::to_string(AtOr(tables.RateMaterial, m_rateIndex));
        PriceLabel->SetText(std::to_string(AtOr(tables.RateUnlock, m_rateIndex)));
    }
    ScoreLabel->SetText(Format("+{0}%", AtOr(BulletSetting::match_add_Score, scoreIndex)));
    // Nothing is below the first rate, which every player has.
    const u16* now = m_rateIndex > 0 ? At(tables.BulletRate, m_rateIndex - 1) : nullptr;
    GunLabel->SetText(now ? KeyText("ForgetPass10", *now) : "");

    // This must come first, since the two calls after it count through Held, which reads OnlyID.
    FindMaterialStacks();
    ShowMaterials();
    ShowStones(tables, allUnlocked);
}

void UIForgeWnd::OnForgeClick() {
    // Counted again at the click, since the labels only tell what the bag held at the last update.
    std::array<std::optional<u32>, MaterialCount> held;
    for (std::size_t gemSlot = 0; gemSlot < MaterialCount; ++gemSlot)
        held[gemSlot] = Held(gemSlot);
    const bool fourMaterials = BulletSetting::Material_ids.size() >= MaterialCount;
    const bool bagLoaded = PlayerRole::Instance().ItemManager().GetAllItemMap() != nullptr;
    using enum BagRules::ForgeRefusal;
    const BagRules::ForgeRefusal refusal = BagRules::CheckForge(Tables(), {m_rateIndex, held, Me().GetCurrency()});
    if (refusal == AllUnlocked) {
        ShowKeyTip("VD_ForgeFailed2", TipSeconds);
        return Play(Audio::OrdianryMusic::ForgeFailedMaterial);
    }
    // These refusals stay silent. They come before the Materials tip, because without a bag every
    // gem reads as not held and the tip could blame the player for it.
    if (refusal == NotForgeable || !fourMaterials || !bagLoaded)
        return;
    if (refusal == Materials)
        return ShowKeyTip("VD_ForgeFailed1", TipSeconds);
    if (refusal == Diamonds) {
        ShowKeyTip("VD_ForgeFailed3", TipSeconds);
        return Play(Audio::OrdianryMusic::ForgeFailedMaterial);
    }
    // The second argument is 0 while the check mark is off. Otherwise it is the whole stack
    // counted at the last update, not just what the rate needs.
    PlayerRole::Instance().ItemManager().OnForgeItem(m_rateIndex, UsesStones() ? m_stoneNum : 0);
}

void UIForgeWnd::HandleForgeResult(bool result, u8 /*rateIndex*/, u8 returnStoneNum) {
    const Ref<UIForgeEffect> effect = result ? successed : failed;
    // HidenSelf switched the node off after the last showing, and ShowEffect does not switch it on
    // itself.
    effect->GetNode().SetActive(true);
    effect->ShowEffect(result ? SuccessSeconds : FailureSeconds, returnStoneNum);
    Play(result ? Audio::OrdianryMusic::ForgeSuccess : Audio::OrdianryMusic::ForgeFailed);
    // This may also take the check mark off, when the stones that are left no longer suffice for
    // the rate.
    UpdateForgeData();
}
