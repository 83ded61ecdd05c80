// The ways to the rewards' windows that their tests and the gallery share.
#pragma once

#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "player/game_event.h"
#include "player/player_role.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/game.h"
#include "ui/widgets/label.h"

// Both sides count a deed, as they do at a table.
inline void CountBothSides(Game& game, EventTargetType event, sandbox::Deed deed, u32 count, u32 bind = 0) {
    PlayerRole::Instance().HandleEvent(event, bind, count);
    game.Server().Get<sandbox::Goals>().Count(game.Server().Player(), deed, count, bind);
    game.RunFor(0.5f);
}

inline void CatchFish(Game& game, u32 count) {
    CountBothSides(game, ET_CatchFish, sandbox::Deed::CatchFish, count);
}

// From the logon screen to the hall's sign-in window.
inline void OpenSignIn(Game& game) {
    ReachMainPage(game);
    game.Tap("QianDao");
    game.RunUntilOpen(UISignWnd::WindowPath);
    game.RunFor(1);
}

// From the logon screen through the hall's sign-in to today's reward pop-up.
inline void SignInToday(Game& game) {
    OpenSignIn(game);
    game.Tap("UISignWnd/SignBtn");
    game.RunUntil([&] { return game.IsShown("UISignWnd/Signed"); }, "the signed day");
    game.RunFor(0.5f);
}

constexpr u32 GoldItem = 100, DiamondsItem = 500;

// Amounts by item id.
using ItemAmounts = std::map<u32, i64>;

// A count as a reward cell shows it: "X" and the amount, in thousands with "K", or in ten thousands with "0000" after
// its decimals ("X2.50000" is 25,000).
inline std::optional<i64> ShownAmount(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('X'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.ends_with('K')) {
        const auto thousands = Parse<i64>(text.substr(0, text.size() - 1));
        return thousands ? std::optional(*thousands * 1000) : std::nullopt;
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return Parse<i64>(text);
    constexpr std::string_view TenThousands = "0000";
    const std::string_view decimals = text.substr(point + 1);
    if (!decimals.ends_with(TenThousands) || decimals.size() > 2 * TenThousands.size())
        return std::nullopt;
    std::string fraction(decimals.substr(0, decimals.size() - TenThousands.size()));
    fraction.resize(TenThousands.size(), '0');
    const auto whole = Parse<i64>(text.substr(0, point));
    const auto part = Parse<i64>(fraction);
    return whole && part ? std::optional(*whole * 10000 + *part) : std::nullopt;
}

// What the reward cells shown under a node say, by item: a cell's name is its item's, and its count the amount.
inline ItemAmounts ShownRewards(const Node& root) {
    ItemAmounts shown;
    root.Visit([&](Node& node) {
        if (!node.Get<UIRewardObjElement>() || !node.IsActiveInTree())
            return;
        const Ref<Label> name = node.TryFind<Label>("Name");
        Ref<Label> count = node.TryFind<Label>("Count");
        if (!count)
            count = node.TryFind<Label>("ItemCell/Count");
        ASSERT_TRUE(name && count) << node.Path();
        const auto& items = FishConfig::Instance().m_ItemInfo.m_ItemMap;
        const auto item =
            std::ranges::find(items, name->ShownText(), [](const auto& entry) { return entry.second.ItemName; });
        const auto amount = ShownAmount(count->ShownText());
        ASSERT_TRUE(item != items.end() && amount) << name->ShownText() << " " << count->ShownText();
        shown[item->first] += *amount;
    });
    return shown;
}

// What the reward pop-up shows once it has come: the gold of the gold pop-up, or the cells of the other.
inline ItemAmounts RunUntilRewardShown(Game& game) {
    const auto cells = [&] {
        return game.IsShown("Show_RewardWnd") ? ShownRewards(*game.Find("propetybg")) : ItemAmounts();
    };
    game.RunUntil([&] { return game.IsOpen(GetRewardWnd::WindowPath) || !cells().empty(); }, "the reward pop-up");
    if (!game.IsOpen(GetRewardWnd::WindowPath))
        return cells();
    game.RunFor(0.5f);
    const Ref<Node> popUp = WindowsManager::Instance().GetWindow(GetRewardWnd::WindowPath);
    const auto gold = ShownAmount(popUp->Find<Label>("RewardObj/NumLabel")->ShownText());
    EXPECT_TRUE(gold);
    return {{GoldItem, gold.value_or(0)}};
}

// What the account holds of gold, diamonds and every item, as the sandbox keeps it.
inline ItemAmounts Holdings(Game& game) {
    const sandbox::Inventory& inventory = game.Server().Get<sandbox::Inventory>();
    ItemAmounts held;
    for (const auto& [id, item] : FishConfig::Instance().m_ItemInfo.m_ItemMap)
        held[id] = inventory.Count(game.Server().Player(), id);
    return held;
}

// Each item shown has risen by exactly its amount since then, and gold and diamonds by nothing that was not shown.
inline void ExpectPaidAsShown(Game& game, const ItemAmounts& before, const ItemAmounts& shown) {
    ASSERT_FALSE(shown.empty()) << "nothing was shown";
    const ItemAmounts now = Holdings(game);
    ItemAmounts expected = {{GoldItem, 0}, {DiamondsItem, 0}};
    for (const auto& [id, amount] : shown)
        expected[id] = amount;
    for (const auto& [id, amount] : expected)
        EXPECT_EQ(now.at(id) - before.at(id), amount) << "item " << id;
}
