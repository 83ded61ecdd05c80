#include "hall/matches/match_rows.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "config/fish_config.h"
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
            MatchPrizeCell parts;
            BindWidgets(parts, *cell);
            parts.m_Icon->SetSprite(kind->ItemIcon);
            parts.m_Amount->SetText(ToText(item.ItemSum, "N0"));
        }
    }
    grid->Get<Grid>()->Arrange();
}

void ShowCrown(Sprite& crown, u32 place) {
    constexpr const char* Crowns[]{"atlas_jhg", "atlas_yhg", "atlas_thg"};
    crown.GetNode().SetActive(place <= std::size(Crowns));
    if (place >= 1 && place <= std::size(Crowns))
        crown.SetSprite(Crowns[place - 1]);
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
        WidgetAt<&MatchViewItem::m_SignUp>("SingUpBtn"),
        WidgetAt<&MatchViewItem::m_SignUpLabel>("SingUpBtn/Label"),
        WidgetAt<&MatchViewItem::m_Name>("matchName"),
        WidgetAt<&MatchViewItem::m_Icon>("Head"),
        WidgetAt<&MatchViewItem::m_SignedUpCount>("PeopleNum"),
        WidgetAt<&MatchViewItem::m_Day>("DayTime"),
        WidgetAt<&MatchViewItem::m_Time>("Time"),
        WidgetAt<&MatchViewItem::m_Fee>("SpendGold"),
        WidgetAt<&MatchViewItem::m_FeeAmount>("SpendGold/Label"),
        ClickAt<&MatchViewItem::ShowDetail>(""),
        ClickAt<&MatchViewItem::OnEntryMatch>("SingUpBtn"),
    };
    return widgets;
}

void MatchViewItem::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void MatchViewItem::ShowDetail() {
    HallLoginUI_Contest::Instance->ShowMatchDetail(true, m_MatchID);
}

void MatchViewItem::SetMatchInfo(const tagMonthConfig& match) {
    m_MatchID = match.MonthID;
    if (const tagMonthStr* texts = Find(FishConfig::Instance().m_MatchInfo.m_MonthStr, m_MatchID)) {
        m_Name->SetText(texts->MonthName);
        m_Icon->SetSprite(texts->MonthIcon);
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
    m_SignedUpCount->SetText(ToText(Matches().GetMonthSigUpPlayerSum(m_MatchID)));
}

void MatchViewItem::ShowStart() {
    const DateTime start = NextMatchStart(m_MatchID);
    const bool today = start.Day() == SystemTime::Instance().GetSystemDateTime().Day();
    m_Day->SetText(KeyText(Format("MatchButtonText{0}", today ? 10 : start.DayOfWeek())));
    m_Time->SetText(Format("{0:00}:{1:00}", start.Hour(), start.Minute()));
}

void MatchViewItem::ShowFee(const tagMonthConfig& match) {
    if (match.SignGlobel != 0)
        ShowFee("100", match.SignGlobel);
    else if (match.SignCurrey != 0)
        ShowFee("500", match.SignCurrey);
    else if (match.SignMadel != 0)
        ShowFee("200", match.SignMadel);
    else if (match.SignItem.ItemSum == 0)
        m_FeeAmount->SetText(KeyText("MatchButtonText11"));
    else if (const tagItemConfig* item = FindItem(match.SignItem.ItemID))
        ShowFee(item->ItemIcon, match.SignItem.ItemSum);
}

void MatchViewItem::ShowFee(std::string_view icon, u32 amount) {
    m_Fee->SetSprite(icon);
    m_FeeAmount->SetText(ToText(amount, "N0"));
}

void MatchViewItem::UpdateMatchStatus() {
    const Ref<Node> button = m_SignUpButton;
    const RoleMonth::SignUps* signUps = Matches().GetSignUpList();
    const bool signedUp = signUps && signUps->contains(m_MatchID);
    button->SetName(signedUp ? SignedUp : NotSignedUp);
    if (!signedUp)
        return;
    const bool running = Matches().MonthIsInStar(m_MatchID);
    m_Fee->GetNode().SetActive(false);
    m_SignUpLabel->SetText(running ? std::string("Enter") : KeyText("MatchButtonText18"));
    m_SignUp->SetAvailable(running);
}

void MatchViewItem::OnEntryMatch(Node& button) {
    if (button.Name() == NotSignedUp)
        Matches().SignUpMonth(m_MatchID);
    else if (Matches().JoinMonth(m_MatchID))
        GlobalLoading::ShowLoading();
}

std::span<const WidgetField<MatchPrizeCell>> MatchPrizeCell::DeclaredWidgets() {
    static constexpr WidgetField<MatchPrizeCell> widgets[]{
        WidgetAt<&MatchPrizeCell::m_Icon>(""),
        WidgetAt<&MatchPrizeCell::m_Amount>("Label"),
    };
    return widgets;
}

std::span<const WidgetField<MatchRewardItem>> MatchRewardItem::DeclaredWidgets() {
    static constexpr WidgetField<MatchRewardItem> widgets[]{
        WidgetAt<&MatchRewardItem::m_PrizeTemplate>("AwardGold"),
        WidgetAt<&MatchRewardItem::m_PrizeGrid>("Grid"),
        WidgetAt<&MatchRewardItem::m_Crown>("crow"),
        WidgetAt<&MatchRewardItem::m_Place>("Mingci"),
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
    ShowCrown(*m_Crown, ranking);
    m_Place->SetText(ToText(ranking));
    ShowItems(*reward, *m_PrizeTemplate, m_PrizeGrid);
}

std::span<const WidgetField<MatchRankView>> MatchRankView::DeclaredWidgets() {
    static constexpr WidgetField<MatchRankView> widgets[]{
        WidgetAt<&MatchRankView::m_Head>("Head/Texture"), WidgetAt<&MatchRankView::m_Score>("Score"),
        WidgetAt<&MatchRankView::m_Crown>("crow"),        WidgetAt<&MatchRankView::m_Place>("Label"),
        WidgetAt<&MatchRankView::m_Name>("Name"),         ClickAt<&MatchRankView::ShowPlayer>("Head"),
    };
    return widgets;
}

void MatchRankView::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void MatchRankView::SetMatchRankingInfo(const tagMonthRank& rank) {
    m_UserID = rank.UserID;
    ShowCrown(*m_Crown, rank.Index);
    if (rank.FaceID < GlobalHallUIMgr::BuiltInHeads) {
        m_Head->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(rank.FaceID, rank.UserID));
    } else {
        SetHeader(HeaderManager::Instance().GetPlayerHeader(rank.UserID, rank.FaceID, HeaderOptType::HEADER_MATCH));
    }
    m_Place->SetText(ToText(rank.Index));
    m_Name->SetText(rank.NickName);
    m_Score->SetRichText(Format("[000000FF]{0}{1}[-]        {2}", KeyText("MatchButtonText12"), rank.Socres,
                                KeyText("MatchButtonText13", rank.VipSocres)));
}

void MatchRankView::ShowPlayer() {
    PlayerRole::Instance().QueryManager().QueryUserByGameID(m_UserID, RoleQuery::ForInformation, true);
}

void MatchRankView::SetHeader(const TexturePtr& texture) {
    m_Head->SetPicture(texture ? Picture(texture) : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}
