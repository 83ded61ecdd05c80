/*
 * Shows one pooled amount label through its life: Show fills and places it, Update counts its time
 * down, and Reset hides it and restores the popping defaults for the next use. SetTweenPos swaps
 * the pop for a rise, and must follow Show, whose position it starts from.
 */
#include "scene_skills/gold/gold_effect_label_data.h"

#include "base/format.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 RiseSeconds = 1.6f;
constexpr Vec3 Rise{0, 40, 0};
constexpr f32 PopSpeed = 4.5f;
constexpr f32 PopScale = 1.6f;

}  // namespace

void GoldEffectLabelData::Show(i64 amount, Vec3 place, bool isMine) {
    const Ref<Label> shown = GameObj->TryFind<Label>(isMine ? "JS" : "YS");
    const Ref<Label> text = shown ? shown : GameObj->Find<Label>("Label");
    if (const Ref<Node> other = GameObj->TryFind(isMine ? "YS" : "JS"))
        other->SetActive(false);
    text->GetNode().SetActive(true);
    text->SetText(Format("+{0}", amount));
    GameObj->SetScale(1);
    GameObj->SetWorldPosition(place + Vec3(0, 0.2f, 0));
    GameObj->SetActive(true);
}

void GoldEffectLabelData::SetTweenPos() {
    m_bScaleAnim = false;
    m_LifeTime = RiseSeconds;
    const Ref<PositionTween> tween = GameObj->Find<PositionTween>("");
    const Vec3 start = GameObj->Position();
    tween->Start(start, start + Rise, tween->Duration);
}

bool GoldEffectLabelData::Update(f32 dTime) {
    m_LifeTime -= dTime;
    if (m_LifeTime <= 0 || !GameObj)
        return false;
    if (m_bScaleAnim)
        TransFScale(dTime);
    return true;
}

void GoldEffectLabelData::TransFScale(f32 dTime) {
    // Life counts down from 1.01, so the label rests for 0.04 s, grows from 0.97 to 0.85 and then
    // shrinks. Growth adds 0.12 * 4.5 = 0.54, a scale of about 1.54, and the clamp stops the
    // shrinking at 1.
    if (m_LifeTime > 0.97f)
        return;
    const f32 step = (m_LifeTime > 0.85f ? PopSpeed : -PopSpeed) * dTime;
    GameObj->SetScale(std::clamp(GameObj->Scale().x + step, 1.0f, PopScale));
}

void GoldEffectLabelData::Reset() {
    m_bScaleAnim = true;
    m_LifeTime = PopSeconds;
    if (GameObj)
        GameObj->SetActive(false);
}

void GoldEffectLabelData::DestorySelf() {
    if (GameObj)
        GameObj->Destroy();
}
