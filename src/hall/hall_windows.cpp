/*
 * Sorts the hall's windows into tables by how long they may stay, and walks those tables to keep,
 * close or discard them. KeepPagesLoaded marks the main pages and the button bar as common,
 * CloseForNewPage clears the way for the next page, and DiscardAll discards the three tables and
 * the bar. The windows are known by path alone, so a path must match the one that its window is
 * opened with.
 */
#include "hall/hall_windows.h"

#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"

namespace {

// Kept out of the tables because a change of page leaves the bar alone: it is marked as common and
// discarded, but not closed in between.
constexpr std::string_view ButtonBar = "HallRes/Prefab/UI/HallWindBtns";
// Named on its own because closing it depends on keepShop.
constexpr std::string_view Shop = "ExtraRes/UI/Predab/ShopSys/ShopSysWndUI0";

// A main page belongs here and not in the next table, since only the paths of this one are marked
// as common.
constexpr std::string_view HiddenByNewPage[]{
    "HallRes/Prefab/UI/MainHallWind",  "HallRes/Prefab/UI/HallRoomWind", "HallRes/Prefab/UI/Match",
    "HallRes/Prefab/UI/RelaxEnterWnd", "HallRes/Prefab/UI/ContestWind",  "BagRes/UIGiveWnd",
};

// Closed at every change of page. These are not marked as common, so nothing here asks for them to
// stay loaded.
constexpr std::string_view ClosedByNewPage[]{
    "BagRes/UIBagWnd",
    "BagRes/UIShopRecordWnd",
    "BigMatch/BigMatch",
    "EmailRes/UIEmailRecordWnd",
    "ExtraRes/UI/Predab/FishMap",
    "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget0",
    "ExtraRes/UI/Predab/Vip/OnlineRewardWnd",
    "GlobalRes/Activity/ActivityWnd",
    "GlobalRes/Pay/Pay",
    "GlobalRes/UIInformationWnd",
    "HallRes/Prefab/RenWu/PanelTask",
    "HallRes/Prefab/UI/CreateRoom",
    "HallRes/Prefab/UI/ExtensionWnd",
    "HallRes/Prefab/UI/MyInformation",
    "HallRes/Prefab/UI/MySelectRoom",
    "HallRes/Prefab/UI/PanelRanking",
    "HallRes/Prefab/UI/UIEmailWnd",
    "HallRes/Prefab/UI/UI_BangDing",
    "HallRes/Prefab/UI/UI_Cipher",
    "HallRes/Prefab/UI/UI_GH_BD",
    "HallRes/Prefab/UI/UI_Password_XG",
    "HallRes/Prefab/UI/UI_SetAccount",
    "HallRes/Prefab/UI/UI_SingWnd",
    "HallRes/Prefab/UI/UI_Unbundling",
    "HallRes/Prefab/UI/UI_XGName",
    "HallRes/Prefab/UI/UI_zszhbd",
    "SceneRes/Prefab/UI/ConvertFishCoin/ConvertFishCoin",
};

// These may outlast a change of page, since CloseForNewPage does not walk this table. The window
// CDKey_Wnd, for example, stays when the page changes, while CreateRoom from the table above is
// closed.
constexpr std::string_view ClosedWithTheHall[]{
    "BagRes/UIAddressWnd",
    "BigMatch/BigMatchRank",
    "CoinTrade/UI/UITarvoFishCoinTradeWnd",
    "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget2",
    "ExtraRes/UI/Predab/Vip/FirstPunchWnd",
    "ExtraRes/UI/Predab/Vip/QianPaoWnd",
    "ForgeRes/UIForgeWnd",
    "FriendRes/UIFriendRankWnd",
    "GlobalRes/GUID/GUID",
    "GlobalRes/ShareWnd",
    "HallRes/Prefab/UI/AccountBindReward",
    "HallRes/Prefab/UI/BindThirdPartyAccountRewardWnd",
    "HallRes/Prefab/UI/BindThirdPartyGetRewardWnd",
    "HallRes/Prefab/UI/CDKey_Wnd",
    "HallRes/Prefab/UI/ChangeHead",
    "HallRes/Prefab/UI/Feedback",
    "HallRes/Prefab/UI/GetRewardWnd",
    "HallRes/Prefab/UI/LuckyRoullete",
    "HallRes/Prefab/UI/NewPanelRanking",
    "HallRes/Prefab/UI/UIEmailNewWnd",
    "HallRes/Prefab/UI/UIOnlineRewardWnd",
    "HallRes/Prefab/UI/UI_UpPrompt",
    "LogonRes/prefab/UI/UINoticeWnd",
    "SafeDeposit/prefab/ui/ChangeDepositCode",
    "SafeDeposit/prefab/ui/SafeDepositPage",
    "SignRes/UISignWnd",
    "VipRes/UI/VipDescribeWnd",
    "VipRes/UI/VipDetailWnd",
};

}  // namespace

// Has to run before the first CloseForNewPage, because the mark is what lets a closed page be
// shown again without a reload.
void HallWindows::KeepPagesLoaded() {
    WindowsManager::Instance().SetCommonWindow(ButtonBar);
    for (const std::string_view path : HiddenByNewPage)
        WindowsManager::Instance().SetCommonWindow(path);
}

void HallWindows::CloseForNewPage(bool keepShop) {
    WindowsManager& windows = WindowsManager::Instance();
    // Nobody says which page is open, so every path is tried, including those of windows that are
    // not open.
    for (const std::string_view path : HiddenByNewPage)
        windows.DestroyWindow(path);
    if (!keepShop)
        windows.DestroyWindow(Shop);
    GlobalHallUIMgr::ShutDownFriendSysWnd();
    for (const std::string_view path : ClosedByNewPage)
        windows.DestroyWindow(path);
}

void HallWindows::DiscardAll() {
    // Discards where CloseForNewPage destroys, because destroying a page marked as common would
    // only hide it.
    const auto discard = [](std::span<const std::string_view> paths) {
        for (const std::string_view path : paths)
            WindowsManager::Instance().DiscardWindow(path);
    };
    discard(ClosedWithTheHall);
    discard(ClosedByNewPage);
    discard(HiddenByNewPage);
    WindowsManager::Instance().DiscardWindow(ButtonBar);
}
