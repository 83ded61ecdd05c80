// The illustrated guide: one tab lists the fish with their icon, name and multiple, cheapest first; the other pages
// through four pictures of how the game is played. It is kept, hidden, when closed.
#pragma once

#include <array>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"

class AlphaTween;
class Grid;
class PositionTween;
class Sprite;
class Toggle;

class FishMap final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/FishMap";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage | LivesWith::Table | LivesWith::Player,
                                               WhenClosed::Hidden};
    static std::span<const WidgetField<FishMap>> DeclaredWidgets();
    static constexpr i32 Pages = 4;

    i32 Page() const { return methodIndex; }

    void Bind(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void ShowInfo();
    void initView();
    void TurnPage(i32 step);
    void ShowNextPage();
    void ShowPreviousPage();

    Ref<Node> mItem;
    Ref<Grid> mGrid;
    Ref<Node> mClose;
    Ref<AlphaTween> mTweenAlpha;
    Ref<PositionTween> mTweenPos;
    Ref<Toggle> FishTab;
    Ref<Toggle> GameTab;
    Ref<Node> FishDescriptionPanel;
    Ref<Node> GameDescriptionPanel;
    Ref<Node> NextBtn;
    Ref<Node> PreBtn;
    Ref<Sprite> texture;
    std::array<Picture, Pages> m_BackgroundTextures;
    i32 methodIndex = 0;
};
