// The <Animator> element of prefabs. docs/rendering.md describes it.

#include "engine/animation/animator.h"
#include "engine/resources/prefab_builder.h"

namespace {

// Turns keys that are written against the value at rest into plain ones.
void Rebase(Curve& curve, AnimatedProperty::Keys keys, const Vec4& rest) {
    // Axes that were not written hold 0, so an offset leaves them at rest: "5" on a rest of (1, 2,
    // 3) gives (6, 2, 3).
    for (Curve::Key& key : curve.Keys) {
        if (keys == AnimatedProperty::Keys::Offset)
            key.value += rest;
        if (keys == AnimatedProperty::Keys::Factor) {
            // The missing axes must be filled before multiplying, or they would become 0. A single
            // number is repeated, so "2" on a rest of (1, 3, 1) gives (2, 6, 2). With more numbers
            // the rest of the axes get 1 and stay as they are: "2 3" gives (2, 9, 1).
            for (int axis = key.width; axis < 4; ++axis)
                key.value[axis] = key.width == 1 ? key.value.x : 1;
            key.value *= rest;
        }
    }
}

// Turns one element into an Animator. The targets gather in m_Targets while the states are read,
// and are shared by all of them. Read moves that list into the component, so a reader serves for
// one call.
class AnimatorReader {
public:
    AnimatorReader(Node& node, PrefabBuilder& builder) : m_Node(node), m_Builder(builder) {}

    // An animator without <State> elements is its own only state.
    void Read(Markup& element) {
        std::vector<Markup*> elements = element.TakeChildren("State");
        if (elements.empty())
            elements.push_back(&element);
        std::vector<AnimationState> states;
        states.reserve(elements.size());
        for (Markup* state : elements)
            states.push_back(ReadState(*state));
        // A second pass, because a state may name one that comes after it. It pairs both lists by
        // index, so they must keep the same order.
        for (size_t i = 0; i < states.size(); ++i)
            states[i].next = ReadNext(*elements[i], states);
        element.Read("speed", m_Node.Add<Animator>(std::move(states), std::move(m_Targets)).Speed);
    }

private:
    AnimationState ReadState(Markup& element) {
        // `next` stays empty here until Read fills it in.
        AnimationState state{element.Get("name", "Default"), element.Get("length", 1.0f), element.Get("loop", false),
                             element.Get("while")};
        // Animator divides by the length, so 0 must not get through. After the report, 1 second
        // stands in.
        if (state.length <= 0) {
            element.Report("needs a length above 0");
            state.length = 1;
        }
        // Attributes on the state itself come before its <Track> children. Tracks are applied in
        // this order, so if two move the same property of a node, the later one wins.
        ReadTracks(element, state);
        for (Markup* track : element.TakeChildren("Track"))
            ReadTracks(*track, state);
        return state;
    }

    static std::optional<size_t> ReadNext(Markup& element, const std::vector<AnimationState>& states) {
        const auto name = element.TryGet<std::string>("next");
        if (!name)
            return std::nullopt;
        // Of several states with one name the first is taken. An unknown name is reported and then
        // treated like a missing one.
        const auto found = std::ranges::find(states, *name, &AnimationState::name);
        if (found != states.end())
            return found - states.begin();
        element.Report("there is no state named " + *name);
        return std::nullopt;
    }

    // One track for each property that the element has as an attribute.
    void ReadTracks(Markup& element, AnimationState& state) {
        const Ref<Node> node = m_Builder.Resolve(m_Node, element.Get("node"), element);
        const Blend easing = element.Get("ease", Blend::Linear);
        for (const AnimatedProperty& property : AnimatedProperties()) {
            Curve curve;
            if (!element.Read(property.attribute, curve) || !node)
                continue;
            // An index rather than a pointer, since the list may still grow and move its entries.
            const size_t index = TargetOf(*node);
            if (!Equip(m_Targets[index], property.needs)) {
                element.Report(std::string(property.attribute) + " can only be animated on a Picture");
                continue;
            }
            // Read only after Equip, since the getter may need the group. The animator does not
            // exist yet, so no state has moved the node, and every state gets the same value at
            // rest.
            const Vec4 rest = property.get(m_Targets[index]);
            curve.Easing = easing;
            Rebase(curve, property.keys, rest);
            state.tracks.push_back({index, &property, std::move(curve), rest});
        }
    }

    // Keeps one entry for each node. The mesh is looked up at once, while the group stays empty
    // until a property needs it.
    size_t TargetOf(Node& node) {
        const size_t index =
            std::ranges::find_if(m_Targets, [&](const auto& known) { return known.node == &node; }) - m_Targets.begin();
        if (index == m_Targets.size())
            m_Targets.push_back({&node, {}, node.Get<PictureMesh>()});
        return index;
    }

    // A missing group is added, as any node can have one, but a missing mesh makes the property
    // fail.
    static bool Equip(AnimationTarget& target, AnimatedProperty::Needs needs) {
        if (needs == AnimatedProperty::Needs::Group)
            target.group = &target.node->GetOrAdd<DrawGroup>();
        return needs != AnimatedProperty::Needs::Mesh || target.mesh;
    }

    Node& m_Node;
    PrefabBuilder& m_Builder;
    std::vector<AnimationTarget> m_Targets;
};

// Tracks name nodes that may come later in the file, so the animator is built when the whole tree stands.
void BuildAnimator(Node& node, Markup& element, PrefabBuilder& builder) {
    // The lambda holds references, so the node, the element and the builder must all still exist
    // when it runs.
    builder.Later([&] { AnimatorReader(node, builder).Read(element); });
}

const PrefabWord Word(PrefabWord::ComponentTag, "Animator", BuildAnimator);

}  // namespace
