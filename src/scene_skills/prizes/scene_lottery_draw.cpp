/*
 * Shows the lottery's progress and prizes and leads into the card draw. ShowLottertDraw replaces
 * any earlier window, binds the new one and lets OnOpenCheck read the player's level, score and
 * catches. Tabs change chooseLevel, which decides the prizes listed, while a draw uses level,
 * whatever tab is open. ShowNotice asks for confirmation below the top level, and ClickSure hands
 * the window over to m_cardChoose.
 */
#include "scene_skills/prizes/scene_lottery_draw.h"

#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/table/role_lottery.h"
#include "scene_hud/fish_map.h"
#include "scene_skills/prizes/prize.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 TopLevel = 6;
// Of the levels below the top.
constexpr std::array LevelNameKeys{"publictext7", "publictext8", "publictext9", "publictext10", "publictext11"};

const tagLotteryOnce* FindLevel(int level) {
    return Find(FishConfig::Instance().m_LotteryConfig.LotteryMap, static_cast<u8>(level));
}

u32 NeedOf(int level) {
    const tagLotteryOnce* config = FindLevel(level);
    return config ? config->NeedUseScore : 0;
}

// A need of 0, which NeedOf also gives for a level without configuration, shows a full bar. With
// wholeOnly the bar stays empty until the need is met: 80 of 100 gives 0 instead of 0.8, while the
// text still says 80/100.
void ShowProgress(Slider& bar, Label& count, u32 have, u32 need, bool wholeOnly = false) {
    const f32 share = need != 0 ? static_cast<f32>(have) / static_cast<f32>(need) : 1;
    bar.SetValue(wholeOnly ? std::floor(share) : share);
    count.SetText(Format("{0}/{1}", have, need));
}

// Items of the two currency kinds take a common name from the string table; others use their own.
std::string Describe(const Prize& prize) {
    const EItemType kind = prize.Item.ItemTypeID;
    const std::string& name = kind == EItemType::IT_Globel   ? StringTable::GetString("publictext6")
                              : kind == EItemType::IT_Currey ? StringTable::GetString("publictext5")
                                                             : prize.Item.ItemName;
    return Format("{0} {1}", prize.Count, name);
}

}  // namespace

std::span<const WidgetField<SceneLotteryDraw>> SceneLotteryDraw::DeclaredWidgets() {
    static constexpr WidgetField<SceneLotteryDraw> widgets[]{
        WidgetAt<&SceneLotteryDraw::m_Panel>("LotteryDraw"),
        WidgetAt<&SceneLotteryDraw::m_TotalBar>("LotteryDraw/TotalBG"),
        WidgetAt<&SceneLotteryDraw::m_TotalCount>("LotteryDraw/TotalBG/Num"),
        WidgetAt<&SceneLotteryDraw::m_FishBar>("LotteryDraw/FishKill"),
        WidgetAt<&SceneLotteryDraw::m_FishCount>("LotteryDraw/FishKill/ProcessNum"),
        WidgetAt<&SceneLotteryDraw::m_FishWord>("LotteryDraw/FishKill/CurrentWord"),
        WidgetAt<&SceneLotteryDraw::m_NextWord>("LotteryDraw/FishKill/Contiune"),
        WidgetAt<&SceneLotteryDraw::m_DrawButton>("LotteryDraw/TipsBtnLuck"),
        WidgetAt<&SceneLotteryDraw::m_WhichFishButton>("LotteryDraw/Btn"),
        WidgetAt<&SceneLotteryDraw::m_PrizeGrid>("LotteryDraw/View/Grid"),
        WidgetAt<&SceneLotteryDraw::m_PrizeTemplate>("LotteryDraw/View/Item"),
        ClickAt<&SceneLotteryDraw::DestroySelf>("LotteryDraw/BtnBack"),
        ClickAt<&SceneLotteryDraw::ShowWhichFish>("LotteryDraw/Btn"),
        ClickAt<&SceneLotteryDraw::ShowNotice>("LotteryDraw/TipsBtnLuck"),
    };
    return widgets;
}

std::span<const WidgetField<SceneLotteryDraw::PrizeRow>> SceneLotteryDraw::PrizeRow::DeclaredWidgets() {
    static constexpr WidgetField<PrizeRow> widgets[]{
        WidgetAt<&PrizeRow::Icon>("Type"),
        WidgetAt<&PrizeRow::Text>("NumLabel"),
    };
    return widgets;
}

void SceneLotteryDraw::ShowLottertDraw() {
    DestroySelf();
    m_BaseWndObject =
        Instantiate("SceneRes/Prefab/UI/LotteryDraw/LotteryDraw", SceneObjMgr::Instance().UIPanelTransform());
    if (!m_BaseWndObject)
        return;
    BindWidgets(*this, *m_BaseWndObject);
    // The tabs are numbered by their level in the layout.
    for (u8 number = 1; number <= TopLevel; ++number) {
        // Tapping the tab that is already chosen does nothing, so its list is not rebuilt and its
        // rows do not pop up again.
        OnClick(Format("LotteryDraw/TopBtn/{0}", number), [this, number] {
            if (number != chooseLevel)
                ChangeLevel(number);
        });
    }
    OnOpenCheck();
}

void SceneLotteryDraw::ShowWhichFish() {
    WindowsManager::Instance().Open<FishMap>();
}

void SceneLotteryDraw::ShutDown() {
    DestroySelf();
    m_cardChoose.ShutDownChooseCard();
}

void SceneLotteryDraw::OnOpenCheck() {
    level = PlayerRole::Instance().RoleLottery().GetLotteryID();
    const u32 score = std::min(Me().GetLotteryScore(), NeedOf(TopLevel));
    // The goal is the level after the current one: at level 2 it is the need of level 3. At level
    // 6, if no level 7 is configured, it remains the need of level 6.
    const u32 nextNeed = NeedOf(FindLevel(level + 1) ? level + 1 : TopLevel);
    const u8 fish = Me().GetLotteryFishSum();
    const u8 fishNeeded = FishConfig::Instance().m_LotteryConfig.MaxLotteryFishSum;
    const bool needsFish = fish < fishNeeded;

    m_FishWord->SetActive(needsFish);
    m_NextWord->SetActive(!needsFish);
    m_DrawButton->SetActive(level != 0);
    m_WhichFishButton->SetActive(level == 0);
    // A player without a level sees the prizes of level 1. ChangeLevel also writes the total bar
    // for the chosen tab, so the next line has to follow it to put the goal of the next level
    // there instead.
    ChangeLevel(std::max<u8>(level, 1));
    ShowProgress(*m_TotalBar, *m_TotalCount, score, nextNeed, true);
    // One bar serves two stages. While catches are short it counts them, such as 3 of 10; after
    // that it shows the score against the next level's need.
    ShowProgress(*m_FishBar, *m_FishCount, needsFish ? fish : score, needsFish ? fishNeeded : nextNeed);
}

void SceneLotteryDraw::ChangeLevel(u8 index) {
    // Set before SetScrollViewDate, which takes the level to list from this field.
    chooseLevel = index;
    ShowProgress(*m_TotalBar, *m_TotalCount, Me().GetLotteryScore(), NeedOf(index));
    if (const Ref<Toggle> tab = m_BaseWndObject->TryFind<Toggle>(Format("LotteryDraw/TopBtn/{0}", index)))
        tab->SetOn(true);
    SetScrollViewDate();
}

void SceneLotteryDraw::SetScrollViewDate() {
    const Ref<Grid> grid = m_PrizeGrid;
    grid->GetNode().DestroyChildren();
    grid->ArrangeLater();
    const tagLotteryOnce* config = FindLevel(chooseLevel);
    // A level without configuration leaves the list empty, since the old rows are already gone.
    for (std::size_t i = 0; config && i < config->RewardVec.size(); ++i) {
        const std::optional<Prize> prize = Prize::Of(config->RewardVec[i].RewardID);
        if (!prize)
            continue;
        const Ref<Node> row = m_PrizeTemplate->Clone(grid->GetNode());
        PrizeRow shown;
        BindWidgets(shown, *row);
        shown.Icon->SetSprite(prize->Item.ItemIcon);
        shown.Text->SetText(Describe(*prize));
        row->SetActive(true);
        const Ref<ScaleTween> pop = row->Get<ScaleTween>();
        // Each row starts a quarter of the tween's duration after the one before: with 0.4
        // seconds, rows 0, 1 and 2 start at 0, 0.1 and 0.2. A skipped prize still uses up its
        // turn. The delay is set before Restart so that this run uses it.
        pop->Delay = static_cast<f32>(i) * pop->Duration * 0.25f;
        pop->Restart();
    }
}

void SceneLotteryDraw::ShowNotice() {
    if (!PlayerRole::Instance().RoleLottery().IsCanStarLottery(level))
        return;
    // There are names for levels 1 to 5 only. Level 6 looks up index 5, finds none and goes
    // straight to the draw, as there is no higher level to wait for.
    const auto* nameKey = At(LevelNameKeys, level - 1);
    if (!nameKey) {
        ClickSure();
        return;
    }
    // Widened before the subtraction, because two u32 values would wrap around if the score were
    // above the need. A need of 500 and a score of 320 give 180.
    const i64 missing = i64{NeedOf(level + 1)} - Me().GetLotteryScore();
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(
        StringTable::GetString("publictext12"),
        StringTable::Fill("UOM_Lottery_Notice", StringTable::GetString(*nameKey), missing),
        {.Clicked = {m_BaseWndObject, [this] { ClickSure(); }}}, {});
}

void SceneLotteryDraw::ClickSure() {
    // Only the panel is hidden. The window's root stays, because the card choice is given it to
    // work with.
    m_Panel->SetActive(false);
    m_cardChoose.Init(level, m_BaseWndObject);
}
