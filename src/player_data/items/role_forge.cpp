/*
 * Turns the server's answers about forging, breaking up, composing and converting into tips,
 * sounds and hook calls. HandleCmd picks the answer by its command type and keeps nothing between
 * calls. Windows hear of results through this class's hooks, and through RoleItem's BagChanged
 * after a successful break-up.
 */
#include "player_data/items/role_forge.h"

#include "core/audio/global_audio_mgr.h"
#include "net/protocol/commands/forge.h"
#include "player/events/item_events.h"
#include "player/managers/manager_set.h"
#include "player/managers/requests.h"
#include "player_data/items/role_item.h"

namespace {

const ManagerRegistration<RoleForge> Registration;

constexpr f32 BriefTip = 1.5f;

void AnnounceNewItems(std::string_view key) {
    ShowKeyTip(key, BriefTip);
    PlaySound(Audio::OrdianryMusic::ItemDrop);
}

void FinishBreakingUp(bool succeeded) {
    if (!succeeded)
        return ShowKeyTip("ohtertext220", BriefTip);
    AnnounceNewItems("VD_Tips01");
    RoleItem::BagChanged();
}

// Serves both conversions, to fish coins and to gold bullets, so the hook is called for either.
// The wait box closes before the result is looked at, so a failure does not leave it open.
void FinishConversion(bool succeeded, std::string_view failureKey) {
    CloseWaitBox();
    ShowKeyTip(succeeded ? "ohtertext131" : failureKey, 3);
    if (succeeded)
        RoleForge::FishCoinsConverted();
}

}  // namespace

bool RoleForge::HandleCmd(const NetCmdBase& obj) {
    if (const auto* forged = obj.TryAs<LC_Cmd_ForgeChangeRateValue>()) {
        // Ends the wait box that RoleItem::OnForgeItem opened.
        CloseWaitBox();
        Forged(forged->Success, forged->RateIndex, forged->ReturnStoneNum);
    } else if (const auto* brokenUp = obj.TryAs<LC_Cmd_DeCompose>()) {
        FinishBreakingUp(brokenUp->Result);
    } else if (const auto* composed = obj.TryAs<LC_Cmd_Compose>()) {
        if (composed->Result)
            AnnounceNewItems("VD_Tips02");
    } else if (const auto* toCoins = obj.TryAs<LC_Cmd_ToFishCoin>()) {
        FinishConversion(toCoins->Result, "ohtertext130");
    } else if (const auto* toBullets = obj.TryAs<LC_Cmd_ToGoldBullet>()) {
        FinishConversion(toBullets->Result, "ohtertext129");
    } else {
        return false;
    }
    return true;
}
