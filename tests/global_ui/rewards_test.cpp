#include "config/fish_config.h"
#include "global_ui/rewards/reward_merge.h"
#include "tests/global_ui/global_ui_test.h"
#include "ui/widgets/sprite.h"

namespace {

using RewardPopUp = GlobalUiTest;
using Items = std::vector<tagItemOnce>;

template <class Input>
std::string Merged(const std::vector<Input>& input) {
    std::string text;
    for (const tagItemOnce& item : MergeRewardItemVec(input))
        text += Format("{0}x{1} ", item.ItemID, item.ItemSum);
    return text;
}

TEST(RewardMerge, AddsEqualItemsAndJoinsTheGoldOfRewards) {
    auto& rewards = FishConfig::Instance().m_RewardConfig.RewardMap;
    rewards[1].RewardItemVec = {{100, 3000, 0}, {5, 1, 0}, {102, 8000, 0}};
    rewards[2].RewardItemVec = {{103, 5000, 0}, {7, 2, 0}};
    rewards[3].RewardItemVec = {{101, 0, 0}};

    EXPECT_EQ(Merged<u16>({1}), "5x1 101x11000 ");
    EXPECT_EQ(Merged<u16>({2, 9, 2}), "100x10000 7x4 ");
    EXPECT_EQ(Merged<u16>({3}), "");
    EXPECT_EQ(Merged<RewardElement>({{2, 3}}), "101x15000 7x6 ");
    EXPECT_EQ(Merged<tagItemOnce>({{100, 9000, 0}, {102, 1, 0}, {100, 9000, 0}}), "100x18000 102x1 ");
}

TEST_F(RewardPopUp, ClosesByItselfAndShowsAnUnknownItemWithoutAnIcon) {
    GlobalHallUIMgr::ShowRewardWnd(Items{{500, 12345, 0}, {77777, 2, 0}});
    game.RunFor(2);
    const Ref<Node> cells = game.Find("propetybg");
    EXPECT_TRUE(game.ShowsText("X12345") && game.ShowsText("X2"));
    EXPECT_TRUE(cells->Child(0)->Find<Sprite>("ItemCell/Icon")->GetPicture());
    EXPECT_FALSE(cells->Child(1)->Find<Sprite>("ItemCell/Icon")->GetPicture());
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Show_RewardWnd"));
}

TEST_F(RewardPopUp, ASecondRewardJoinsOneThatIsClosing) {
    GlobalHallUIMgr::ShowRewardWnd(Items{{500, 1, 0}});
    game.RunFor(2.3f);
    GlobalHallUIMgr::ShowRewardWnd(Items{{811, 1, 0}});
    game.RunFor(1);
    const Ref<Node> cells = game.Find("propetybg");
    ASSERT_EQ(cells->ChildCount(), 2);
    for (const Node* cell : cells->Children())
        EXPECT_EQ(cell->Scale().x, 1);

    game.Tap("OnOKBtn");
    EXPECT_FALSE(game.IsShown("Show_RewardWnd"));
    GlobalHallUIMgr::ShowRewardWnd(Items{{900, 1, 0}});
    game.RunFor(1);
    EXPECT_EQ(cells->ChildCount(), 1);
    EXPECT_TRUE(game.ShowsText("Lightning"));
}

}  // namespace
