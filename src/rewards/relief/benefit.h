// The relief-gold chest: a player who is nearly out of gold taps it for free gold, a few times a day by VIP level and
// not again until a cool-down after the last relief has passed. At a table it shows the cool-down left; in the hall it
// only rocks while relief can be had. It works on a node of its caller's window, which calls Update every frame.
#pragma once

#include <string>

#include "core/spend_guard.h"
#include "core/windows/widget_table.h"
#include "engine/scene/node.h"

class Label;
class RotationTween;
class ScaleTween;

class Benefit : public Referable {
public:
    // The state is looked at this often, not every frame.
    static constexpr f32 StepSeconds = 0.2f;

    void Init(Ref<Node> tf, bool bInscene);
    static std::span<const WidgetField<Benefit>> DeclaredWidgets();
    // Nothing before Init.
    void SetBoxPosition(Vec3 vect);
    bool Update(f32 dTime);

    void OnClick();
    bool IsPoor() const;
    void Rock(bool bRock);

    // The pure rules, by themselves.
    // Seconds until relief may be taken again; 0 from the end on.
    static u32 CooldownLeft(u32 benefitTime, u8 cooldownMinutes, u32 now);
    // "09:05"; the minutes take as many digits as they need.
    static std::string CooldownText(u32 seconds);
    // One shot of the first cannon at the table's lowest bet, or none when the table or the settings lack it.
    static std::optional<i64> LowestShotCost(u8 tableKind);

private:
    void Step();
    bool CanClaimMore() const;

    Ref<Node> m_ObjItem;
    Ref<Node> BoxObj;
    Ref<Label> m_TimeLabel;
    Ref<Node> m_Resut;
    Ref<RotationTween> m_tweenRot;
    Ref<ScaleTween> m_tweenScale;
    bool m_bInScene = false;
    f32 m_fUpdate = 0;
    // Until the server has granted the relief: the gold that it brings, or its hint, may come after a double click's
    // second press, which would ask again.
    SpendGuard m_Claiming{"A relief-gold claim"};
};
