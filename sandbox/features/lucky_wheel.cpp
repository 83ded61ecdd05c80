// The hall's lucky wheel and its record of winners.
#include "net/protocol/commands/lucky.h"
#include "sandbox/features/bots.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

constexpr u32 CouponItem = 2300;
constexpr u32 PaidWithCoupons = 1;
constexpr std::size_t WinnersKept = 20;
constexpr i64 SecondsBetweenBotWins = 7 * 60;

// Belongs to the world, so all players see the same list.
struct Winners {
    static constexpr const char* Key = "luckyWheel";
    std::vector<tagLuckyDail> newestFirst;
    SAVED_FIELDS(newestFirst)
};

class LuckyWheel final : public Feature {
public:
    explicit LuckyWheel(Sandbox& sandbox) : Feature(sandbox) {
        On(&LuckyWheel::Spin);
        On(&LuckyWheel::SendWinners);
    }

private:
    std::vector<tagLuckyDail>& Record() { return m_Sandbox.Accounts().World().Get<Winners>().newestFirst; }

    bool Pay(Account& account, pugi::xml_node wheel) {
        // Both ways of paying check and take in one call, so a true result means the price is
        // already gone. The coupons are an item from the bag.
        const u32 price = wheel.attribute("PerRedPackage").as_uint();
        return wheel.attribute("ConsumeType").as_uint() == PaidWithCoupons
                   ? Get<Inventory>().Take(account, CouponItem, price)
                   : Get<Inventory>().Spend(account, Money::Medals, price);
    }

    // The result is the id of the slot that the wheel stops at, or 0 when the spin is refused.
    void Spin(Account& account, const CL_Cmd_HallLucky&) {
        const pugi::xml_node wheel = m_Sandbox.Docs().Game().child("LuckyRoullete");
        const auto rows = wheel.children("Reward");
        const std::vector<pugi::xml_node> slots(rows.begin(), rows.end());
        LC_Cmd_HallLucky reply;
        // The order matters: a wheel without slots ends the condition before Pay, so nothing is
        // charged for a spin that cannot stop anywhere.
        if (!slots.empty() && Pay(account, wheel)) {
            const pugi::xml_node slot = *m_Sandbox.Dice().Pick(slots);
            reply.Relust = Saturate<u16>(slot.attribute("ID").as_uint());
            // The reward is granted before the reply is sent, so messages about the won items
            // precede the one with the slot.
            Award(account, Saturate<u16>(slot.attribute("RewardID").as_uint()));
        }
        Send(account, reply);
    }

    void Award(Account& account, u16 rewardId) {
        Get<Inventory>().GrantReward(account, rewardId);
        const i64 now = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        std::vector<tagLuckyDail>& winners = Record();
        // New wins go in at the front, which keeps the list newest first and puts the oldest at
        // the end, where the next line cuts it off.
        winners.insert(winners.begin(), {account.Id(), account.role.NickName, now, rewardId, 1});
        // Taking the smaller of the two sizes lets resize only shorten the list; a plain 20 would
        // pad a short one with blank winners.
        winners.resize(std::min(winners.size(), WinnersKept));
    }

    void SendWinners(Account& account, const CL_Cmd_LoadLuckyDailRecord&) {
        // The bots' wins are stored in the same list, so they are made up only once and are then
        // pushed out by real wins, one by one.
        if (Record().empty())
            RecallBotWins();
        m_Sandbox.SendList<LC_Cmd_LoadLuckyDailRecord>(account, Record());
    }

    // A wheel that nobody has spun yet shows what the bots won in the last hours, so that its list has something to
    // scroll before the player's own first win.
    void RecallBotWins() {
        const auto rows = m_Sandbox.Docs().Game().child("LuckyRoullete").children("Reward");
        const std::vector<pugi::xml_node> slots(rows.begin(), rows.end());
        // Without slots there is nothing to pick from below, and the list stays empty.
        if (slots.empty())
            return;
        const i64 now = (m_Sandbox.Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
        i64 when = now;
        for (const Account* bot : Get<Bots>().All()) {
            // Each bot wins at most once, so with fewer than 20 bots the list is shorter.
            if (Record().size() >= WinnersKept)
                break;
            const pugi::xml_node slot = *m_Sandbox.Dice().Pick(slots);
            // Steps back before each entry: the first bot won 7 minutes ago, the second 14, a
            // twentieth 140. Appending them in this order keeps the newest first, as Award
            // expects.
            when -= SecondsBetweenBotWins;
            Record().push_back(
                {bot->Id(), bot->role.NickName, when, Saturate<u16>(slot.attribute("RewardID").as_uint()), 1});
        }
    }
};

}  // namespace

SANDBOX_FEATURE(LuckyWheel);

}  // namespace sandbox
