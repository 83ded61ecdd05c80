// Moves one property of its node from `From` to `To` over time. It plays while it is enabled and shown; one that
// plays once disables itself at the end. Every field may change while it runs, and the progress is kept.
#pragma once

#include "base/callback.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "ui/tweens/easing.h"

enum class Repeat : u8 { Once, Loop, PingPong };

class Tween : public Component {
public:
    static constexpr bool CopiedWhole = true;

    // These go on from the current point.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    // Shows the start and turns forward, without starting or stopping.
    void Rewind();
    // Rewinds and plays.
    void Restart();
    void Stop() { SetEnabled(false); }

    // From 0 at `From` to 1 at `To`, before easing.
    f32 Progress() const { return m_Progress; }
    void SetProgress(f32 progress);
    bool IsAtEnd() const { return m_Progress >= 1; }

    f32 Duration = 1;  // 0 is a jump.
    f32 Delay = 0;     // Before each play.
    Ease Curve = Ease::Linear;
    Repeat Repeats = Repeat::Once;
    bool ReplaysOnShow = false;  // With a `TweenReplayer` on the node.

    // Told at either end of a tween that plays once.
    Listeners<> Finished;

protected:
    // `t` may leave 0..1 a little.
    virtual void Apply(f32 t) = 0;

private:
    void OnUpdate(f32 delta) override;
    void Play(int direction);

    f32 m_Progress = 0;
    f32 m_Waited = 0;
    int m_Direction = 1;
};

// A tween over values of one type. `Value` is the node's property as it stands, whoever set it.
template <class T>
class ValueTween : public Tween {
public:
    virtual T Value() const = 0;
    virtual void SetValue(const T& value) = 0;

    void Start(const T& from, const T& to, f32 duration) {
        From = from;
        To = to;
        Duration = duration;
        Restart();
    }

    T From{};
    T To{};

private:
    void Apply(f32 t) override {
        if constexpr (std::is_same_v<T, Color>)
            SetValue(t == 1 ? To : Mix(From, To, t));
        else
            SetValue(t == 1 ? To : From + (To - From) * t);
    }
};

class PositionTween : public ValueTween<Vec3> {
public:
    Vec3 Value() const override { return GetNode().Position(); }
    void SetValue(const Vec3& value) override { GetNode().SetPosition(value); }
};

class ScaleTween : public ValueTween<Vec3> {
public:
    ScaleTween() { From = To = Vec3(1); }

    Vec3 Value() const override { return GetNode().Scale(); }
    void SetValue(const Vec3& value) override { GetNode().SetScale(value); }
};

// Euler angles in degrees, taken as they are: from 0 to 720 is two turns.
class RotationTween : public ValueTween<Vec3> {
public:
    Vec3 Value() const override { return GetNode().Euler(); }
    void SetValue(const Vec3& value) override { GetNode().SetEuler(value); }
};

// Fades the node and all below it, through the node's widget; a node without one is given one.
class AlphaTween : public ValueTween<f32> {
public:
    AlphaTween() { From = To = 1; }

    f32 Value() const override;
    void SetValue(const f32& value) override;
};

class ColorTween : public ValueTween<Color> {
public:
    Color Value() const override;
    void SetValue(const Color& value) override;
};

// Restarts the tweens of its node that ask for it whenever the node is shown. They cannot notice that themselves,
// since a finished tween is disabled.
class TweenReplayer : public Component {
protected:
    void OnShow() override;
};
