// A one-time hint at a match table. A flag file remembers, for the last player who saw it, that it has been shown;
// both of its buttons take the player back to the hall.
#pragma once

#include "core/windows/base_wnd.h"
#include "engine/resources/prefab.h"

class Label;

class SceneMatchGuide final : public BaseWnd {
public:
    static constexpr std::string_view FileName = "localscenematchguide.dat";
    // The flag, then the player's user id in little-endian order.
    static constexpr std::size_t FileSize = 5;

    void InitObj();
    // Shows the panel unless this player has seen it, or it is up already.
    void ShowSceneMatchGuide();
    // False for a missing or unreadable file, which leaves the flag as it was.
    bool LoadSceneMatchGuide();
    void SaveSceneMatchGuide() const;

    u8 m_bNeedGuide = 0;  // 1 once shown to the current player.

private:
    void Init();
    void LevelScene();

    std::shared_ptr<Prefab> m_obj;
    Ref<Label> m_UIDescLable;
};
