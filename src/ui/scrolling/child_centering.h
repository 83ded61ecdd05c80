// On a grid in a scroll view: after a drag, brings the child nearest to the middle of the frame into the middle, and
// after a turn of the wheel the next child in its direction. One that keeps inside stops at the content's ends
// instead, so that the first and the last child leave no empty frame beside them; the child that it names is then the
// one nearest to where it stops.
#pragma once

#include "base/callback.h"
#include "engine/scene/node.h"

class ScrollView;

class ChildCentering : public Component {
public:
    static constexpr bool CopiedWhole = true;

    void CenterOn(Node& child);
    void CenterOnNearest();
    Ref<Node> CenteredChild() const { return m_Centered; }

    f32 Strength = 8;
    bool KeepsInside = false;
    // Told at the start of each move.
    Listeners<Node&> Centered;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnCloned(const CloneMap& /*map*/) override { m_Centered.Reset(); }

private:
    Ref<Node> NearestChild() const;
    Ref<Node> NextChild(const ScrollView& view, f32 way) const;
    // The offset at which the view comes to rest with the child centred, as far as this centring lets it.
    Vec2 RestingOffset(const ScrollView& view, Vec2 offset) const;

    Ref<Node> m_Centered;
};
