// The skill buttons of a bar and their cool-downs. A button is made from the bars' kit, with a count, a price, a name,
// a VIP lock and an overlay, which takes the presses while it is shown.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/ref.h"
#include "core/windows/widget_table.h"
#include "scene/skill_type.h"

class Label;
class Node;
class Sprite;

struct CDInfo {
    void Start(f32 seconds);
    // Covers the button for as long as another skill runs, or frees it.
    void Block(bool blocked);
    void UpdateCD(f32 delta);

    Ref<Sprite> cdSprite;
    f32 m_CDTime = 0;
    f32 m_CurTime = 0;
    bool isPlayAni = false;
};

// What a skill button holds, under the button's node.
struct SkillButtonParts {
    static std::span<const WidgetField<SkillButtonParts>> DeclaredWidgets();

    Ref<Sprite> m_CoolDown;
    Ref<Label> m_Count;
    Ref<Node> m_Price;
    Ref<Sprite> m_PriceIcon;
    Ref<Label> m_PriceLabel;
    Ref<Node> m_Caption;
    Ref<Node> m_VipLock;
};

class SkillButtons {
public:
    struct Button {
        SkillType type{};
        Ref<Node> Face;
        SkillButtonParts Parts;
        CDInfo CoolDown;
    };

    // A skill that has a button already moves to the new one. By default the overlay is the button's own.
    void Add(SkillType type, Ref<Node> button, Ref<Sprite> overlay = {});
    std::span<Button> All() { return m_Buttons; }

    // A skill starts, with its cool-down, or ends; the skills in `skillNoUse` are covered in between.
    void SetSkillState(f32 cdTime, SkillType type, bool state, std::span<const u8> skillNoUse);
    void Update(f32 delta);

    // "X5", or nothing for none.
    static void ShowCount(const Button& button, u32 count);
    // False, and no change, for a skill that no shop sells.
    static bool ShowPrice(const Button& button);
    static void HidePrice(const Button& button);
    // Slides a group of buttons out of the accelerate panel's way, or back once that has left.
    static void Slide(Ref<Node> group, bool out);

private:
    Button* Find(SkillType type);

    std::vector<Button> m_Buttons;
};
