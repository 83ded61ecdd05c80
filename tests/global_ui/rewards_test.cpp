/*
 * Checks how rewards are merged, shown in the pop-up and drawn in a single cell. The merge tests
 * need no game: they fill the shared reward table and compare the merged list as text. The pop-up
 * tests pass items to ShowRewardWnd, let time run and look at the cells under propetybg, whose
 * order follows the items. The cell tests build one UIRewardObjElement from a small layout of
 * their own and call its setters directly.
 */
#include "config/fish_config.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/render/picture.h"
#include "engine/resources/prefab.h"
#include "global_ui/rewards/reward_merge.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "shop/items/ui_item_information_wnd.h"
#include "tests/global_ui/global_ui_test.h"
#include "tests/rig/cover.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

using RewardPopUp = GlobalUiTest;
using Items = std::vector<tagItemOnce>;

// The input may be reward ids, rewards with a count, or plain items; each kind has its own way
// through MergeRewardItemVec.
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

    // Gold under the ids 100 to 103 is joined into one entry: 3000 + 8000 = 11000 under 101, but
    // 5000 + 5000 = 10000 under 100. Reward 9 is not in the table and adds nothing, and a sum of
    // zero leaves no entry. A count multiplies: three times reward 2 is 15000 gold and 6 of item
    // 7. Plain items are added by id only, so 100 and 102 stay apart.
    EXPECT_EQ(Merged<u16>({1}), "5x1 101x11000 ");
    EXPECT_EQ(Merged<u16>({2, 9, 2}), "100x10000 7x4 ");
    EXPECT_EQ(Merged<u16>({3}), "");
    EXPECT_EQ(Merged<RewardElement>({{2, 3}}), "101x15000 7x6 ");
    EXPECT_EQ(Merged<tagItemOnce>({{100, 9000, 0}, {102, 1, 0}, {100, 9000, 0}}), "100x18000 102x1 ");
}

TEST_F(RewardPopUp, ClosesByItselfAndShowsAnUnknownItemWithoutAnIcon) {
    GlobalHallUIMgr::ShowRewardWnd(Items{{500, 12345, 0}, {77777, 2, 0}});
    // After 2 seconds the pop-up is still up, and a second later it has closed by itself.
    game.RunFor(2);
    const Ref<Node> cells = game.Find("propetybg");
    EXPECT_TRUE(game.ShowsText("X1.23450000") && game.ShowsText("X2"));
    EXPECT_TRUE(cells->Child(0)->Find<Sprite>("ItemCell/Icon")->GetPicture());
    EXPECT_FALSE(cells->Child(1)->Find<Sprite>("ItemCell/Icon")->GetPicture());
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Show_RewardWnd"));
}

// With two rows of prizes, the names under the lower row stand clear of the button below them.
TEST_F(RewardPopUp, ItsButtonLeavesTheNamesOfASecondRowWhole) {
    Items items;
    for (u32 id = 900; items.size() < 11; ++id)
        items.push_back({id, 3, 0});
    GlobalHallUIMgr::ShowRewardWnd(items);
    game.RunFor(2);
    const Rect button = game.Find("OnOKBtn")->Get<Widget>()->WorldRect();
    int names = 0;
    game.Find("propetybg")->Visit([&](Node& node) {
        const Ref<Label> label = node.Get<Label>();
        if (!label || node.Name() != "Name" || !node.IsActiveInTree())
            return;
        ++names;
        // Measures the words as drawn, not the label's whole box.
        EXPECT_FALSE(WordsOf(*label).Overlaps(button)) << label->ShownText();
    });
    // Without this count the test would pass even if no name had been found.
    EXPECT_EQ(names, 11);
}

TEST_F(RewardPopUp, ASecondRewardJoinsOneThatIsClosing) {
    GlobalHallUIMgr::ShowRewardWnd(Items{{500, 1, 0}});
    // This falls into the closing, between the 2 seconds at which the pop-up still stands and the
    // 3 at which it is gone. The second reward must stop it, keep the first cell and bring both
    // back to full size.
    game.RunFor(2.3f);
    GlobalHallUIMgr::ShowRewardWnd(Items{{811, 1, 0}});
    game.RunFor(1);
    const Ref<Node> cells = game.Find("propetybg");
    ASSERT_EQ(cells->ChildCount(), 2);
    for (const Node* cell : cells->Children())
        EXPECT_EQ(cell->Scale().x, 1);

    game.Tap("OnOKBtn");
    EXPECT_FALSE(game.IsShown("Show_RewardWnd"));
    // After a finished close the old cells must not come back, so only the new one is counted.
    GlobalHallUIMgr::ShowRewardWnd(Items{{900, 1, 0}});
    game.RunFor(1);
    EXPECT_EQ(cells->ChildCount(), 1);
    EXPECT_TRUE(game.ShowsText("Lightning"));
}

TEST_F(RewardPopUp, AShorterSecondRowIsCentredUnderTheFirst) {
    Items items;
    for (u32 id : {500u, 811u, 900u, 901u, 902u, 903u, 904u, 905u, 906u})
        items.push_back({id, 1, 0});
    GlobalHallUIMgr::ShowRewardWnd(items);
    game.RunFor(1);
    const Ref<Node> cells = game.Find("propetybg");
    ASSERT_EQ(cells->ChildCount(), 9);
    const auto x = [&](int index) { return cells->Child(index)->Position().x; };
    // The ends of a centred row lie equally far from 0, so their positions add up to 0. Cells 0 to
    // 4 make the first row and 5 to 8 the second, at the same spacing.
    EXPECT_NEAR(x(0) + x(4), 0, 0.01f) << "the first row of five";
    EXPECT_NEAR(x(5) + x(8), 0, 0.01f) << "the second row of four";
    EXPECT_NEAR(x(6) - x(5), x(1) - x(0), 0.01f);
}

class RewardCell : public GlobalUiTest {
protected:
    // A cell over everything, as windows lay it out.
    Ref<UIRewardObjElement> MakeCell(std::string_view countName = "Count") {
        // The layout binds the icon and the count label to the script's fields. The label's name
        // is left open because the cell treats one name differently.
        const Ref<Node> panel =
            Prefab::Parse(Format(R"(<Panel depth="100"><ItemCell name="Cell" script="UIRewardObjElement">
            <Set path="Icon" bind="m_IconSprite"/><Set path="Count" name="{0}" bind="m_NumLabel"/></ItemCell></Panel>)",
                                 countName))
                ->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
        return panel->Find<UIRewardObjElement>("Cell");
    }
    static Ref<Sprite> Icon(const UIRewardObjElement& cell) { return cell.GetNode().Find<Sprite>("Icon"); }
};

TEST_F(RewardCell, MedalsComeFromTheCardSheetAndTheNextRewardFromItsOwnIcon) {
    const Ref<UIRewardObjElement> cell = MakeCell();
    // Id 200 shows the picture named 67, which must be one of that atlas and not a namesake from
    // elsewhere.
    cell->SetSprite("200");
    const Picture& shown = Icon(*cell)->GetPicture();
    EXPECT_EQ(shown.name, "67");
    EXPECT_TRUE(
        std::ranges::any_of(Pictures::OfAtlas("Atlas/fuka"), [&](const Picture* card) { return *card == shown; }));
    // The same cell is used again, so the medal's picture must give way to the icon.
    cell->SetSprite("900");
    EXPECT_EQ(Icon(*cell)->SpriteName(), "900");
}

TEST_F(RewardCell, ACountLabelNamedRewardNumLabelWritesBelowTheIcon) {
    // Both cells get the same text; the label's name alone decides whether a line break goes
    // before it.
    for (const auto& [name, text] : {std::pair("RewardNumLabel", "\nX5"), {"Count", "X5"}}) {
        const Ref<UIRewardObjElement> cell = MakeCell(name);
        cell->SetNumText("X5");
        EXPECT_EQ(cell->GetNode().Find<Label>(name)->Text(), text);
    }
}

TEST_F(RewardCell, AnIdOfZeroLeavesTheTapAsItWas) {
    const Ref<UIRewardObjElement> fresh = MakeCell();
    // A cell that never had an item must not become tappable through a zero.
    fresh->SetItemID(0);
    EXPECT_FALSE(Icon(*fresh)->GetNode().Get<HitArea>());

    const Ref<UIRewardObjElement> cell = MakeCell();
    cell->SetItemID(500);
    // Zero is ignored rather than clearing the cell, so the tap still opens item 500.
    cell->SetItemID(0);
    EXPECT_EQ(cell->ItemID, 500u);
    game.Tap(&Icon(*cell)->GetNode());
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    EXPECT_TRUE(game.ShowsText("Diamonds：Unlock higher bets, and buy skills and cannons."));
    // A second tap on the same icon closes the window again.
    game.Tap(&Icon(*cell)->GetNode());
    EXPECT_FALSE(game.IsOpen(UIItemInformationWnd::WindowPath));
}

}  // namespace
