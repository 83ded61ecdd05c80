// The hall's leader boards from the web service: the richest players, and this week's biggest winners with the time
// left until that board starts again. A row's head opens the player's card.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "platform/web/web_service.h"

class Label;
class Sprite;
class XLoopScrollView;

struct NewRankInfoModel {
    std::string id;
    std::string headid;
    std::string viplevel;
    std::string nickname;
    std::string signtext;
    std::string gold;

    // None for an element that is not an object; a member that is missing or not a text reads as empty.
    static std::optional<NewRankInfoModel> From(const Json& element);
};

// The built-in head that a web row names, or none for a text that is not one of them.
std::optional<u32> BuiltInHeadOf(std::string_view headid);

class UIRankItemNewElement final : public Component {
public:
    static std::span<const WidgetField<UIRankItemNewElement>> DeclaredWidgets();
    void ShowNewRankInfo();

    bool isEarningType = false;
    i32 itemNum = 0;
    NewRankInfoModel model;

private:
    void FindWidgets();

    bool isInitNewRankItem = false;
    Ref<Label> m_RankLabel;
    Ref<Sprite> m_Crown;
    Ref<Sprite> m_HeadImage;
    Ref<Sprite> m_VipSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_InfoLabel;
    Ref<Label> m_CoinLabel;
};

class HallLoginUI_NewRank final : public View {
public:
    static std::span<const WidgetField<HallLoginUI_NewRank>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/NewPanelRanking";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<HallLoginUI_NewRank> Instance;

    void GetNewRankListHttpRequest();
    void UpdateNewRankList();
    void WarheadlList() { ShowList(false); }
    void RichList() { ShowList(true); }
    void CloseCurrentWindow();

    // The countdown's text for that many milliseconds.
    static std::string RefreshText(i64 milliseconds);

    bool IsEarningType() const { return isEarningType; }
    const std::vector<NewRankInfoModel>& Rows() const { return newRankList; }

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void ShowList(bool earnings);
    void ResetCountdown();
    void ApplyReply(bool earnings, const Json& data);
    // Fills a row with the entry of the index that it is named by.
    void ShowRow(Node& row);

    bool isEarningType = false;
    std::vector<NewRankInfoModel> newRankList;
    std::optional<DateTime> nexttime;
    i64 leftTotalTime = 0;
    WebRequestSlot m_Request{WebRequestSlot::Policy::LatestOnly};
    Ref<Label> leftTotalTimeLabel;
    Ref<Node> NoDataSprite;
    Ref<XLoopScrollView> m_XLoop;
};
