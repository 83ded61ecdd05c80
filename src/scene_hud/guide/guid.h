// The new player's guide. Its window is a layer over the screen that dims everything but a live copy of what to press,
// points at it and says why; the static half is the state of the guide that runs, which every screen hosting a step
// shares. The server keeps how far each guide has come; a hosting screen turns a step into UpdateSetShow.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;
struct StepConfig;

// One step as the window shows it.
struct UpdateGUID_UI_State {
    bool Active = true;
    Vec3 Direction{};
    Vec2 HandPosition{};
    Vec2 FarmePosition{};
    Vec2 FigurePosition{};
    Vec2 FarmeSize{};
    u8 FontSize{};
    std::string ShowText;
    bool IsShowHand{};
    bool IsShowHandEF{};
    bool IsShowBreakGUID{};
    // The highlighted copy of what to press, and where it goes. A zero position keeps the copy's own.
    Ref<Node> CloneParent;
    Vec3 CloneParentPosition{};
    Vec3 CloneParentScale{1, 1, 1};
    ::Callback<> Callback;
    UIEventStringType NowGUIDModel = UIEventStringType::None;
};

class GUID final : public View {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/GUID/GUID";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<GUID> Instance;
    static std::span<const WidgetField<GUID>> DeclaredWidgets();
    // The step that the server stores for a guide that is over.
    static constexpr u32 FinishedGUID = 255;

    static inline bool NowGUID = false;
    static inline UIEventStringType ToGUIDModel = UIEventStringType::None;
    // The new player skipped the table's guide, whose last task has not been rewarded yet.
    static inline bool IsBreakGUID = false;

    static UIEventStringType pToGUIDModel() { return ToGUIDModel; }

    // Asks the server how far the guide has come, unless one runs. The answer comes to HandleGUID.
    static void GetModleGUID(UIEventStringType model);
    static void HandleGUID(u32 model, u32 step);
    // Stores the step reached; 0 and 255 end the guide.
    static void ChangeGUID(UIEventStringType model, u32 step);
    // Claims the reward that the guide promises.
    static void SendFishTask();
    // After a task's reward: a skipped table guide is over once its last task is rewarded.
    static void CheckBreakGUIDFininshed(u8 taskId);

    // Shows a step. The copy, if any, becomes the one thing to press, and `callback` runs when it is pressed (or,
    // without a copy, when the screen is); the copy is the guide's from then on.
    static void UpdateSetShow(const StepConfig* step, UIEventStringType model, Ref<Node> copy, ::Callback<> callback,
                              Vec3 copyPosition, Vec3 copyScale, bool allowSkip);
    // Where in the guide's layer a copy covers its original exactly.
    static Vec3 PositionOver(const Node& original);
    // The step of that guide which is on the screen now, if any.
    static std::optional<u32> ShownStep(UIEventStringType model);

    void NextStep();
    void BreakStep();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateSetDesc(const UpdateGUID_UI_State& state);
    void AdoptCopy(const UpdateGUID_UI_State& state);
    void Exe();
    void FinishedGUIDTask(bool result);

    Ref<Node> mActive;
    Ref<Node> mHand;
    Ref<Node> mFarme;
    Ref<Node> mFigure;
    Ref<Node> mParent;
    Ref<Node> m_Ring;
    Ref<Node> m_HandEffect;
    Ref<Node> m_SkipButton;
    Ref<Sprite> mFarmeSprite;
    Ref<Label> mFontLabel;
    std::optional<UpdateGUID_UI_State> ToNowData;
    std::optional<u32> m_ShownStep;
    Ref<Sprite> m_RingSprite;
};
