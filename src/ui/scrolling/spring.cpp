/*
 * Covers a share of the remaining way in each update and snaps to the target once it is near.
 */
#include "ui/scrolling/spring.h"

#include "ui/scrolling/scroll_view.h"

Spring& Spring::Start(Node& node, Vec2 target, f32 strength) {
    Spring& spring = node.GetOrAdd<Spring>();
    spring.Target = target;
    spring.Strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void Spring::OnUpdate(f32 delta) {
    Node& node = GetNode();
    const Ref<ScrollView> view = node.Get<ScrollView>();
    // The exponential makes the pace independent of the frame rate: at strength 10, one step of
    // 0.1 s covers about 63% of the way left, and so do two of 0.05 s.
    Vec2 place = Lerp(view ? view->Offset() : Vec2(node.Position()), Target, 1 - std::exp(-Strength * delta));
    const bool arrived = glm::distance(place, Target) < 0.25f;
    if (arrived)
        place = Target;

    if (view)
        view->SetOffset(place);
    else
        node.SetPosition(Vec3(place, node.Position().z));
    // Disabled before the listeners are told, so that one of them can start it again.
    if (arrived) {
        SetEnabled(false);
        Arrived.Notify();
    }
}
