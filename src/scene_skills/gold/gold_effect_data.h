// One coin: it bounces where it appears, and then races to its target. Places are in the UI's world.
#pragma once

#include <optional>

#include "sea/seats.h"
#include "ui/tweens/tween.h"

// A straight move that gets faster the longer it lasts.
class SimplePath {
public:
    SimplePath(Vec3 start, Vec3 end);

    Vec3 Update(f32 delta);
    f32 PathTime() const { return m_Time; }
    bool Finished() const { return m_Time >= 1; }

    f32 Speed = 1;
    f32 Acceleration = 1;  // By what share the speed grows in a second.

private:
    Vec3 m_Start;
    Vec3 m_End;
    f32 m_DistFactor = 0;
    f32 m_Time = 0;
};

enum class CoinKind : u8 { Gold, Silver, FishCoin, RedPackage, Crystal, ScoreStar, Count };

class GoldEffectData {
public:
    GoldEffectData(Ref<Node> coin, CoinKind kind);

    // Shows it at `place`, where it changes size while it drops in.
    void Launch(Vec3 place, Vec3 target, f32 fScalefrom, f32 fScaleto);
    // False once it has arrived.
    bool Update(f32 dTime);
    // Hides it, ready for its next flight.
    void Reset();
    void DestroySelf();

    CoinKind Type;
    ClientSeatId ClientSeat{};
    i64 GoldNum = 0;      // Credited on arrival.
    f32 m_DelayTime = 1;  // Until it sets off.

private:
    void ScaleGoldTR(f32 fScalefrom, f32 fScaleto);
    void PlayTween(bool bPlay);
    SimplePath& InitCRPath();

    Ref<Node> GameObj;
    Ref<PositionTween> m_Pos;
    Ref<ScaleTween> m_Sclae;
    Vec3 m_vecpathend{0};
    std::optional<SimplePath> Path;
};
