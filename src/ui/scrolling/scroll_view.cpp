/*
 * Turns drags, wheel turns and bar changes into one offset along the scrolling axis, and
 * `SetOffset` moves the node by it. Input leaves a velocity behind, which the late update spends
 * by coasting; outside the limits the same step pulls the content back. A running spring takes
 * precedence over coasting. The limits are measured from the children at each request, so they
 * follow the content, and a shrinking content sets the view coasting again.
 */
#include "ui/scrolling/scroll_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/clone_map.h"
#include "ui/controls/slider.h"
#include "ui/scrolling/spring.h"
#include "ui/widgets/sprite.h"

namespace {

// Rates are per second, as exponents.
constexpr f32 Friction = 5;
constexpr f32 FrictionOutside = 30;
constexpr f32 ReturnRate = 14;
constexpr f32 VelocitySmoothing = 25;
constexpr f32 RestingSpeed = 8;
constexpr f32 DragResistance = 0.4f;
constexpr f32 WheelStep = 90;

constexpr f32 IndicatorWidth = 5;
constexpr f32 ShortestIndicator = 36;
constexpr Color IndicatorColor{0.55f, 0.85f, 1, 0.55f};

f32 Decay(f32 rate, f32 delta) {
    return std::exp(-rate * delta);
}

}  // namespace

ScrollView::ScrollView() {
    Clips = true;
    IsSheet = false;
}

void ScrollView::SetOffset(Vec2 offset) {
    Node& node = GetNode();
    // Only the difference is added, so whatever else has moved the node is kept. The old offset is
    // needed here, so it is replaced afterwards.
    node.SetPosition(node.Position() + Vec3(offset - m_Offset, 0) * node.Scale());
    m_Offset = offset;
    UpdateBar();
}

void ScrollView::ResetPosition() {
    StopMoving();
    SetOffset(Vec2(0));
}

void ScrollView::StopMoving() {
    m_Velocity = 0;
    m_Coasting = false;
    if (const Ref<Spring> spring = GetNode().Get<Spring>())
        spring->SetEnabled(false);
}

Vec2 ScrollView::CoastingWay() const {
    // A speed that decays at the rate `Friction` covers speed / `Friction` in all: 450 units a
    // second go 90 units further.
    return AlongAxis(m_Velocity / Friction);
}

Rect ScrollView::ContentBounds() const {
    return BoundsOfChildren(GetNode()).value_or(Rect::Centered(Widget::LocalRect().Center(), Vec2(0)));
}

Rect ScrollView::Limits() const {
    // The laid-out frame, not the shifted one, since the result is measured from offset zero. With
    // a frame from 0 to 100 and content from -200 to 100, the offset may run from 0 to 200.
    const Rect frame = Widget::LocalRect();
    const Rect content = ContentBounds();
    const Vec2 beyondMax = glm::max(content.Max() - frame.Max(), Vec2(0));
    const Vec2 beyondMin = glm::max(frame.Min() - content.Min(), Vec2(0));
    // Only an end that has to be scrolled to gets the padding.
    return Rect::FromCorners(-beyondMax - glm::sign(beyondMax) * Padding, beyondMin + glm::sign(beyondMin) * Padding);
}

Rect ScrollView::FillingLimits() const {
    const Rect frame = Widget::LocalRect();
    const Rect bare = ContentBounds();
    const Rect content = Rect::FromCorners(bare.Min() - AlongAxis(Padding), bare.Max() + AlongAxis(Padding));
    const Vec2 toMax = frame.Max() - content.Max();
    const Vec2 toMin = frame.Min() - content.Min();
    // Content from 60 to 100 in a frame from 0 to 100 gives 0 and -60, so both limits become -30
    // and it stands in the middle. For content longer than the frame, the two ends stay as they
    // are.
    const Vec2 centred = (toMax + toMin) / 2.0f;
    return Rect::FromCorners(glm::min(toMax, centred), glm::max(toMin, centred));
}

f32 ScrollView::Progress() const {
    return ProgressWithin(Limits());
}

f32 ScrollView::ProgressWithin(const Rect& limits) const {
    return Clamp01(Vertical ? Fraction(m_Offset.y - limits.y, limits.height)
                            : Fraction(limits.Max().x - m_Offset.x, limits.width));
}

void ScrollView::SetProgress(f32 progress) {
    StopMoving();
    // The two fractions run in opposite ways because y grows towards the end while x falls.
    const Vec2 goal = Limits().At({1 - Clamp01(progress), Clamp01(progress)});
    MoveBy((goal - m_Offset)[Axis()]);
}

void ScrollView::Reveal(const Node& node) {
    const Ref<Widget> widget = node.Get<Widget>();
    const Rect own = widget ? widget->LocalRect() : BoundsOfChildren(node).value_or(Rect());
    const Rect rect = TransformRect(glm::inverse(GetNode().WorldMatrix()) * node.WorldMatrix(), own);
    const Rect frame = LocalRect();
    StopMoving();
    MoveBy((glm::max(frame.Min() - rect.Min(), Vec2(0)) + glm::min(frame.Max() - rect.Max(), Vec2(0)))[Axis()]);
}

void ScrollView::BeginDrag() {
    StopMoving();
    m_Dragging = true;
}

void ScrollView::DragBy(Vec2 delta) {
    // Resistance applies only to a pull further outside the limits, where 10 units move the
    // content by 4; the way back is at full rate.
    const f32 distance = delta[Axis()] * (Excess() * delta[Axis()] > 0 ? DragResistance : 1);
    m_DraggedThisFrame += distance;
    MoveBy(distance);
}

void ScrollView::EndDrag() {
    m_Dragging = false;
    // Set before the listeners are told, and with the velocity still there: centring reads the
    // coasting way to choose a child, then stops the coasting and starts its spring.
    m_Coasting = true;
    DragEnded.Notify();
}

void ScrollView::Wheel(f32 notches) {
    // What is left of an earlier turn is added to the new one, so quick notches add up: two at
    // once from rest go 180 units. Where the view springs back, the sum is cut to end at the
    // limits.
    const f32 pending = m_Velocity / Friction;
    f32 way = pending + notches * WheelStep * (Vertical ? -1.0f : 1.0f);
    if (SpringsBack) {
        const Rect limits = Limits();
        way = std::clamp(way, (limits.Min() - m_Offset)[Axis()], (limits.Max() - m_Offset)[Axis()]);
    }
    StopMoving();
    // The inverse of `CoastingWay`, so that coasting covers just this way.
    m_Velocity = way * Friction;
    m_Coasting = true;
    m_WheelWay = notches * (Vertical ? -1.0f : 1.0f);
    DragEnded.Notify();
    m_WheelWay = 0;
}

Rect ScrollView::LocalRect() const {
    const Rect laidOut = Widget::LocalRect();
    // The node has moved by the offset, so the frame moves back by as much in its units and stays
    // in place on the screen.
    return Rect::Centered(laidOut.Center() - m_Offset, laidOut.Size());
}

void ScrollView::Draw(DrawList& list) {
    if (!Indicator || !Vertical || Bar)
        return;
    const Rect frame = LocalRect();
    // Measuring the content walks every row, so it is done once.
    const Rect limits = ListLength > 0 ? Rect() : Limits();
    const f32 range = ListLength > 0 ? std::max(ListLength - frame.height, 0.0f) + Padding : limits.height;
    if (range < 1)
        return;
    const f32 progress = ListLength > 0 ? Clamp01(m_Offset.y / range) : ProgressWithin(limits);
    // The mark takes the share of the frame that the frame has of the whole: 200 with 600 more to
    // scroll gives 50.
    const f32 length = std::max(ShortestIndicator, frame.height * frame.height / (frame.height + range));
    const f32 bottom = frame.y + (frame.height - length) * (1 - progress);
    Brush brush;
    brush.texture = Indicator.texture.get();
    DrawSliced(list, brush, Indicator, {frame.Max().x - IndicatorWidth, bottom, IndicatorWidth, length},
               IndicatorColor);
}

void ScrollView::OnCreate() {
    if (Bar) {
        // A change that comes while `ShowBarValue` sets the bar is ignored, or the view's own
        // movement would return as `SetProgress` and stop it.
        Bar->Changed.Add(this, [this](f32 value) {
            if (!m_SettingBar)
                SetProgress(value);
        });
    }
}

void ScrollView::OnHide() {
    m_Velocity = 0;
    // A drag cut short by hiding becomes coasting without speed, which still brings the content
    // back inside the limits.
    m_Coasting |= std::exchange(m_Dragging, false);
}

void ScrollView::OnCloned(const CloneMap& map) {
    map.Redirect(Bar);
    m_Dragging = false;
}

void ScrollView::OnLateUpdate(f32 delta) {
    // Emptied each frame, so a finger that rests before letting go lets the velocity fade. At 60
    // frames a second about a third of it is replaced by the newest speed.
    const f32 dragged = std::exchange(m_DraggedThisFrame, 0);
    if (m_Dragging)
        m_Velocity = Lerp(Fraction(dragged, delta), m_Velocity, Decay(VelocitySmoothing, delta));
    else if (m_Coasting)
        Coast(delta);
    WatchContent();
}

void ScrollView::Coast(f32 delta) {
    if (const Ref<Spring> spring = GetNode().Get<Spring>(); spring && spring->IsEnabled()) {
        m_Velocity = 0;
        m_Coasting = false;
        return;
    }
    const f32 excess = Excess();
    const f32 friction = excess == 0 ? Friction : FrictionOutside;
    const f32 slowed = m_Velocity * Decay(friction, delta);
    // Goes on while it is either fast enough or still outside by more than a quarter of a unit.
    m_Coasting = std::abs(slowed) > RestingSpeed || std::abs(excess) > 0.25f;
    if (m_Coasting)
        MoveBy((m_Velocity - slowed) / friction - excess * (1 - Decay(ReturnRate, delta)));
    else
        MoveBy(excess != 0 ? -excess : m_Velocity / friction);  // The last stretch, which is too slow to watch.
    m_Velocity = m_Coasting ? slowed : 0;
}

// When rows have gone, the rest comes back into the frame. Measuring is dear, so it waits for a change in the tree,
// and is done twice because a grid may arrange itself a frame later.
void ScrollView::WatchContent() {
    if (std::exchange(m_SeenTree, Node::TreeVersion()) != Node::TreeVersion())
        m_FramesToWatch = 2;
    // At offset zero nothing needs to come back, so the measuring is put off and the frames to
    // watch are not used up.
    if (m_FramesToWatch == 0 || m_Offset == Vec2(0))
        return;
    --m_FramesToWatch;

    // The new length is recorded even during a drag, but coasting is not started then, since
    // `EndDrag` does that.
    const f32 length = ContentBounds().Size()[Axis()];
    if (length < std::exchange(m_ContentLength, length) - 1 && !m_Dragging)
        m_Coasting = true;
}

void ScrollView::UpdateBar() {
    if (Bar)
        ShowBarValue(Progress());
}

void ScrollView::ShowBarValue(f32 value) {
    if (!Bar)
        return;
    m_SettingBar = true;
    Bar->SetValue(value);
    m_SettingBar = false;
}

f32 ScrollView::Excess() const {
    if (!SpringsBack)
        return 0;
    // Positive beyond the upper limit and negative below the lower one, so subtracting it leads
    // back to the limit.
    const Rect limits = Limits();
    return (m_Offset - glm::clamp(m_Offset, limits.Min(), limits.Max()))[Axis()];
}
