#include "core/global_hall_ui_mgr.h"
#include "core/overlay/tip_place.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "logon/account/binding_reward.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "sandbox/sandbox.h"
#include "social/friends/friend_wnd_ui.h"
#include "tests/global_ui/global_ui_test.h"
#include "ui/controls/button.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/pointer.h"
#include "ui/ui_root.h"
#include "ui/widgets/sprite.h"

namespace {

const Rect Screen = Rect::Centered({0, 0}, {1280, 720});

TEST(TipPlace, KeepsItsPlaceWhileItCanAndOtherwiseMovesTheLeastItMust) {
    const Vec2 tip{300, 60};
    const Vec2 home{0, 245};
    const struct {
        const char* what;
        std::vector<Rect> obstacles;
        Vec2 place;
    } cases[] = {
        {"nothing in the way", {}, home},
        {"a button beside it", {Rect::Centered({400, 245}, {100, 60})}, home},
        {"a title under it, with room above", {Rect::Centered({0, 230}, {420, 76})}, {0, 309}},
        {"a title up to the screen's top: below is nearer than beside it",
         {Rect::FromCorners({-210, 207}, {210, 360})},
         {0, 165}},
        {"a column from top to bottom: beside it, on the left first",
         {Rect::FromCorners({-100, -360}, {100, 360})},
         {-256, 245}},
        {"no room anywhere", {Screen}, home},
    };
    for (const auto& one : cases) {
        const Vec2 place = TipPlace::Find(tip, home, one.obstacles, Screen, 6);
        EXPECT_NEAR(place.x, one.place.x, 4) << one.what;
        EXPECT_NEAR(place.y, one.place.y, 4) << one.what;
        EXPECT_TRUE(Screen.Contains(Rect::Centered(place, tip))) << one.what;
        if (one.obstacles.empty() || one.obstacles[0] != Screen) {
            EXPECT_TRUE(TipPlace::IsClear(tip, place, one.obstacles, 6)) << one.what;
        }
    }
}

// From the world into the units of the UI.
Rect InUi(const Rect& world) {
    const Node& root = UiRoot::Instance->GetNode();
    return Rect::FromCorners(Vec2(root.ToLocal(Vec3(world.Min(), 0))), Vec2(root.ToLocal(Vec3(world.Max(), 0))));
}

class Tips : public GlobalUiTest {
protected:
    Rect TipRect() {
        const Ref<Node> tip = game.Find("SystemTips_Dlg/Bg");
        EXPECT_TRUE(tip && tip->IsActiveInTree());
        return tip ? InUi(tip->Get<Widget>()->WorldRect()) : Rect{};
    }

    // Every button, tab and input that the player can press, and every window title in sight, that the tip covers. A
    // card or a row pressed as a whole may lie under its edge.
    std::vector<std::string> Covered() {
        const Rect tip = TipRect();
        std::vector<std::string> covered;
        for (const auto& [node, point] : game.TouchPoints()) {
            const Ref<HitArea> area = node->Get<HitArea>();
            const Rect rect = InUi(TransformRect(node->WorldMatrix(), area->Area()));
            const bool card = rect.width * rect.height > 0.05f * Screen.width * Screen.height;
            if ((node->Get<Button>() || node->Get<TextInput>()) && !card && rect.Overlaps(tip))
                covered.push_back(node->Path());
        }
        for (Node* root : Node::Roots()) {
            root->Visit([&](Node& node) {
                const Ref<Sprite> title = node.Get<Sprite>();
                // A title is in sight when nothing can be pressed in its middle but its own window.
                if (!title || title->SpriteName() != "kit_title" || !node.IsActiveInTree() ||
                    !InUi(title->WorldRect()).Overlaps(tip))
                    return;
                const Ref<Node> hit = Pointer::HitTest(UiRoot::Instance->LocalToScreen(node));
                if (hit && hit->IsInside(*node.Parent()))
                    covered.push_back(node.Path());
            });
        }
        return covered;
    }

    void ShowTip(std::string_view text) {
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(text, 3);
        game.RunFor(0.3f);
    }
};

TEST_F(Tips, StandClearOfTheTabsTitleAndButtonsOfTheWindowInFront) {
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    game.Tap("ButtonFriends");
    game.RunUntilOpen(FriendWndUI::WindowPath);
    game.RunFor(0.5f);
    ShowTip("Your gift has been sent.");
    EXPECT_THAT(Covered(), testing::IsEmpty());
    EXPECT_TRUE(Screen.Contains(TipRect()));

    // The link reward's title lies where a tip stands, and its prize cells, which open their tips, below.
    WindowsManager::Instance().Close<FriendWndUI>();
    WindowsManager::Instance().Open<Logic_QiHang>();
    game.RunUntilOpen(Logic_QiHang::WindowPath);
    game.RunFor(0.5f);
    ShowTip("Task reward claimed!");
    EXPECT_THAT(Covered(), testing::IsEmpty());
}

TEST_F(Tips, MoveOffAWindowThatOpensUnderThem) {
    ShowTip("Welcome back!");
    const Rect atHome = TipRect();
    EXPECT_THAT(Covered(), testing::IsEmpty());
    game.Tap("QianDao");
    game.RunUntilOpen(UISignWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_THAT(Covered(), testing::IsEmpty());
    EXPECT_NE(TipRect(), atHome) << "the sign-in title lies where the tip stood";

    // Back in the hall it leaves the head bar's buttons free again.
    WindowsManager::Instance().Close<UISignWnd>();
    game.RunFor(0.3f);
    EXPECT_THAT(Covered(), testing::IsEmpty());
}

// What a celebration or a prize shows is what the tip that comes with it speaks of.
TEST_F(Tips, KeepOffThePicturesAndWordsOfTheWindowInFront) {
    const auto clearOf = [&](std::initializer_list<const char*> parts) {
        const Rect tip = TipRect();
        EXPECT_TRUE(Screen.Contains(tip));
        for (const char* part : parts)
            EXPECT_FALSE(tip.Overlaps(InUi(game.Find(part)->Get<Widget>()->WorldRect()))) << part;
    };
    game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_ChangeRoleVipLevel>(u8{2}));
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    // The level's reward comes in front of the celebration; once it has been seen, the celebration is in front.
    game.Tap("OnOKBtn");
    game.RunUntil([&] { return !game.IsShown("Show_RewardWnd"); }, "the reward pop-up to go");
    ShowTip(StringTable::GetString("UOM_Recharge_SendRecharge_Sucess"));
    clearOf({"VIPUpgrate/Crown", "VIPUpgrate/VipLevel", "VIPUpgrate/Caption", "VIPUpgrate/Tap"});
    WindowsManager::Instance().Close<UIEffectPlayWnd>();

    // The prize's pop-up dims the hall, but the gold in the top bar, which the claim has just raised, stays in sight.
    game.Server().Player().role.OnlineSecond = 90;
    game.Tap("ContainerRight/Rewards/ButtonOnlineRewards");
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
    game.Tap("Btns/LB");
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("UOM_OnlineReward_GetReward_Sucess")); },
                  "the claim's tip");
    game.RunFor(0.3f);
    clearOf({"ButtonGold/Label", "ButtonGems/Label"});
}

}  // namespace
