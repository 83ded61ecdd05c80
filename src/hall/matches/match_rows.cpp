#include "hall/matches/match_rows.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/global_loading.h"
#include "core/system_time.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/matches/role_month.h"
#include "ui/controls/button.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;

namespace {

// The entry button's name says whether the player has signed up.
constexpr const char* SignedUp = "ture";
constexpr const char* NotSignedUp = "false";

RoleMonth& Matches() {
    return PlayerRole::Instance().MonthManager();
}

const tagItemConfig* FindItem(u32 itemId) {
    return Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, itemId);
}

const tagRewardOnce* FindReward(u16 rewardId) {
    return Find(FishConfig::Instance().m_RewardConfig.RewardMap, rewardId);
}

void ShowItems(const tagRewardOnce& reward, const Node& cellTemplate, Ref<Node> grid) {
    for (const tagItemOnce& item : reward.RewardItemVec) {
        if (const tagItemConfig* kind = FindItem(item.ItemID)) {
            const Ref<Node> cell = cellTemplate.Clone(grid);
            cell->SetActive(true);
            SetSpriteName(cell, "", kind->ItemIcon);
            SetLabelText(cell, "Label", ToText(item.ItemSum, "N0"));
        }
    }
    grid->Get<Grid>()->Arrange();
}

void ShowCrown(Ref<Node> row, u32 place) {
    constexpr const char* Crowns[]{"atlas_jhg", "atlas_yhg", "atlas_thg"};
    SetActive(row, "crow", place <= std::size(Crowns));
    if (place >= 1 && place <= std::size(Crowns))
        SetSpriteName(row, "crow", Crowns[place - 1]);
}

}  // namespace

DateTime NextMatchStart(u8 matchId) {
    DateTime start, end;
    Matches().GetMonthNowOrNextStarTime(matchId, start, end);
    return start;
}

std::span<const WidgetField<MatchViewItem>> MatchViewItem::DeclaredWidgets() {
    static constexpr WidgetField<MatchViewItem> widgets[]{
        WidgetAt<&MatchViewItem::m_PrizeTemplate>("AwardGoldItem"),
        WidgetAt<&MatchViewItem::m_PrizeGrid>("RewardGrid"),
        WidgetAt<&MatchViewItem::m_SignUpButton>("SingUpBtn"),
    };
    return widgets;
}

void MatchViewItem::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
    OnClick("", [this] { HallLoginUI_Contest::Instance->ShowMatchDetail(true, m_MatchID); });
    OnClick("SingUpBtn", [this](Node& button) { OnEntryMatch(button); });
}

void MatchViewItem::SetMatchInfo(const tagMonthConfig& match) {
    m_MatchID = match.MonthID;
    if (const tagMonthStr* texts = Find(FishConfig::Instance().m_MatchInfo.m_MonthStr, m_MatchID)) {
        SetLabelText(m_BaseWndObject, "matchName", texts->MonthName);
        SetSpriteName(m_BaseWndObject, "Head", texts->MonthIcon);
    }
    UpdateMatchPeopleNum();
    ShowStart();
    ShowFee(match);
    const tagMonthReward* first = Find(match.m_MonthReward, u8{1});
    if (const tagRewardOnce* prize = first ? FindReward(first->RewardID) : nullptr)
        ShowItems(*prize, *m_PrizeTemplate, m_PrizeGrid);
    UpdateMatchStatus();
}

void MatchViewItem::UpdateMatchPeopleNum() {
    SetLabelText(m_BaseWndObject, "PeopleNum", Matches().GetMonthSigUpPlayerSum(m_MatchID));
}

void MatchViewItem::ShowStart() {
    const DateTime start = NextMatchStart(m_MatchID);
    const bool today = start.Day() == SystemTime::Instance().GetSystemDateTime().Day();
    SetLabelText(m_BaseWndObject, "DayTime", KeyText(Format("MatchButtonText{0}", today ? 10 : start.DayOfWeek())));
    SetLabelText(m_BaseWndObject, "Time", Format("{0:00}:{1:00}", start.Hour(), start.Minute()));
}

void MatchViewItem::ShowFee(const tagMonthConfig& match) {
    const auto show = [this](std::string_view icon, u32 amount) {
        SetSpriteName(m_BaseWndObject, "SpendGold", icon);
        SetLabelText(m_BaseWndObject, "SpendGold/Label", ToText(amount, "N0"));
    };
    if (match.SignGlobel != 0)
        show("100", match.SignGlobel);
    else if (match.SignCurrey != 0)
        show("500", match.SignCurrey);
    else if (match.SignMadel != 0)
        show("200", match.SignMadel);
    else if (match.SignItem.ItemSum == 0)
        SetLabelText(m_BaseWndObject, "SpendGold/Label", KeyText("MatchButtonText11"));
    else if (const tagItemConfig* item = FindItem(match.SignItem.ItemID))
        show(item->ItemIcon, match.SignItem.ItemSum);
}

void MatchViewItem::UpdateMatchStatus() {
    const Ref<Node> button = m_SignUpButton;
    const RoleMonth::SignUps* signUps = Matches().GetSignUpList();
    const bool signedUp = signUps && signUps->contains(m_MatchID);
    button->SetName(signedUp ? SignedUp : NotSignedUp);
    if (!signedUp)
        return;
    const bool running = Matches().MonthIsInStar(m_MatchID);
    SetActive(m_BaseWndObject, "SpendGold", false);
    SetLabelText(button, "Label", running ? std::string("Enter") : KeyText("MatchButtonText18"));
    button->Get<Button>()->SetAvailable(running);
}

void MatchViewItem::OnEntryMatch(const Node& button) {
    if (button.Name() == NotSignedUp)
        Matches().SignUpMonth(m_MatchID);
    else if (Matches().JoinMonth(m_MatchID))
        GlobalLoading::ShowLoading();
}

std::span<const WidgetField<MatchRewardItem>> MatchRewardItem::DeclaredWidgets() {
    static constexpr WidgetField<MatchRewardItem> widgets[]{
        WidgetAt<&MatchRewardItem::m_PrizeTemplate>("AwardGold"),
        WidgetAt<&MatchRewardItem::m_PrizeGrid>("Grid"),
    };
    return widgets;
}

void MatchRewardItem::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void MatchRewardItem::SetRewardInfo(u16 ranking, u16 RewardID) {
    const tagRewardOnce* reward = FindReward(RewardID);
    if (!reward)
        return LogError("不存在的奖励ID {0}", RewardID);
    ShowCrown(m_BaseWndObject, ranking);
    SetLabelText(m_BaseWndObject, "Mingci", ranking);
    ShowItems(*reward, *m_PrizeTemplate, m_PrizeGrid);
}

std::span<const WidgetField<MatchRankView>> MatchRankView::DeclaredWidgets() {
    static constexpr WidgetField<MatchRankView> widgets[]{
        WidgetAt<&MatchRankView::m_Head>("Head/Texture"),
        WidgetAt<&MatchRankView::m_Score>("Score"),
    };
    return widgets;
}

void MatchRankView::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void MatchRankView::SetMatchRankingInfo(const tagMonthRank& rank) {
    ShowCrown(m_BaseWndObject, rank.Index);
    if (rank.FaceID < GlobalHallUIMgr::BuiltInHeads) {
        m_Head->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(rank.FaceID, rank.UserID));
    } else {
        SetHeader(HeaderManager::Instance().GetPlayerHeader(rank.UserID, rank.FaceID, HeaderOptType::HEADER_MATCH));
    }
    OnClick("Head", [userId = rank.UserID] {
        PlayerRole::Instance().QueryManager().QueryUserByGameID(userId, RoleQuery::ForInformation, true);
    });
    SetLabelText(m_BaseWndObject, "Label", rank.Index);
    SetLabelText(m_BaseWndObject, "Name", rank.NickName);
    m_Score->SetRichText(Format("[000000FF]{0}{1}[-]        {2}", KeyText("MatchButtonText12"), rank.Socres,
                                KeyText("MatchButtonText13", rank.VipSocres)));
}

void MatchRankView::SetHeader(const TexturePtr& texture) {
    m_Head->SetPicture(texture ? Picture(texture) : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}
