// The phone's store, as far as the operator sees it: the gold packages that the web service lists, and the receipts
// that the store posts for a purchase. No money moves; a receipt is credited as a recharge, with the bonus of a first
// purchase the first time each package is bought. A package's price is its recharge entry's, in the one currency of
// the whole sandbox, dollars: what the shop shows on it is what the recharge total and the VIP levels count.

#include <array>

#include "base/containers.h"
#include "sandbox/feature.h"
#include "sandbox/features/economy/payments.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// What the store sells by name; any other recharge entry is sold as the prefix and its id.
constexpr std::string_view ProductPrefix = "com.qz.morvane.recharge";
constexpr std::pair<std::string_view, u32> NamedProducts[] = {{"com.qz.morvane.month", 41}, {"com.qz.morvane.one", 51}};

struct Package {
    u32 rechargeId;
    u32 firstBonusPercent;
};
constexpr std::array Packages = {Package{11, 100}, Package{12, 50}, Package{13, 50},
                                 Package{14, 30},  Package{15, 30}, Package{16, 20}};

struct StorePurchases {
    static constexpr const char* Key = "storePurchases";
    std::vector<u32> bought;  // The packages whose first purchase has been made.
    SAVED_FIELDS(bought)
};

std::optional<u32> RechargeOf(std::string_view product) {
    for (const auto& [name, id] : NamedProducts)
        if (product == name)
            return id;
    if (!product.starts_with(ProductPrefix))
        return std::nullopt;
    return Parse<u32>(product.substr(ProductPrefix.size()));
}

class Store final : public Feature {
public:
    explicit Store(Sandbox& sandbox) : Feature(sandbox) {
        OnWeb("V1_E_005", &Store::ListPackages);
        OnWeb("V1_E_005B1", &Store::ListPackages);
        OnPost("/store/receipt", &Store::Credit);
    }

private:
    pugi::xml_node Entry(u32 rechargeId) const {
        return Documents::Row(m_Sandbox.Docs().Game().child("FishRecharges"), "ID", rechargeId);
    }

    WebReply ListPackages(Account& account, const Json&) {
        const auto& bought = account.State<StorePurchases>().bought;
        Json detail = Json::Array();
        for (const Package& package : Packages) {
            const pugi::xml_node entry = Entry(package.rechargeId);
            if (!entry)
                continue;
            const bool first = !Has(bought, package.rechargeId);
            const std::string product = std::string(ProductPrefix) + std::to_string(package.rechargeId);
            const Json price(Payments::PriceOf(entry));
            detail.Append(Json::Object({{"id", Json(package.rechargeId)},
                                        {"uuid", Json(package.rechargeId)},
                                        {"googleproductid", product},
                                        {"iosproductid", product},
                                        {"usd", price},
                                        {"rmb", price},  // One currency here; the client shows only usd.
                                        {"gold", Json(entry.attribute("AddMoney").as_uint())},
                                        {"givegold", Json(0u)},
                                        {"givegoldratio", Json(0u)},
                                        {"firstgivegold", Json(first ? 1u : 0u)},
                                        {"firstgivegoldratio", Json(package.firstBonusPercent)}}));
        }
        return Json::Object({{"detail", detail}});
    }

    // The store vouches for the purchase; the login key says whose it is.
    HttpReply Credit(const HttpRequest& request) {
        const std::string loginKey = request.Field("loginkey");
        Account* account = FindIf(m_Sandbox.Accounts().All(), [&](const Account& candidate) {
            return !loginKey.empty() && candidate.credentials.loginKey == loginKey;
        });
        const std::optional<u32> rechargeId = RechargeOf(request.Field("product"));
        if (!account || !rechargeId)
            return HttpReply::Text("refused");
        auto& bought = account->State<StorePurchases>().bought;
        for (const Package& package : Packages) {
            if (package.rechargeId != *rechargeId || Has(bought, package.rechargeId) || !Entry(package.rechargeId))
                continue;
            bought.push_back(package.rechargeId);
            const u64 gold = Entry(package.rechargeId).attribute("AddMoney").as_ullong();
            Get<Inventory>().Add(*account, Money::Gold, static_cast<i64>(gold * package.firstBonusPercent / 100));
        }
        Get<Payments>().Complete(*account, *rechargeId);
        return HttpReply::Text("ok");
    }
};

SANDBOX_FEATURE(Store);

}  // namespace
}  // namespace sandbox
