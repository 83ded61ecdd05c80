// Buying and selling back. Stock never runs out, though real prizes say that a few are left; they are only written
// into the record of exchanges.

#include "net/protocol/commands/role.h"
#include "net/protocol/commands/shop.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/economy/delivery.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// In this shop the trade runs the other way: the player gives the goods and receives the price.
constexpr u8 SellBackShop = 5;
constexpr u32 MostAtOnce = 9999;
// What the stock query answers: the count of a real prize, which the client shows; other articles are "in stock".
constexpr i32 PrizesLeft = 20;
constexpr i32 PlentyLeft = 9999;

// The values are those of ShopType; an article without one reads as 0, Ordinary.
enum class ArticleKind : u32 { Ordinary, ByPost, PhoneCredit };

class Shops final : public Feature {
public:
    explicit Shops(Sandbox& sandbox) : Feature(sandbox), m_Inventory(Get<Inventory>()) {
        On(&Shops::Trade);
        On(&Shops::SendStock);
    }

    // CashSum counts the prizes of one day, while TotalCashSum runs on.
    void OnNewDay(Account& account) override { account.role.CashSum = 0; }

private:
    // Looks up the shop and then the article inside it. Callers test only the final node, which is
    // empty when the article is not found.
    pugi::xml_node ArticleRow(u8 shopId, u8 index) const {
        return Documents::Row(Documents::Row(m_Sandbox.Docs().Game().child("FishShops"), "ID", shopId), "ID", index);
    }

    void Trade(Account& account, const CL_Cmd_ShopItem& request) {
        const auto answer = [&](bool done) { Send(account, MakeCommand<LC_Cmd_ShopItemResult>(done, request.ShopID)); };
        const pugi::xml_node article = ArticleRow(request.ShopID, request.ShopItemIndex);
        const u32 count = request.ItemSum;
        // An article that cannot pile is sold one at a time; without the IsCanPile attribute it
        // counts as one that can.
        if (!article || count == 0 || count > (article.attribute("IsCanPile").as_bool(true) ? MostAtOnce : 1))
            return answer(false);
        const Price each = Price::Of(article, "PriceGlobel", "PriceMabel", "PriceCurrey");
        // Price and item count both grow with the number bought: 3 of an article that holds 10
        // items for 200 gold give 30 items for 600. LastMin, the time the goods last, is not
        // multiplied.
        const Price price{each.Gold * count, each.Medals * count, each.Diamonds * count};
        const ItemAmount goods{article.attribute("ItemID").as_uint(), article.attribute("ItemSum").as_uint() * count,
                               article.attribute("LastMin").as_uint()};
        // Has to come before Spend, which would charge the player the price that this shop pays
        // out.
        if (request.ShopID == SellBackShop)
            return answer(BuyBack(account, goods, price));
        if (!m_Inventory.Spend(account, price))
            return answer(false);
        // The answer comes first: a client that buys a skill in order to use it waits for the item after it.
        answer(true);
        HandOver(account, goods, ArticleKind{article.attribute("ShopType").as_uint()}, Saturate<u32>(price.Medals));
    }

    // The goods are taken first, and the money is added only if that succeeds.
    bool BuyBack(Account& account, const ItemAmount& goods, const Price& price) {
        if (!m_Inventory.Take(account, goods.ItemID, goods.ItemSum))
            return false;
        m_Inventory.Add(account, Money::Gold, price.Gold);
        m_Inventory.Add(account, Money::Medals, price.Medals);
        m_Inventory.Add(account, Money::Diamonds, price.Diamonds);
        return true;
    }

    void HandOver(Account& account, const ItemAmount& goods, ArticleKind kind, u32 medals) {
        auto& delivery = account.State<Delivery>();
        // Counts both lists together, so 2 goods and 3 items make the next id 6. Ids stay unique
        // only as long as no record is removed from either list.
        const auto id = static_cast<u32>(delivery.goods.size() + delivery.items.size() + 1);
        const tagRoleExchangeInfo record{goods.ItemID, goods.ItemSum, m_Sandbox.Time().UnixSeconds(), medals, true, id};
        // A prize by post or phone credit goes into the record and the two counters, never into
        // the bag, hence the return before Grant.
        if (kind == ArticleKind::ByPost || kind == ArticleKind::PhoneCredit) {
            delivery.goods.insert(delivery.goods.begin(), record);
            Send(account, MakeCommand<LC_Cmd_ChangeRoleCashSum>(++account.role.CashSum, ++account.role.TotalCashSum));
            return;
        }
        // An ordinary article is recorded only if it cost medals, but it is granted either way.
        if (medals != 0)
            delivery.items.insert(delivery.items.begin(), record);
        m_Inventory.Grant(account, goods);
    }

    // The answer depends only on the kind of article and does not fall with purchases. An unknown
    // article still gets a reply, with no entry filled in.
    void SendStock(Account& account, const CL_Cmd_ExchangeShopItemStock& request) {
        LC_Cmd_ExchangeShopItemStock reply;
        if (const pugi::xml_node article = ArticleRow(request.ShopID, request.ItemIndex)) {
            const ArticleKind kind{article.attribute("ShopType").as_uint()};
            const bool prize = kind == ArticleKind::ByPost || kind == ArticleKind::PhoneCredit;
            reply.Array = {{request.ShopID, request.ItemIndex, article.attribute("ItemID").as_uint(), prize,
                            prize ? PrizesLeft : PlentyLeft}};
            // Must match the number of entries in Array, which is one here.
            reply.Sum = 1;
        }
        Send(account, reply);
    }

    Inventory& m_Inventory;
};

SANDBOX_FEATURE(Shops);

}  // namespace
}  // namespace sandbox
