/*
 * Keeps one entry for each skill type, with its widgets and its cool-down. Add makes an entry or
 * moves it to another button; SetSkillState then starts or blocks the overlays, and Update runs
 * the started ones down. Counts and prices are drawn by static methods that keep nothing, so the
 * caller has to ask again after a change.
 */
#include "scene_hud/bars/skill_buttons.h"

#include "config/fish_config.h"
#include "core/game_tools.h"
#include "scene_hud/bars/skill_use.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// Block comes first because it clears isPlayAni, which would otherwise be lost. A cool-down of 0
// seconds is freed by the next UpdateCD without a division.
void CDInfo::Start(f32 seconds) {
    Block(true);
    m_CDTime = m_CurTime = seconds;
    isPlayAni = true;
}

// With isPlayAni off, UpdateCD leaves the overlay alone, so a blocked button stays fully covered
// until another call frees it.
void CDInfo::Block(bool blocked) {
    isPlayAni = false;
    if (!cdSprite)
        return;
    cdSprite->FillAmount = 1;
    cdSprite->GetNode().SetActive(blocked);
}

void CDInfo::UpdateCD(f32 delta) {
    if (!cdSprite || !isPlayAni)
        return;
    // The overlay shows the part still to run: 4 of 10 seconds less a frame of 1 gives 0.3. At 0
    // the button is freed instead.
    m_CurTime = std::max(m_CurTime - delta, 0.f);
    if (m_CurTime > 0)
        cdSprite->FillAmount = m_CurTime / m_CDTime;
    else
        Block(false);
}

std::span<const WidgetField<SkillButtonParts>> SkillButtonParts::DeclaredWidgets() {
    static constexpr WidgetField<SkillButtonParts> widgets[]{
        WidgetAt<&SkillButtonParts::m_CoolDown>("cd"),
        WidgetAt<&SkillButtonParts::m_Count>("number"),
        WidgetAt<&SkillButtonParts::m_Price>("price"),
        WidgetAt<&SkillButtonParts::m_PriceIcon>("price/Icon"),
        WidgetAt<&SkillButtonParts::m_PriceLabel>("price/Label"),
        WidgetAt<&SkillButtonParts::m_Caption>("Caption"),
        WidgetAt<&SkillButtonParts::m_VipLock>("exlock"),
    };
    return widgets;
}

void SkillButtons::Add(SkillType type, Ref<Node> button, Ref<Sprite> overlay) {
    if (!button)
        return;
    Button* entry = Find(type);
    if (!entry)
        entry = &m_Buttons.emplace_back(Button{.type = type});

    // Frees the old overlay while the entry still points at it; after the move nothing here would
    // run it down, and the old button would stay covered.
    entry->CoolDown.Block(false);
    entry->Face = button;
    BindWidgets(entry->Parts, *button);
    entry->CoolDown.cdSprite = overlay ? overlay : entry->Parts.m_CoolDown;
    entry->CoolDown.Block(false);
}

SkillButtons::Button* SkillButtons::Find(SkillType type) {
    return FindIf(m_Buttons, [type](const Button& button) { return button.type == type; });
}

void SkillButtons::SetSkillState(f32 cdTime, SkillType type, bool state, std::span<const u8> skillNoUse) {
    if (Button* button = Find(type); button && state)
        button->CoolDown.Start(cdTime);
    // The running skill is skipped even if it is in its own list, since Block would stop the
    // cool-down that has just started.
    for (const u8 blocked : skillNoUse)
        if (Button* button = Find(SkillType{blocked}); button && button->type != type)
            button->CoolDown.Block(state);
}

void SkillButtons::Update(f32 delta) {
    for (Button& button : m_Buttons)
        button.CoolDown.UpdateCD(delta);
}

void SkillButtons::ShowCount(const Button& button, u32 count) {
    button.Parts.m_Count->SetText(Format("X{0}", count));
    button.Parts.m_Count->GetNode().SetActive(count != 0);
}

bool SkillButtons::ShowPrice(const Button& button) {
    const auto* entry = FishConfig::Instance().m_FishScriptMap.GetSkillToShopInfoByID(static_cast<u8>(button.type), 0);
    const auto price = entry ? SkillUse::GetItemPrice(entry->ShopID, entry->ShopOnlyID) : std::nullopt;
    if (!price)
        return false;

    using enum SkillPrice::Currency;
    const char* icon = price->CurrType == Gold ? "coin" : price->CurrType == Medals ? "medal" : "diamond";
    button.Parts.m_PriceIcon->SetSprite(icon);
    button.Parts.m_PriceLabel->SetText(ToText(price->ShopPrice));
    // The boss horn cannot be bought from the bar. A price stands where the name was.
    const bool priced = button.type != SkillType::SKILL_BOSS_CALL;
    button.Parts.m_Price->SetActive(priced);
    button.Parts.m_Caption->SetActive(!priced);
    return true;
}

void SkillButtons::HidePrice(const Button& button) {
    button.Parts.m_Price->SetActive(false);
    button.Parts.m_Caption->SetActive(true);
}

void SkillButtons::Slide(Ref<Node> group, bool out) {
    constexpr f32 SlideTime = 0.3f;
    const Ref<PositionTween> tween = GameTools::GetCommpent<PositionTween>(group, "");
    if (!tween)
        return;
    tween->Duration = SlideTime;
    // On the way back the group waits 0.3 seconds before its own 0.3 of sliding.
    tween->Delay = out ? 0 : SlideTime;
    // Buttons that have slid off the screen have gone, as far as a press is concerned, and come back as they slide in.
    if (!out)
        group->SetActive(true);
    out ? tween->PlayForward() : tween->PlayReverse();
    if (out)
        tween->After(SlideTime, [group, tween] {
            // A slide back may have begun within those 0.3 seconds; the tween is then not at its
            // end, and the group has to stay active.
            if (group && tween && tween->IsAtEnd())
                group->SetActive(false);
        });
}
