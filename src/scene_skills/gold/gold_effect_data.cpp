/*
 * Carries one coin from where it drops to its target. Launch places it and starts the fall and
 * scale tweens; Update waits out the delay, then flies the coin along a SimplePath and returns
 * false on arrival. Reset hides the coin and drops its path, ready for another launch.
 */
#include "scene_skills/gold/gold_effect_data.h"

#include "base/utility.h"

namespace {

constexpr f32 DropHeight = 200;

}  // namespace

SimplePath::SimplePath(Vec3 start, Vec3 end) : m_Start(start), m_End(end) {
    const f32 squared = glm::dot(end - start, end - start);
    // Start and end that coincide would divide by zero, so such a path begins finished.
    if (squared > 1e-12f)
        m_DistFactor = 2 / squared;
    else
        m_Time = 1;
}

Vec3 SimplePath::Update(f32 delta) {
    Speed += Speed * Acceleration * delta;
    // Progress per second is 2 * Speed / distance squared. At distance 2 the factor is 0.5, so a
    // speed of 2 over 0.1 s adds 0.1.
    m_Time += m_DistFactor * Speed * delta;
    return Lerp(m_Start, m_End, Clamp01(m_Time));
}

GoldEffectData::GoldEffectData(Ref<Node> coin, CoinKind kind)
    : Type(kind), GameObj(coin), m_Pos(coin->Find<PositionTween>("")), m_Sclae(coin->Find<ScaleTween>("")) {}

void GoldEffectData::Launch(Vec3 place, Vec3 target, f32 fScalefrom, f32 fScaleto) {
    m_vecpathend = target;
    GameObj->SetWorldPosition(place);
    ScaleGoldTR(fScalefrom, fScaleto);
    PlayTween(true);
    GameObj->SetActive(true);
}

void GoldEffectData::ScaleGoldTR(f32 fScalefrom, f32 fScaleto) {
    // Reads the local position that results from the world position, so Launch must place the coin
    // first.
    m_Pos->To = {Vec2(GameObj->Position()), 0};
    m_Pos->From = m_Pos->To + Vec3(0, DropHeight, 0);
    m_Sclae->From = Vec3(fScalefrom);
    m_Sclae->To = Vec3(fScaleto);
}

void GoldEffectData::PlayTween(bool bPlay) {
    for (Tween* tween : std::initializer_list<Tween*>{m_Pos.Get(), m_Sclae.Get()})
        bPlay ? tween->Restart() : tween->Stop();
}

bool GoldEffectData::Update(f32 dTime) {
    if (!GameObj)
        return false;
    m_DelayTime -= dTime;
    if (m_DelayTime > 0)
        return true;
    // The path is made on the first update after the delay, from wherever the coin is then.
    SimplePath& path = Path ? *Path : InitCRPath();
    GameObj->SetWorldPosition(path.Update(dTime));
    return !path.Finished();
}

SimplePath& GoldEffectData::InitCRPath() {
    // The tweens must stop first, or the position tween would compete with the path for the coin.
    PlayTween(false);
    SimplePath& path = Path.emplace(GameObj->WorldPosition(), m_vecpathend);
    path.Speed = Utility::Range(2.0f, 3.0f);
    return path;
}

void GoldEffectData::Reset() {
    GoldNum = 0;
    m_DelayTime = 1;
    Path.reset();
    if (GameObj)
        GameObj->SetActive(false);
}

void GoldEffectData::DestroySelf() {
    if (GameObj)
        GameObj->Destroy();
}
