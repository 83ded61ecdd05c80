// On a grid in a scroll view: after a drag, brings the child nearest to the middle of the frame into the middle.
#pragma once

#include "base/callback.h"
#include "engine/scene/node.h"

class ChildCentering : public Component {
public:
    static constexpr bool CopiedWhole = true;

    void CenterOn(Node& child);
    void CenterOnNearest();
    Ref<Node> CenteredChild() const { return m_Centered; }

    f32 Strength = 8;
    // Told at the start of each move.
    Listeners<Node&> Centered;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnCloned(const CloneMap& /*map*/) override { m_Centered.Reset(); }

private:
    Ref<Node> NearestChild() const;

    Ref<Node> m_Centered;
};
