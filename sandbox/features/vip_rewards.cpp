// The VIP club's rewards of the web service: for each VIP level a daily, a weekly and a monthly amount of gold, which
// a player of that level or above claims once each. A reward text is "amount_id_state": id 0 is a level not reached,
// state "01" can be claimed and "02" has been.
#include <set>

#include "base/text.h"
#include "sandbox/feature.h"
#include "sandbox/features/economy/payments.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

struct ClaimedVipRewards {
    static constexpr const char* Key = "vipRewards";
    std::string daily;  // Ids, separated by commas.
    std::string longer;
    SAVED_FIELDS(daily, longer)
};

enum class Period : u8 { Day = 1, Week = 2, Month = 3 };

constexpr u32 BaseAmount[] = {0, 1000, 5000, 20000};

u32 RewardId(u32 level, Period period) {
    return level * 10 + static_cast<u32>(period);
}

bool Holds(const std::string& list, u32 id) {
    for (const std::string& entry : Split(list, ','))
        if (entry == std::to_string(id))
            return true;
    return false;
}

void Add(std::string& list, u32 id) {
    list += (list.empty() ? "" : ",") + std::to_string(id);
}

class VipRewards final : public Feature {
public:
    explicit VipRewards(Sandbox& sandbox) : Feature(sandbox) {
        OnWeb("V1_E_006A", &VipRewards::SendRewards);
        OnWeb("V1_E_006B", &VipRewards::Claim);
    }

    void OnNewDay(Account& account) override { account.State<ClaimedVipRewards>().daily.clear(); }

private:
    std::vector<pugi::xml_node> Levels() const {
        std::vector<pugi::xml_node> levels;
        for (const pugi::xml_node vip : m_Sandbox.Docs().Game().child("FishVips").children("Vip"))
            levels.push_back(vip);
        return levels;
    }

    u32 HighestLevel() const { return Get<Payments>().HighestVipLevel(); }

    static u32 Amount(u32 level, Period period) { return BaseAmount[static_cast<u8>(period)] * (level + 1); }

    bool IsClaimed(Account& account, u32 id) const {
        const ClaimedVipRewards& claimed = account.State<ClaimedVipRewards>();
        return Holds(id % 10 == static_cast<u32>(Period::Day) ? claimed.daily : claimed.longer, id);
    }

    std::string Tip(Account& account, u32 level, Period period) const {
        const u32 id = RewardId(level, period);
        const bool reached = level <= account.role.VipLevel;
        const std::string state = reached && !IsClaimed(account, id) ? "01" : "02";
        return std::to_string(Amount(level, period)) + "_" + (reached ? std::to_string(id) : "0") + "_" + state;
    }

    std::string Privileges(u32 level) const {
        std::string text;
        for (const pugi::xml_node vip : Levels()) {
            if (vip.attribute("VipLevel").as_uint() != level)
                continue;
            for (const pugi::xml_node line : vip.children("VipDec"))
                text += std::string(text.empty() ? "" : "\n") + "• " + line.attribute("Des").as_string();
        }
        return text.empty() ? "Top up to become a VIP and unlock cannons, tables and more relief gold." : text;
    }

    WebReply SendRewards(Account& account, const Json&) {
        Json levels = Json::Array();
        for (u32 level = 0; level <= HighestLevel(); ++level)
            levels.Append(Json::Object({{"level", level},
                                        {"jjtip", Tip(account, level, Period::Day)},
                                        {"weektip", Tip(account, level, Period::Week)},
                                        {"monthtip", Tip(account, level, Period::Month)}}));
        const VipProgress progress = Get<Payments>().ProgressOf(account);
        const Json main = Json::Object({{"needcharge", progress.Missing()},
                                        {"chargenum", progress.needed},
                                        {"tqsmcontent", Privileges(std::max(progress.level, 1u))},
                                        {"viplevel", progress.level},
                                        {"nexlevel", progress.next}});
        return Json::Object({{"vipconfig", levels}, {"main", main}});
    }

    WebReply Claim(Account& account, const Json& parameters) {
        const u32 id = parameters["ids"].At(0).Number<u32>();
        const u32 level = id / 10;
        const auto period = static_cast<Period>(id % 10);
        if (id == 0 || id % 10 == 0 || id % 10 > 3 || level > HighestLevel())
            return WebReply::Refused("There is no such reward.");
        if (level > account.role.VipLevel)
            return WebReply::Refused("Reach this VIP level first.");
        if (IsClaimed(account, id))
            return WebReply::Refused("You have already claimed this reward.");
        ClaimedVipRewards& claimed = account.State<ClaimedVipRewards>();
        Add(period == Period::Day ? claimed.daily : claimed.longer, id);
        Get<Inventory>().Add(account, Money::Gold, Amount(level, period));
        return Json::Object();
    }
};

SANDBOX_FEATURE(VipRewards);

}  // namespace
}  // namespace sandbox
