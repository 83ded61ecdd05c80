#include "config/fish_config.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/render/camera.h"
#include "engine/resources/prefab.h"
#include "logon/account/binding_reward.h"
#include "shop/items/ui_item_information_wnd.h"
#include "social/mail/ui_item_tips_element.h"
#include "tests/rig/logon.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The account reward offer shows a cell for each item of the reward, and each cell's icon opens the tip.
class ItemTip : public testing::Test {
protected:
    explicit ItemTip(GameOptions options = {}) : game(std::move(options)) {
        LogOnAsGuest(game);
        WindowsManager::Instance().Open<Logic_QiHang>();
        game.RunUntilShown(IconPath(1));
    }

    static std::string IconPath(int cell) { return Format("Bind/Scroll View/Item/{0}/Icon", cell); }
    Ref<Sprite> Icon(int cell) const { return game.Find(IconPath(cell))->Get<Sprite>(); }
    bool IsOpen() const { return game.IsOpen(UIItemInformationWnd::WindowPath); }
    // The tip appears in a later frame.
    void OpenTip(int cell) {
        game.Tap(IconPath(cell));
        game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    }
    std::string Shown() const {
        const Ref<Node> tip = WindowsManager::Instance().GetWindow(UIItemInformationWnd::WindowPath);
        return tip ? tip->Find<Label>("Label")->ShownText() : "";
    }
    static std::string NameOf(u32 itemId) { return FishConfig::Instance().m_ItemInfo.m_ItemMap.at(itemId).ItemName; }
    // The rectangle of a widget on the screen: its centre and its half size in whole pixels.
    static std::pair<Vec2, Vec2> OnScreen(const Widget& widget) {
        const Ref<Camera> camera = SceneObjMgr::Instance().UICamera();
        const Rect world = widget.WorldRect();
        const Vec2 low = camera->WorldToScreen(Vec3(world.Min(), 0)),
                   high = camera->WorldToScreen(Vec3(world.Max(), 0));
        return {(low + high) / 2.0f, glm::trunc((high - low) / 2.0f)};
    }

    // The margin is of pixels on the screen, whatever the size of the window.
    void FollowsThePointerUntilItIsMoreThanTenPixelsOff() {
        OpenTip(1);
        const auto [centre, half] = OnScreen(*Icon(1));
        const Ref<Node> tip = WindowsManager::Instance().GetWindow(UIItemInformationWnd::WindowPath);
        // Two pixels short of the margin and three beyond it, since the cell breathes a little.
        for (const Vec2& offset : {Vec2(0, 0), Vec2(half.x + 8, 0), Vec2(-half.x - 8, half.y + 8)}) {
            game.PointerMove(centre + offset);
            ASSERT_TRUE(IsOpen()) << offset.x << " " << offset.y;
            const Vec2 placed = SceneObjMgr::Instance().UICamera()->WorldToScreen(tip->WorldPosition());
            EXPECT_LT(glm::distance(placed, centre + offset), 2.0f);
            EXPECT_TRUE(tip->Find("Bg")->IsActive());
        }
        game.PointerMove(centre + Vec2(0, -half.y - 13));
        game.RunFrames();
        EXPECT_FALSE(IsOpen());
    }

    Game game;
};

class ItemTipInALargeWindow : public ItemTip {
protected:
    ItemTipInALargeWindow() : ItemTip({.Width = 2560, .Height = 1440}) {}
};

TEST_F(ItemTip, EachIconTogglesTheOneTip) {
    OpenTip(0);
    EXPECT_EQ(Shown(), "Gold：Pays for every shot.");
    game.Tap(IconPath(0));
    EXPECT_FALSE(IsOpen());

    // The finger leaves the first icon, which closes its tip, and the tap opens the other's.
    OpenTip(0);
    OpenTip(1);
    EXPECT_EQ(Shown(), "Diamonds：Unlock higher bets, and buy skills and cannons.");
    game.Tap(IconPath(1));
    EXPECT_FALSE(IsOpen());

    // The tips element takes over the icon's tap, for another item.
    game.Find(IconPath(0))->Add<UIItemTipsElement>().Init(Icon(0), 1800);
    OpenTip(0);
    EXPECT_EQ(Shown(), NameOf(1800) + "：Sends one message to everyone.");
    game.Tap(IconPath(0));
    EXPECT_FALSE(IsOpen());
}

TEST_F(ItemTip, FollowsThePointerAndClosesMoreThanTenPixelsOffTheIcon) {
    FollowsThePointerUntilItIsMoreThanTenPixelsOff();
}

TEST_F(ItemTipInALargeWindow, FollowsThePointerAndClosesMoreThanTenPixelsOffTheIcon) {
    FollowsThePointerUntilItIsMoreThanTenPixelsOff();
}

TEST_F(ItemTip, ClosesWhenItsIconGoes) {
    OpenTip(1);
    WindowsManager::Instance().Close<Logic_QiHang>();
    game.RunFrames(2);
    EXPECT_FALSE(IsOpen());
}

TEST(ItemTipText, NamesTheItemInGreenAndSaysWhatItDoes) {
    Game game;
    game.RunUntil([] { return !FishConfig::Instance().m_ItemInfo.m_ItemMap.empty(); }, "the configuration");
    const std::string gold = StringTable::GetString("publictext6");
    const std::string diamonds = StringTable::GetString("publictext5");
    auto& items = FishConfig::Instance().m_ItemInfo.m_ItemMap;
    const Ref<Label> label = Node::Create("Probe")->Add<Label>();
    const auto shown = [&](u32 id) {
        label->SetRichText(UIItemInformationWnd::TipText(id));
        return label->ShownText();
    };
    // Every shipped item keeps its own name.
    for (const auto& [id, item] : items)
        EXPECT_TRUE(shown(id).starts_with(item.ItemName)) << id;

    const struct {
        std::string name, description, tip;
    } cases[] = {
        {"Shell", "xx", "Shell"},
        {"Shell", "", "Shell"},
        {"Shell", "Opens/nslowly", "Shell：Opens\nslowly"},
        {"[FF0000]Red", "[-]plain", "[FF0000]Red：[-]plain"},
        {"A sack of " + gold, "Heavy.", gold + "：Heavy."},
        {"A box of " + diamonds, "xx", diamonds},
        // The second test reads the name that the first has left.
        {"Both " + gold + " and " + diamonds, "xx", gold},
    };
    for (const auto& [name, description, tip] : cases) {
        items[70001] = {.ItemID = 70001, .ItemName = name, .ItemDec = description};
        EXPECT_EQ(shown(70001), tip) << name;
    }
    EXPECT_EQ(UIItemInformationWnd::TipText(70002), "");
    EXPECT_EQ(UIItemInformationWnd::TipText(70001), Format("[00FF02FF]{0}[-]", gold));
}

TEST(ItemTipText, TheBoxKeepsUnderTheHeadBarAndOnTheScreen) {
    const Vec2 laidOut{0, 124}, box{380, 132};
    const struct {
        Vec2 finger, offset;
    } cases[] = {
        {{0, 0}, {0, 124}},          // Room above: as laid out.
        {{0, 60}, {0, 124}},         // Its top on the head bar's line.
        {{0, 61}, {0, -124}},        // Into the head bar: below the finger.
        {{0, 340}, {0, -124}},       // On the head bar itself.
        {{0, -350}, {0, 124}},       // Low on the screen.
        {{600, 0}, {-158, 124}},     // Drawn in from the right side,
        {{-640, 100}, {198, -124}},  // and from the left, below.
    };
    for (const auto& [finger, offset] : cases)
        EXPECT_EQ(UIItemInformationWnd::BoxOffset(finger, laidOut, box), offset) << finger.x << " " << finger.y;
}

TEST(ItemTipText, APresetTextOfAFewCharactersNarrowsTheBackground) {
    Game game;
    const auto make = [](std::string_view text) {
        return Prefab::Parse(Format(R"(<Node><Script class="UIItemInformationWnd" m_context="{0}"/>
            <Sprite name="Bg" size="100 40" at="10 0"/><Label name="Label" at="10 0"/></Node>)",
                                    text))
            ->Instantiate();
    };
    const Ref<Node> narrow = make("Hello");
    EXPECT_EQ(narrow->Find<Sprite>("Bg")->Width(), 45);
    EXPECT_EQ(narrow->Find("Bg")->Position().x, -17);  // Half of 45 - 100, toward zero.
    EXPECT_EQ(narrow->Find("Label")->Position().x, -17);
    EXPECT_EQ(narrow->Find<Label>("Label")->Text(), "Hello");
    const Ref<Node> wide = make(std::string(22, 'a'));
    EXPECT_EQ(wide->Find<Sprite>("Bg")->Width(), 100);
    EXPECT_EQ(wide->Find("Bg")->Position().x, 10);
}

// A tip on a layer that the UI camera does not draw: it is placed by the screen, or by its own camera.
TEST(ItemTipText, WithNoOrthographicCameraTheTipFollowsThePointerAndStays) {
    Game game;
    const Ref<Node> tip = Prefab::Parse(R"(<Node layer="preview"><Script class="UIItemInformationWnd"/>
        <Sprite name="Bg" size="100 40" active="false"/><Label name="Label" active="false"/></Node>)")
                              ->Instantiate();
    game.PointerMove({100.5f, 50});
    EXPECT_EQ(tip->Position(), Vec3(-540, -310, 0)) << "from the centre of the screen, halves to even";
    EXPECT_TRUE(tip->Find("Bg")->IsActive() && tip->Find("Label")->IsActive());

    const Ref<Camera> camera = Node::Create("Eye")->Add<Camera>();
    camera->Layers = {Layer::Preview};
    game.PointerMove({900.25f, 700});
    EXPECT_LT(glm::distance(tip->WorldPosition(), camera->ViewportToWorld({900.25f / 1280, 700.0f / 720, 0})), 0.001f);
    game.PointerMove({-50, 2000});
    EXPECT_LT(glm::distance(tip->WorldPosition(), camera->ViewportToWorld({0, 1, 0})), 0.001f) << "kept to the screen";
    EXPECT_TRUE(tip->IsActiveInTree());
}

}  // namespace
