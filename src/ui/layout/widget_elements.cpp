/*
 * Builds the basic widgets from layout elements and lends the same readers to the controls that
 * stand on them. For labels and sprites the style is applied first, so later reads see its
 * attributes as if the element had set them. ReadWidget then reads what all widgets share, and
 * each builder adds its own fields. Plain widgets and panels go through ReadWidget alone, which
 * applies no style.
 */
#include "ui/layout/widget_elements.h"

#include "engine/resources/prefab_builder.h"
#include "ui/layout/theme.h"
#include "ui/ui_root.h"
#include "ui/widgets/frame_animation.h"
#include "ui/widgets/label.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/sprite.h"

namespace {

void ReadLetters(LabelStyle& style, Markup& element) {
    // The present value is the fallback, so an element that names no weight keeps the one the
    // label has.
    style.Weight =
        element.Choice("weight", style.Weight,
                       {{"regular", FontWeight::Regular}, {"bold", FontWeight::Bold}, {"black", FontWeight::Black}});
    element.Read("fontSize", style.FontSize);
    element.Read("lineSpacing", style.LineSpacing);
    element.Read("top", style.Top);
    element.Read("bottom", style.Bottom);
    element.Read("outline", style.Outline);
    element.Read("outlineColor", style.OutlineColor);
    element.Read("shadow", style.ShadowOffset);
    element.Read("shadowColor", style.ShadowColor);
}

void ReadFitting(LabelStyle& style, Markup& element) {
    // Unlike the fields below, this one is overwritten when the attribute is missing: the
    // alignment is then empty.
    style.Align = element.TryGet<Pivot>("align");
    element.Read("wrap", style.Wraps);
    element.Read("maxWidth", style.MaxWidth);
    element.Read("markup", style.Markup);
    style.WhenFull =
        element.Choice("overflow", style.WhenFull,
                       {{"shrink", Overflow::Shrink}, {"ellipsis", Overflow::Ellipsis}, {"spill", Overflow::Spill}});
}

void BuildPanel(Node& node, Markup& element, PrefabBuilder&) {
    Panel& panel = node.Add<Panel>();
    ReadWidget(panel, element);
    // Clipping also bounds touch: the pointer finds nothing outside the clip, and rows beyond the
    // frame come and go without holding up presses.
    element.Read("clip", panel.Clips);
    element.Read("fade", panel.ClipFade);
    // A sheet bounds toggle groups, so toggles of the same group name in two different sheets do
    // not switch each other off.
    element.Read("sheet", panel.IsSheet);
}

void BuildFrames(Node& node, Markup& element, PrefabBuilder&) {
    FrameAnimation& frames = node.Add<FrameAnimation>();
    frames.SetPrefix(element.Require("prefix"));
    element.Read("fps", frames.FramesPerSecond);
    element.Read("loop", frames.Loops);
    frames.SetEnabled(element.Get("enabled", true));
}

// The Sprite and Label tags call the same functions as the controls do, so an attribute added to
// one of those readers works for buttons, sliders and inputs as well.
const PrefabWord Words[] = {
    {PrefabWord::NodeTag, "Widget",
     [](Node& node, Markup& element, PrefabBuilder&) { ReadWidget(node.Add<Widget>(), element); }},
    {PrefabWord::NodeTag, "Sprite", [](Node& node, Markup& element, PrefabBuilder&) { AddSprite(node, element); }},
    {PrefabWord::NodeTag, "Label",
     [](Node& node, Markup& element, PrefabBuilder&) { ReadLabel(node.Add<Label>(), element); }},
    {PrefabWord::NodeTag, "Panel", BuildPanel},
    {PrefabWord::NodeTag, "UiRoot", [](Node& node, Markup&, PrefabBuilder&) { node.Add<UiRoot>(); }},
    {PrefabWord::ComponentTag, "Frames", BuildFrames},
    {PrefabWord::ComponentTag, "NotchGuard", [](Node& node, Markup&, PrefabBuilder&) { node.Add<NotchGuard>(); }},
};

}  // namespace

void ReadWidget(Widget& widget, Markup& element) {
    // Set only when given, so that a size the caller chose beforehand, such as a sprite's natural
    // one, stands.
    if (const auto size = element.TryGet<Vec2>("size"))
        widget.SetSize(*size);
    widget.SetPivot(element.Get("pivot", Pivot::Center));
    widget.SetColor(element.Get("color", Color::White));
    // The fallback is read after the colour is set, so an element without an alpha keeps what the
    // widget has by then. Pivot and colour go back to centre and white instead.
    widget.SetAlpha(element.Get("alpha", widget.Alpha()));
    element.Read("depth", widget.Depth);
    element.Read("grey", widget.Grey);
}

void ReadLabel(Label& label, Markup& element) {
    // Must come before any read, since the style works by filling in attributes that are missing
    // from the element.
    ApplyStyle(element, "body");
    ReadWidget(label, element);
    ReadLetters(label.EditStyle(), element);
    ReadFitting(label.EditStyle(), element);
    label.SetText(element.Get("text"));
    if (const auto key = element.TryGet<std::string>("key"))
        label.SetKey(*key);
}

Sprite& AddSprite(Node& node, Markup& element) {
    ApplyStyle(element);
    Sprite& sprite = node.Add<Sprite>();
    sprite.SetSprite(element.Get("sprite"));
    // Needs the sprite to be set already, and comes before ReadWidget so that a "size" attribute
    // overrides it. A picture of 64 by 64 with size "100 40" ends up 100 by 40.
    sprite.UseNaturalSize();
    ReadWidget(sprite, element);
    sprite.FillDirection = element.Choice("fill", Fill::Right,
                                          {{"right", Fill::Right},
                                           {"left", Fill::Left},
                                           {"up", Fill::Up},
                                           {"down", Fill::Down},
                                           {"clockwise", Fill::Clockwise},
                                           {"counterclockwise", Fill::CounterClockwise}});
    element.Read("amount", sprite.FillAmount);
    element.Read("fit", sprite.KeepsAspect);
    element.Read("round", sprite.Round);
    element.Read("flipX", sprite.FlipX);
    element.Read("flipY", sprite.FlipY);
    element.Read("additive", sprite.Additive);
    return sprite;
}
