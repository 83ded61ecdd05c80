// The four trades of torpedoes and fish coins, and the checks before each; the server makes the trade.
#include "base/format.h"
#include "config/fish_config.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "scene_hud/convert_fish_coin.h"

namespace {

constexpr f32 TipSeconds = 3;

}  // namespace

u32 ConvertFishCoin::FishCoinsForWhite() {
    return FishConfig::Instance().m_SystemConfig.BulletToFishCoin;
}

u32 ConvertFishCoin::ItemSum(u32 item) {
    return PlayerRole::Instance().ItemManager().GetItemSum(item, true);
}

std::string ConvertFishCoin::RateText(u32 fishCoins, bool half) {
    if (!half)
        return Format("X{0}", fishCoins);
    // Whole division drops the half, and the odd case writes it back as text: 6 gives "X3", while
    // 5 gives 2 and so "X2.5".
    return fishCoins % 2 == 0 ? Format("X{0}", fishCoins / 2) : Format("X{0}.5", fishCoins / 2);
}

bool ConvertFishCoin::Judeg(u32 item) {
    // One torpedo is enough, as the request names only the item and no amount.
    if (ItemSum(item) == 0)
        return RefuseWithTip("ohtertext128", TipSeconds);
    return true;
}

void ConvertFishCoin::SendCoin(u32 item) {
    SendRequest(MakeCommand<CL_Cmd_ToFishCoin>(item), {"ohtertext80", "ohtertext81", 8});
}

bool ConvertFishCoin::SendBullet(u32 item, u32 price) {
    // Having exactly the price is enough. Any u32 price fits in i64 without loss.
    if (Me().GetFishCoin() < i64{price})
        return RefuseWithTip("ohtertext132", TipSeconds);
    // The price serves only the check above and is not sent. Past that check, the result is
    // whatever SendRequest answers.
    return SendRequest(MakeCommand<CL_Cmd_ToGoldBullet>(item));
}

void ConvertFishCoin::GiveBullet(u32 item) {
    if (Judeg(item))
        SendCoin(item);
}

void ConvertFishCoin::BuyBullet(u32 item, u32 price) {
    // The result can be dropped, because SendBullet has already shown its tip when the coins are
    // too few.
    SendBullet(item, price);
}

void ConvertFishCoin::OnClickplattoCoin() {
    GiveBullet(WhiteBullet);
}

void ConvertFishCoin::OnClickCointoPlat() {
    BuyBullet(WhiteBullet, FishCoinsForWhite());
}

void ConvertFishCoin::OnClickGoldtoCoin() {
    GiveBullet(GoldBullet);
}

// Half of an odd rate is rounded down: the gold torpedo is never dearer than its label.
void ConvertFishCoin::OnClickCoinToGold() {
    // With a rate of 5 the label says 2.5, and this check asks for 2 coins.
    BuyBullet(GoldBullet, FishCoinsForWhite() / 2);
}
