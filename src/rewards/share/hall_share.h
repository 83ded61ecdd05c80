// What sharing the game's link pays, whether the player has had it, and the button that shares the link.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"

class Label;
class Sprite;

class HallShare final : public View {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/ShareWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<HallShare> Instance;
    static std::span<const WidgetField<HallShare>> DeclaredWidgets();

    // A cell of the reward, copied from the layout's template.
    struct RewardCell {
        static std::span<const WidgetField<RewardCell>> DeclaredWidgets();
        Ref<Sprite> Icon;
        Ref<Label> Amount;
    };

    // Says whether the share reward has been had.
    void UpdateState();
    void OpenItemInfo(Node& icon);

private:
    void OnCreate() override;
    void OnClose();
    void ShareLink();

    Ref<Node> m_RewardGrid;
    Ref<Node> m_RewardTemplate;
    Ref<Label> m_State;
    // A share is out, and the host has not said how it went: a second press would share again, and its success would
    // ask for the reward again.
    bool m_Sharing = false;
};
