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
#include "rewards/ranks/ui_rank_item_new_element.h"

class Label;
class XLoopScrollView;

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
