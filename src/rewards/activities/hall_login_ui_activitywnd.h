// The hall's activities window: a button on the left for each running activity, and on the right the chosen
// activity's page with its period and its steps to claim. It follows the activity events while it is open.
#pragma once

#include <map>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "rewards/activities/activity_level.h"
#include "rewards/activities/activity_pages.h"

class Label;
class Sprite;

class HallLoginUI_Activitywnd final : public View {
public:
    static std::span<const WidgetField<HallLoginUI_Activitywnd>> DeclaredWidgets();
    // A button on the left, copied from the template: the activity's name, plain and chosen, its picture and the red
    // dot of a step to claim.
    struct ActivityButton {
        static std::span<const WidgetField<ActivityButton>> DeclaredWidgets();
        Ref<Label> Name, ChosenName;
        Ref<Sprite> Icon;
        Ref<Node> RedDot;
    };
    static constexpr std::string_view WindowPath = "GlobalRes/Activity/ActivityWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<HallLoginUI_Activitywnd> Instance;

    void OnClickLeft(Node& button);
    void InitActivity();
    void IsPayReward();
    void SetInitalWnd() { IsPayReward(); }
    void UpdateWndUIData(u8 statue);

    u8 ShownActivity() const { return m_ActivityType; }
    const std::vector<u8>& Activities() const { return AllActivityindex; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate(f32 delta) override;
    void OnClose();

    // Asks for the page of an activity that has ended to be taken away.
    void OnActivityEnded(ActivityType type);
    std::unique_ptr<ActivityPayWnd> MakePage(u8 id);
    Ref<Node> MakeButton(u8 id, const tagActionConfig& config, ActivityPayWnd& page);
    void UpdateActivityData();
    void UpdateSingleActivityData(u8 id);
    void RemoveEnded();
    void ChooseFirstPage();

    StepClaim m_Claim;  // For every page, and so declared before them.
    ActivityLevel m_ActivityLevelWnd;
    std::map<u8, std::unique_ptr<ActivityPayWnd>> m_ActivityPayWnd;
    Ref<Node> mLastButton;
    Ref<Node> cloneWnd;
    Ref<Node> gridBtn;
    Ref<Node> m_Pages;
    Ref<Node> m_ButtonList;
    Ref<Node> m_ButtonGrid;
    u8 m_ActivityType = 0;
    bool IsFistInit = true;
    std::vector<u8> AllActivityindex;
    // Pages whose activity has ended, removed once the event that ended them is over.
    std::vector<u8> m_Ended;
};
