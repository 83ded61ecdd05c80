/*
 * Binds handlers to nodes and checks at each press whether what left agrees with what was
 * declared. BindPress keeps a sending press's declaration on the node and wraps the handler in the
 * HitArea's callback; a click then runs Press, which compares the SentRequests total before and
 * after the handler, and logs or arms the guard. DeclaredPressOf reads the declaration back.
 */
#include "core/windows/click_handler.h"

#include "base/log.h"
#include "core/spend_guard.h"
#include "core/windows/sent_requests.h"
#include "engine/scene/node.h"
#include "ui/pointer/hit_area.h"

namespace {

// The declaration of the node's current handler. A clone starts plain, as its handler starts empty.
class DeclaredPress final : public Component {
public:
    PressDeclaration Declaration;
};

void Press(const PressBinding& press, const detail::PressHandler& handler, Node& clicked) {
    if (press.Guard && press.Guard->IsArmed())
        return;
    const u64 before = SentRequests::Total();
    const bool sent = handler(clicked);
    // Both signs are needed: with a total of 7 before and after, a handler that returns true still
    // arms nothing, and one that returns false arms nothing even at 8.
    if (SentRequests::Total() == before || !sent)
        return;
    // A fault of the build, wherever it happens: in play it is a line in errors.log, and it fails any test.
    if (!press.Declaration.Sends())
        LogError("The press on {} sent {}, which its binding does not declare", clicked.Path(), SentRequests::Last());
    else if (press.Guard)
        press.Guard->Arm(press.Declaration.Wait);
}

}  // namespace

PressBinding GuardedPress(SpendGuard& guard, PressWait wait) {
    return {{.Kind = PressKind::Guarded, .Wait = wait}, &guard};
}

PressBinding HeldPress(std::string_view why) {
    return {{.Kind = PressKind::Held, .Reason = why}};
}

PressBinding RepeatedPress(std::string_view why) {
    return {{.Kind = PressKind::Repeats, .Reason = why}};
}

Ref<Node> detail::BindPress(Owner owner, Ref<Node> root, std::string_view path, PressBinding press,
                            PressHandler handler) {
    const Ref<Node> button = root ? root->Find(path) : nullptr;
    if (!button)
        return button;
    // A plain press adds no component, but it must reset one left by an earlier binding, or
    // DeclaredPressOf would go on reporting that.
    if (press.Declaration.Sends())
        button->GetOrAdd<DeclaredPress>().Declaration = press.Declaration;
    else if (const Ref<DeclaredPress> earlier = button->Get<DeclaredPress>())
        earlier->Declaration = {};
    if (!handler)
        button->GetOrAdd<HitArea>().Clicked = {};
    else
        button->GetOrAdd<HitArea>().Clicked = {
            owner, [press, handler = std::move(handler)](Node& clicked) { Press(press, handler, clicked); }};
    return button;
}

Ref<Node> OnClick(Owner owner, Ref<Node> root, std::string_view path, ClickHandler handler) {
    // Wrapped in the lambda below, an empty handler would count as set, and a click would call an
    // empty function.
    if (!handler)
        return detail::BindPress(owner, root, path, {}, nullptr);
    return detail::BindPress(owner, root, path, {}, [handler = std::move(handler)](Node& clicked) {
        handler(clicked);
        // Leaves the decision to the count, so a plain press that sends is still logged.
        return true;
    });
}

std::optional<PressDeclaration> DeclaredPressOf(const Node& node) {
    const Ref<HitArea> area = node.Get<HitArea>();
    if (!area || !area->Clicked)
        return std::nullopt;
    const Ref<DeclaredPress> press = node.Get<DeclaredPress>();
    return press ? press->Declaration : PressDeclaration{};
}
