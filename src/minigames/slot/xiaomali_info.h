// One lamp of the bonus wheel's ring, or one of its four small reels: the icon that it shows and how it lights up.
#pragma once

#include <string_view>

#include "engine/render/color.h"
#include "engine/scene/bindings.h"
#include "minigames/slot/bonus_rules.h"

class AlphaTween;
class Sprite;

// The lamps' icons are written as numbers in the layouts.
bool ParseValue(std::string_view text, GameIcon& icon);

class xiaomaliInfo final : public Component {
public:
    void Bind(Bindings& bindings) override;

    // Frame k of the icon's animation.
    void SetSprite(const SprintInfo& icon, int frame, std::string_view atlas);
    // Frame k of the icon's count-up.
    void SetSHZSprite(const SprintInfo& icon, int frame, std::string_view atlas);
    // Lit, or dark: a dark lamp keeps its colours, dimmed, so that the ring still shows which icon is where.
    void SetColor(bool lit);
    static constexpr Color Unlit{0.45f, 0.4f, 0.5f, 1};
    // The icon's static picture.
    void SetAtlas(const SprintInfo& icon, std::string_view atlas);
    Ref<Sprite> Picture() const;
    // A lamp carries no number of its own.
    static int GetNumber() { return 0; }

    GameIcon m_Icon = GameIcon::GI_FUTOU;
    u8 m_Index = 0;
    bool ISPlay = false;  // The last lamp chosen for its icon.
    Ref<Sprite> mSprite;
    Ref<AlphaTween> m_Alpha;
    bool ISpoint = false;  // Shows without fading in.

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void Draw(std::string_view name);
};
