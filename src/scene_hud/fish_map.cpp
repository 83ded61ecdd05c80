/*
 * Fills the guide's fish list from the sorted settings and switches between the fish panel and the
 * game panel. The tabs and panels come in through Bind, the other parts through BindWidgets on the
 * first frame, just before ShowInfo clones the rows and initView connects the tabs. OnShow replays
 * the opening tweens and loads the pictures for the pages.
 */
#include "scene_hud/fish_map.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/settings/battle_settings.h"
#include "core/windows/windows_manager.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/scene/bindings.h"
#include "scene_hud/fish_map_info.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FishMap);

namespace {

constexpr u8 NoFish = 255;
constexpr std::string_view PictureFolder = "SceneRes/PlayDescription/";

// Where the list ends: at the first entry that is no fish to show.
const FishData* ShownFish(const FishSetting::OrderFishByGold& entry) {
    const FishData* fish = entry.FishID == NoFish ? nullptr : At(FishSetting::FishDataList, entry.FishID);
    return fish && fish->IsFakeFish == 0 ? fish : nullptr;
}

}  // namespace

void FishMap::Bind(Bindings& bindings) {
    BIND_FIELD(FishTab);
    BIND_FIELD(GameTab);
    BIND_FIELD(FishDescriptionPanel);
    BIND_FIELD(GameDescriptionPanel);
}

std::span<const WidgetField<FishMap>> FishMap::DeclaredWidgets() {
    // The close and page buttons are named twice: once to keep their nodes, once to connect their
    // clicks.
    static constexpr WidgetField<FishMap> widgets[]{
        WidgetAt<&FishMap::mItem>("FishDescriptionPanel/Scroll View/Info/Item"),
        WidgetAt<&FishMap::mGrid>("FishDescriptionPanel/Scroll View/Info"),
        WidgetAt<&FishMap::mClose>("CloseWnd"),
        WidgetAt<&FishMap::NextBtn>("GameDecriptionPanel/NextBtn"),
        WidgetAt<&FishMap::PreBtn>("GameDecriptionPanel/PreBtn"),
        WidgetAt<&FishMap::texture>("GameDecriptionPanel/Texture"),
        ClickAt<&CloseWindowOf<FishMap>>("CloseWnd"),
        ClickAt<&FishMap::ShowNextPage>("GameDecriptionPanel/NextBtn"),
        ClickAt<&FishMap::ShowPreviousPage>("GameDecriptionPanel/PreBtn"),
    };
    return widgets;
}

void FishMap::OnCreate() {
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    mTweenAlpha = GetNode().Get<AlphaTween>();
    mTweenPos = GetNode().Get<PositionTween>();
}

void FishMap::OnShow() {
    // The two tweens play together or not at all.
    if (mTweenAlpha && mTweenPos) {
        mTweenPos->Restart();
        mTweenAlpha->Restart();
    }
    // Loads play_0 to play_3. A page whose material cannot be loaded keeps what its slot already
    // held.
    for (i32 page = 0; page < Pages; ++page)
        if (const auto material = Resources::Load<Material>(Format("{0}play_{1}", PictureFolder, page)))
            m_BackgroundTextures[page] = material->MainTex;
}

void FishMap::OnFirstFrame() {
    BindWidgets(*this);
    // The guide starts at page 0, which has no page before it.
    if (PreBtn)
        PreBtn->SetActive(false);
    ShowInfo();
    initView();
}

void FishMap::ShowInfo() {
    if (!mItem || !mGrid)
        return;
    for (const FishSetting::OrderFishByGold& entry : FishSetting::SortFishList) {
        const FishData* fish = ShownFish(entry);
        if (!fish)
            break;
        // Each row is a copy of the item template, placed under the grid. The copy is switched on
        // by itself, so the template may stay hidden.
        const Ref<Node> row = mItem->Clone(&mGrid->GetNode());
        row->SetPosition(Vec3(0));
        row->SetScale(1);
        row->SetActive(true);
        if (const Ref<UIFishMapInfo> info = row->Get<UIFishMapInfo>())
            info->SetInfo(std::to_string(fish->ID), fish->Name, std::to_string(fish->Gold));
    }
    // Asked for once, after the last row has been added, rather than for each row.
    mGrid->ArrangeLater();
}

void FishMap::initView() {
    // Done before the listeners below are added, so this first switch does not reach showPanels.
    if (FishTab)
        FishTab->SetOn(true);
    // Shows one panel and hides the other in the same call. Both listeners capture it by value,
    // because this local is gone by the time a tab changes.
    const auto showPanels = [this](bool fish) {
        if (FishDescriptionPanel)
            FishDescriptionPanel->SetActive(fish);
        if (GameDescriptionPanel)
            GameDescriptionPanel->SetActive(!fish);
    };
    if (FishTab)
        FishTab->Changed.Add(this, [showPanels](bool on) {
            // Changing tabs can report one going off and one coming on. Only the latter acts,
            // since it sets both panels.
            if (on)
                showPanels(true);
        });
    if (GameTab)
        GameTab->Changed.Add(this, [showPanels](bool on) {
            if (on)
                showPanels(false);
        });
}
