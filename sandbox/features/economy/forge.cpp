// Forging the high bet rates, composing and breaking up items, and trading torpedoes for fish coins and back.

#include "net/protocol/commands/forge.h"

#include "base/text.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// Both ends are included: BreakUp accepts ids 808 to 812 and refuses any other item.
constexpr u32 FirstGem = 808, LastGem = 812;
constexpr u32 GoldTorpedo = 910, PlatinumTorpedo = 915;

// Each handler checks the request, takes the payment, and only then grants the result. The last
// step of each check is the call that takes something, so a request refused earlier costs the
// player nothing.
class Forge final : public Feature {
public:
    explicit Forge(Sandbox& sandbox) : Feature(sandbox), m_Inventory(Get<Inventory>()) {
        On(&Forge::ForgeRate);
        On(&Forge::BreakUp);
        On(&Forge::Compose);
        On(&Forge::SellTorpedo);
        On(&Forge::BuyTorpedo);
    }

private:
    pugi::xml_node Rates() const { return m_Sandbox.Docs().Settings().child("Rate"); }
    u32 RoughStone() const { return Rates().attribute("rough_id").as_uint(); }

    // Rates are forged strictly in order, each needing the one before it. If forging begins at 10
    // and the rates up to 11 are unlocked, only 12 passes.
    bool IsNextToForge(Account& account, u8 index) const {
        const auto isUnlocked = [&](i32 rate) {
            return int256Function::GetBitStates(account.role.RateValue, static_cast<u8>(rate));
        };
        // Without a ForgeBeginRateid the limit is UINT32_MAX, which no 8-bit index reaches, so
        // nothing can be forged.
        return index >= Rates().attribute("ForgeBeginRateid").as_uint(UINT32_MAX) && !isUnlocked(index) &&
               isUnlocked(index - 1);
    }

    // A stone count of 0 means an attempt that relies on luck. Gems and diamonds are charged in
    // either case.
    bool PayForForging(Account& account, pugi::xml_node rate, u32 stones) {
        std::vector<ItemAmount> materials{{RoughStone(), stones}};
        // Each gem listed in material_ids is needed in the same amount, the rate's "material".
        for (const std::string& gem : SplitWords(Rates().attribute("material_ids").value()))
            materials.push_back({Parse<u32>(gem).value_or(0), rate.attribute("material").as_uint()});
        // Drops the rough stones from an attempt without them, so that they are neither looked for
        // nor taken.
        std::erase_if(materials, [](const ItemAmount& material) { return material.ItemSum == 0; });
        const auto holds = [&](const ItemAmount& item) {
            return m_Inventory.Count(account, item.ItemID) >= item.ItemSum;
        };
        const auto take = [&](const ItemAmount& item) { return m_Inventory.Take(account, item.ItemID, item.ItemSum); };
        // The order matters: all materials are counted before the diamonds are spent, and nothing
        // is taken until that succeeds. A missing gem therefore costs neither diamonds nor other
        // materials.
        return std::ranges::all_of(materials, holds) &&
               m_Inventory.Spend(account, Money::Diamonds, rate.attribute("unlock").as_uint()) &&
               std::ranges::all_of(materials, take);
    }

    // Enough rough stones make it certain; a failure leaves a few of them behind.
    void ForgeRate(Account& account, const CL_Cmd_ForgeChangeRateValue& request) {
        const pugi::xml_node rate = Documents::Row(Rates(), "id", request.RateIndex);
        const u32 stonesNeeded = rate.attribute("rough").as_uint();
        // ItemNum is only an offer. With 50 stones needed, offering 80 takes 50, while offering 30
        // takes none and leaves it to the dice.
        const bool certain = request.ItemNum >= stonesNeeded;
        LC_Cmd_ForgeChangeRateValue reply;
        reply.RateIndex = request.RateIndex;
        // Result says that the attempt was allowed and paid for, Success that the rate was won; a
        // paid attempt can still fail.
        reply.Result = rate && IsNextToForge(account, request.RateIndex) &&
                       PayForForging(account, rate, certain ? stonesNeeded : 0);
        reply.Success =
            reply.Result && (certain || m_Sandbox.Dice().Range(0, 100) < rate.attribute("success_rate").as_int());
        if (reply.Success) {
            int256Function::SetBitStates(account.role.RateValue, request.RateIndex, true);
            m_Inventory.GrantReward(account, rate.attribute("unlockreward").as_uint());
            Send(account, MakeCommand<LC_Cmd_ChangeRoleRateValue>(account.role.RateValue, request.RateIndex));
        } else if (reply.Result) {
            // Only an attempt without stones can fail, so these are a gain and not a refund. The
            // grant uses the narrowed number, which keeps it equal to the one in the reply.
            reply.ReturnStoneNum = Saturate<u8>(rate.attribute("material").as_uint());
            m_Inventory.Grant(account, RoughStone(), reply.ReturnStoneNum);
        }
        Send(account, reply);
    }

    // The bag's button shows no count and sends 0, which breaks up one gem.
    void BreakUp(Account& account, const CL_Cmd_DeCompose& request) {
        const u32 count = std::max(request.ItemNum, 1u);
        // The id range is tested before Take, so an item that is not a gem stays in the bag.
        const bool done =
            request.ItemID >= FirstGem && request.ItemID <= LastGem && m_Inventory.Take(account, request.ItemID, count);
        if (done) {
            // Held in 64 bits so that the product cannot overflow before it is narrowed. Three
            // gems worth 10 stones each give 30.
            const u64 stonesEach = m_Inventory.ItemRow(request.ItemID).attribute("ItemParam").as_uint();
            m_Inventory.Grant(account, RoughStone(), Saturate<u32>(stonesEach * count));
        }
        Send(account, MakeCommand<LC_Cmd_DeCompose>(done, request.ItemID, count));
    }

    // The request counts pieces, of which those that make no whole item stay in the bag.
    void Compose(Account& account, const CL_Cmd_Compose& request) {
        const pugi::xml_node recipe =
            Documents::Row(m_Sandbox.Docs().Game().child("Composes"), "ItemID", request.ItemID);
        const u32 pieces = recipe.attribute("ItemParam").as_uint();
        // With 5 pieces to an item, a request for 12 makes 2 and takes 10. A request for 3 is
        // raised to one whole item and needs 5 in the bag. An unknown recipe has 0 pieces, which
        // is caught before the division.
        const u32 made = pieces == 0 ? 0 : std::max(request.ItemNum / pieces, 1u);
        const bool done = made > 0 && m_Inventory.Take(account, request.ItemID, made * pieces);
        if (done)
            m_Inventory.Grant(account, recipe.attribute("ComposeID").as_uint(), made);
        Send(account, MakeCommand<LC_Cmd_Compose>(done, request.ItemID, request.ItemNum));
    }

    // 0 for any other item.
    i64 FishCoinsFor(u32 itemId) const {
        const i64 platinum = m_Sandbox.Docs().Game().child("FishSystem").attribute("BulletToFishCoin").as_uint();
        // Gold is worth half of platinum, rounded down: 1001 coins for platinum make 500 for gold.
        return itemId == PlatinumTorpedo ? platinum : itemId == GoldTorpedo ? platinum / 2 : 0;
    }

    void SellTorpedo(Account& account, const CL_Cmd_ToFishCoin& request) {
        const i64 coins = FishCoinsFor(request.ItemID);
        // A price of 0 stops any other item before Take is reached.
        const bool done = coins > 0 && m_Inventory.Take(account, request.ItemID, 1);
        if (done)
            m_Inventory.Add(account, Money::FishCoins, coins);
        Send(account, MakeCommand<LC_Cmd_ToFishCoin>(done));
    }

    // Uses the same price as SellTorpedo, so selling one torpedo and buying it back leaves the
    // player even.
    void BuyTorpedo(Account& account, const CL_Cmd_ToGoldBullet& request) {
        const i64 coins = FishCoinsFor(request.ItemID);
        const bool done = coins > 0 && m_Inventory.Spend(account, Money::FishCoins, coins);
        if (done)
            m_Inventory.Grant(account, request.ItemID, 1);
        Send(account, MakeCommand<LC_Cmd_ToGoldBullet>(done));
    }

    Inventory& m_Inventory;
};

SANDBOX_FEATURE(Forge);

}  // namespace
}  // namespace sandbox
