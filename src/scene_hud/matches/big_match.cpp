/*
 * Fills the match window from the config, the player's role data and events. OnCreate registers
 * the event handlers, binds the widgets and then writes the rules, the opening hours, the prize
 * cells and both point totals. Later changes come in as events, each of which rewrites one label.
 * Today's rank gets no value on creation, so its label keeps the layout's text until the first
 * rank event.
 */
#include "scene_hud/matches/big_match.h"

#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/matches/big_match_prize_cell.h"
#include "scene_hud/matches/big_match_rank.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(BigMatch);

std::span<const WidgetField<BigMatch>> BigMatch::DeclaredWidgets() {
    static constexpr WidgetField<BigMatch> widgets[]{
        WidgetAt<&BigMatch::m_PrizeGrid>("view/grid"),
        WidgetAt<&BigMatch::m_RulesPanel>("GZ"),
        WidgetAt<&BigMatch::m_EntryNode>("button/free"),
        WidgetAt<&BigMatch::m_OpenHours>("bg/lab"),
        WidgetAt<&BigMatch::m_RulesLine>("bg/rankref/lab"),
        WidgetAt<&BigMatch::m_RulesText>("GZ/View/connect"),
        WidgetAt<&BigMatch::m_RulesTerms>("GZ/View/details"),
        WidgetAt<&BigMatch::m_TodayRank>("bg/2/todayrank/value"),
        WidgetAt<&BigMatch::m_TodayPoints>("bg/2/today/value"),
        WidgetAt<&BigMatch::m_WeekPoints>("bg/2/jf/value"),
        ClickAt<&CloseWindowOf<BigMatch>>("close"),
        ClickAt<&BigMatch::OpenWeekRanking>("button/weekrank"),
        ClickAt<&BigMatch::ShowRules>("button/gz"),
        ClickAt<&BigMatch::HideRules>("GZ/close"),
        HeldAt<&BigMatch::JoinBigMatch>("button/free", "the loading view, which covers the screen at once"),
    };
    return widgets;
}

void BigMatch::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfToDayRank, [this](i32 value) { UpdateSelfToDayRank(value); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfToDayIntegral,
                        [this](i32 value) { UpdateSelfToDayIntegral(value); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfWeekIntegral, [this](i32 value) { UpdateSelfWeekIntegral(value); });
    Instance = this;
    // The lines below write straight to the bound labels and nodes, so the binding has to come
    // before them.
    BindWidgets(*this);

    const tagBigMonthConfig& rules = FishConfig::Instance().m_BigMonthConfig;
    // One text serves two places: the line in the main view and the body of the rules panel.
    const std::string& rulesText = StringTable::GetString("ohtertext252");
    m_RulesLine->SetText(rulesText);
    m_RulesText->SetText(rulesText);
    // The three numbers are handed over by position, so their order has to agree with the
    // placeholders in the bigmatch_terms text.
    m_RulesTerms->SetText(KeyText("bigmatch_terms", rules.BulletCount, rules.FreeTimes, rules.JoinDiamonds));
    m_EntryButton.LayOut(*m_EntryNode, -40);
    // When no opening hours come back, the label keeps the text of the layout.
    if (const auto hours = GeOpenTime())
        m_OpenHours->SetText(*hours);
    UpdateRankInfo();
    // The role data already holds both totals, so they are shown at once without waiting for an
    // event.
    UpdateSelfToDayIntegral(Me().GetBigMatchToDayIntegral());
    UpdateSelfWeekIntegral(Me().GetBigMatchWeekIntegral());
}

void BigMatch::OpenWeekRanking() {
    WindowsManager::Instance().Open<BigMatchRank>();
}

// Its layout replays the entrance.
void BigMatch::ShowRules() {
    m_RulesPanel->SetActive(true);
}

void BigMatch::HideRules() {
    // Switching the panel off is also what lets the next ShowRules activate it afresh and replay
    // its entrance.
    m_RulesPanel->SetActive(false);
}

void BigMatch::UpdateSelfToDayRank(i32 value) {
    m_TodayRank->SetText(ToText(value));
}

void BigMatch::UpdateSelfToDayIntegral(i32 value) {
    m_TodayPoints->SetText(ToText(value));
}

void BigMatch::UpdateSelfWeekIntegral(i32 value) {
    m_WeekPoints->SetText(ToText(value));
}

// Cell 0 is the champion's, whichever prize of the list begins at the first place.
void BigMatch::UpdateRankInfo() {
    const std::vector<BigMonthRewards>& prizes = FishConfig::Instance().m_BigMonthConfig.DayRewards;
    const auto fill = [this](u32 cellNumber, const BigMonthRewards& prize) {
        // Cells are found by name, the number itself, under the grid. A number without a cell is
        // skipped, so a prize list longer than the grid loses its tail and breaks nothing.
        if (const Ref<Node> cell = m_PrizeGrid->TryFind(std::to_string(cellNumber)))
            BigMatchPrizeCell::Fill(*cell, prize, cellNumber == 0);
    };
    // Cell 0 is kept free by the shift of one: three prizes go to cells 1, 2 and 3.
    for (u32 i = 0; i < prizes.size(); ++i)
        fill(i + 1, prizes[i]);
    // The prize that begins at rank 1 is shown twice, in its own cell and in cell 0. If it is the
    // first of the list, it fills cells 1 and 0. Should several begin at 1, the last one stays in
    // cell 0; with none, that cell is left as the layout has it.
    for (const BigMonthRewards& prize : prizes) {
        if (prize.BeginRank == 1)
            fill(0, prize);
    }
}
