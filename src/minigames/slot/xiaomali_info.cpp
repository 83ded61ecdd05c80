/*
 * Builds a sprite name from the atlas prefix, one of the icon's two names and, for animations, a
 * frame number, then passes it to Draw. Draw also resets the colour to white, so a lamp that
 * should be dark needs SetColor(false) after each new picture.
 */
#include "minigames/slot/xiaomali_info.h"

#include "base/numbers.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(xiaomaliInfo);

bool ParseValue(std::string_view text, GameIcon& icon) {
    const auto number = Parse<i32>(text);
    // On failure icon keeps its old value; GI_COUNT itself is refused.
    if (!number || *number < 0 || *number >= static_cast<i32>(GameIcon::GI_COUNT))
        return false;
    icon = GameIcon{*number};
    return true;
}

void xiaomaliInfo::Bind(Bindings& bindings) {
    BIND_FIELD(m_Icon);
    BIND_FIELD(ISpoint);
}

void xiaomaliInfo::OnCreate() {
    // m_Alpha then stays null, and OnShow has no fade to restart.
    if (ISpoint)
        return;
    AlphaTween& fade = GetNode().Add<AlphaTween>();
    fade.Start(0, 1, 2);
    m_Alpha = &fade;
}

void xiaomaliInfo::OnShow() {
    if (m_Alpha)
        m_Alpha->Restart();
}

void xiaomaliInfo::OnFirstFrame() {
    mSprite = GetNode().Get<Sprite>();
}

// Looks the sprite up directly until OnFirstFrame has stored it, so drawing works before then.
Ref<Sprite> xiaomaliInfo::Picture() const {
    return mSprite ? mSprite : GetNode().Get<Sprite>();
}

void xiaomaliInfo::Draw(std::string_view name) {
    if (const Ref<Sprite> sprite = Picture()) {
        sprite->SetSprite(name);
        sprite->SetColor(Color::White);
    }
}

void xiaomaliInfo::SetSprite(const SprintInfo& icon, int frame, std::string_view atlas) {
    Draw(std::string(atlas) + std::string(icon.mName) + std::to_string(frame));
}

void xiaomaliInfo::SetSHZSprite(const SprintInfo& icon, int frame, std::string_view atlas) {
    Draw(std::string(atlas) + std::string(icon.mShzName) + std::to_string(frame));
}

void xiaomaliInfo::SetColor(bool lit) {
    if (const Ref<Sprite> sprite = Picture())
        sprite->SetColor(lit ? Color::White : Unlit);
}

void xiaomaliInfo::SetAtlas(const SprintInfo& icon, std::string_view atlas) {
    Draw(std::string(atlas) + std::string(icon.mShzName));
}
