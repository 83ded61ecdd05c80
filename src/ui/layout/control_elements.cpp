// The layout elements that take input. The kit dresses them; docs/ui.md lists the attributes.

#include "base/text.h"
#include "engine/resources/prefab_builder.h"
#include "ui/controls/caret_label.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/layout/widget_elements.h"
#include "ui/scrolling/child_centering.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/sprite.h"

namespace {

void Assign(Ref<Node>& field, const Ref<Node>& target) {
    field = target;
}

// Appends, so a list keeps the target of each path that resolves, while the overloads for a single
// field overwrite what was there.
void Assign(std::vector<Ref<Node>>& field, const Ref<Node>& target) {
    field.push_back(target);
}

template <class T>
void Assign(Ref<T>& field, const Ref<Node>& target) {
    field = target->Find<T>("");
}

// Fills a field, once the tree stands, from the node whose path an attribute gives. Commas separate several paths.
template <class Field>
void Link(Field& field, std::string_view attribute, Node& node, Markup& element, PrefabBuilder& builder) {
    // Empty pieces are dropped, so "a,,b" asks for two nodes and an empty attribute for none.
    for (const std::string& path : Split(element.Get(attribute), ',', EmptyPieces::Drop)) {
        // The path is copied because the loop's string is gone when this runs. The field, node,
        // element and builder are held by reference and must stay in place until then, so the
        // component that owns the field must not move. A path that does not resolve leaves the
        // field as it was.
        builder.Later([&field, &node, &element, &builder, path] {
            if (const Ref<Node> target = builder.Resolve(node, Trim(path), element))
                Assign(field, target);
        });
    }
}

// Without hitSize the box stays unset and the area follows the node's widget, or else the widgets
// below it. A hitCenter alone therefore has no effect. An untouchable area is disabled, which lets
// presses through to what lies beneath.
void ReadHitArea(HitArea& area, Markup& element) {
    if (const auto size = element.TryGet<Vec2>("hitSize"))
        area.Box = Rect::Centered(element.Get("hitCenter", Vec2(0)), *size);
    area.SetEnabled(element.Get("touchable", true));
}

// Serves two attributes that may stand on one element, so it takes an area that is already there
// before it adds one.
void AddHitArea(Node& node, Markup& element, PrefabBuilder&) {
    ReadHitArea(node.GetOrAdd<HitArea>(), element);
}

template <class Kind>
Kind& AddButton(Node& node, Markup& element) {
    // Comes first because it also applies the element's style: the sprites, press scale, sound and
    // hit area read below can then come from the theme.
    Sprite& face = AddSprite(node, element);
    Kind& button = node.Add<Kind>();
    button.Face = face;
    // One of the three is enough to hand over the whole set, with the plain sprite in first place.
    if (element.Has("hoverSprite") || element.Has("pressedSprite") || element.Has("disabledSprite"))
        button.SetSprites({element.Get("sprite"), element.Get("hoverSprite"), element.Get("pressedSprite"),
                           element.Get("disabledSprite")});
    element.Read("pressScale", button.PressScale);
    element.Read("sound", button.Sounds);
    button.SetAvailable(element.Get("available", true));
    ReadHitArea(button, element);
    return button;
}

void BuildToggle(Node& node, Markup& element, PrefabBuilder& builder) {
    Toggle& toggle = AddButton<Toggle>(node, element);
    // The group is not read yet, so this cannot switch another toggle off. A toggle that starts on
    // does that on its first frame, when its whole group can be searched.
    toggle.SetOn(element.Get("on", false));
    element.Read("group", toggle.Group);
    toggle.CaptionOutlineWhenOn = element.TryGet<Color>("captionOutline");
    Link(toggle.ShownWhenOn, "shows", node, element, builder);
    Link(toggle.Caption, "caption", node, element, builder);
}

void BuildSlider(Node& node, Markup& element, PrefabBuilder& builder) {
    // The sprite itself is not needed here, but the call also applies the style that the reads
    // below rely on.
    AddSprite(node, element);
    Slider& slider = node.Add<Slider>();
    // The foreground and the thumb are linked later, once the tree stands, so the value is set
    // while both are still unset.
    slider.SetValue(element.Get("value", 0.0f));
    element.Read("vertical", slider.Vertical);
    element.Read("inset", slider.ThumbInset);
    ReadHitArea(slider, element);
    Link(slider.Foreground, "foreground", node, element, builder);
    Link(slider.Thumb, "thumb", node, element, builder);
}

void BuildInput(Node& node, Markup& element, PrefabBuilder& builder) {
    using enum Validation;
    AddSprite(node, element);
    TextInput& input = node.Add<TextInput>();
    input.SetLimit(element.Get("limit", u32{0}));
    // An element that does not say what it accepts gets None, the same as "any".
    input.SetValidation(element.Choice("accepts", None,
                                       {{"any", None},
                                        {"digits", Digits},
                                        {"decimal", Decimal},
                                        {"alphanumeric", Alphanumeric},
                                        {"username", UserName}}));
    input.SetMultiline(element.Get("multiline", false));
    input.SetMasked(element.Get("masked", false));
    ReadHitArea(input, element);
    // These three are nodes of the same layout that may not exist yet, so the box is set up fully
    // before it has a display, a hint or a focus mark.
    Link(input.Display, "display", node, element, builder);
    Link(input.Hint, "hintNode", node, element, builder);
    Link(input.FocusMark, "focusMark", node, element, builder);
}

void BuildInputText(Node& node, Markup& element, PrefabBuilder&) {
    CaretLabel& label = node.Add<CaretLabel>();
    // Applies the style before the caret and selection colours are read, so a theme can set those
    // too. An element that names no style gets "body", like a plain label.
    ReadLabel(label, element);
    element.Read("caretColor", label.CaretColor);
    element.Read("selectionColor", label.SelectionColor);
}

void BuildScrollView(Node& node, Markup& element, PrefabBuilder& builder) {
    ScrollView& view = node.Add<ScrollView>();
    ReadWidget(view, element);
    // Its frame takes the presses that miss its rows, so that a list of plain rows still drags and wheels.
    node.GetOrAdd<HitArea>();
    element.Read("vertical", view.Vertical);
    element.Read("springsBack", view.SpringsBack);
    element.Read("padding", view.Padding);
    element.Read("clip", view.Clips);
    // A name that matches no picture leaves the indicator that the view already has.
    if (const auto indicator = element.TryGet<std::string>("indicator")) {
        if (const Picture* picture = Pictures::Find(*indicator))
            view.Indicator = *picture;
    }
    Link(view.Bar, "bar", node, element, builder);
}

void BuildGrid(Node& node, Markup& element, PrefabBuilder&) {
    Grid& grid = node.Add<Grid>();
    element.Read("cell", grid.Cell);
    element.Read("vertical", grid.Vertical);
    element.Read("perLine", grid.PerLine);
    element.Read("maxLength", grid.MaxLength);
    // Assigned even when the attribute is missing, which leaves the origin empty; the sort below
    // is touched only when asked for.
    grid.Origin = element.TryGet<Pivot>("origin");
    if (element.Get("sortByNumber", false))
        grid.Sort = Grid::ByNumber;
}

// Either attribute alone leads to the reader of the whole hit area, so "touchable" works without
// "hitSize" and the other way round.
const PrefabWord Words[] = {
    {PrefabWord::Attribute, "touchable", AddHitArea},
    {PrefabWord::Attribute, "hitSize", AddHitArea},
    {PrefabWord::NodeTag, "SpriteButton",
     [](Node& node, Markup& element, PrefabBuilder&) { AddButton<Button>(node, element); }},
    {PrefabWord::NodeTag, "SpriteToggle", BuildToggle},
    {PrefabWord::NodeTag, "SpriteSlider", BuildSlider},
    {PrefabWord::NodeTag, "SpriteInput", BuildInput},
    {PrefabWord::NodeTag, "InputText", BuildInputText},
    {PrefabWord::NodeTag, "ScrollView", BuildScrollView},
    {PrefabWord::NodeTag, "Grid", BuildGrid},
    {PrefabWord::ComponentTag, "Centering",
     [](Node& node, Markup& element, PrefabBuilder&) {
         ChildCentering& centring = node.Add<ChildCentering>();
         element.Read("strength", centring.Strength);
         element.Read("keepInside", centring.KeepsInside);
     }},
};

}  // namespace
