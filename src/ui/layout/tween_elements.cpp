// The layout elements of tweens. docs/ui.md lists the attributes.

#include "engine/resources/prefab_builder.h"
#include "ui/tweens/tween.h"

namespace {

// Kind is named by the caller, since the type of the end alone does not tell a scale from a turn.
// A scale from "2" becomes (2, 2, 2) and a rotation from "90" becomes (0, 0, 90). Text that is no
// single number falls through to the ordinary read.
template <class Kind>
void ReadEnd(Markup& element, std::string_view attribute, auto& end) {
    // One number is enough for a scale, and for a turn about z.
    const auto number = Parse<f32>(element.Get(attribute));
    // Decided at compile time, so the Vec3 assignment is not built for kinds whose ends have
    // another type, such as a colour.
    if constexpr (std::is_same_v<Kind, ScaleTween> || std::is_same_v<Kind, RotationTween>) {
        if (number) {
            end = std::is_same_v<Kind, ScaleTween> ? Vec3(*number) : Vec3(0, 0, *number);
            return;
        }
    }
    element.Read(attribute, end);
}

template <class Kind>
void BuildTween(Node& node, Markup& element, PrefabBuilder&) {
    using enum Ease;
    Kind& tween = node.Add<Kind>();
    ReadEnd<Kind>(element, "from", tween.From);
    ReadEnd<Kind>(element, "to", tween.To);
    element.Read("duration", tween.Duration);
    element.Read("delay", tween.Delay);
    tween.Curve = element.Choice("ease", Linear,
                                 {{"linear", Linear},
                                  {"in", In},
                                  {"out", Out},
                                  {"smooth", InOut},
                                  {"late", Late},
                                  {"back", Back},
                                  {"bounce", Bounce}});
    tween.Repeats = element.Choice("repeat", Repeat::Once,
                                   {{"once", Repeat::Once}, {"loop", Repeat::Loop}, {"pingpong", Repeat::PingPong}});
    tween.SetEnabled(element.Get("enabled", true));
    if (element.Read("replay", tween.ReplaysOnShow))
        node.GetOrAdd<TweenReplayer>();
}

// A new kind of tween needs just a line here, as long as its From and To can be read from an
// attribute and it has the timing fields that BuildTween fills.
const PrefabWord Words[] = {
    {PrefabWord::ComponentTag, "PositionTween", BuildTween<PositionTween>},
    {PrefabWord::ComponentTag, "ScaleTween", BuildTween<ScaleTween>},
    {PrefabWord::ComponentTag, "RotationTween", BuildTween<RotationTween>},
    {PrefabWord::ComponentTag, "AlphaTween", BuildTween<AlphaTween>},
    {PrefabWord::ComponentTag, "ColorTween", BuildTween<ColorTween>},
};

}  // namespace
