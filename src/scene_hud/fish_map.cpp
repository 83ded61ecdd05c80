#include "scene_hud/fish_map.h"

#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FishMap);
REGISTER_SCRIPT(UIFishMapInfo);

namespace {

constexpr u8 NoFish = 255;
constexpr std::string_view PictureFolder = "SceneRes/PlayDescription/";

// Where the list ends: at the first entry that is no fish to show.
const FishData* ShownFish(const FishSetting::OrderFishByGold& entry) {
    const FishData* fish = entry.FishID == NoFish ? nullptr : At(FishSetting::FishDataList, entry.FishID);
    return fish && fish->IsFakeFish == 0 ? fish : nullptr;
}

// A layout may leave out one of the two page buttons; the other still pages.
void Show(const Ref<Node>& button, bool shown) {
    if (button)
        button->SetActive(shown);
}

}  // namespace

void UIFishMapInfo::Bind(Bindings& bindings) {
    BIND_FIELD(mBg);
    BIND_FIELD(mIcon);
    BIND_FIELD(mName);
    BIND_FIELD(mRati);
}

void UIFishMapInfo::SetInfo(std::string_view varIcon, std::string_view varName, std::string_view varRati) {
    if (mIcon)
        GameTools::SetFishIconSpriteName(&mIcon->GetNode(), "", varIcon);
    if (mName)
        mName->SetText(varName);
    if (mRati)
        mRati->SetText(Format("x{0}", varRati));
}

void FishMap::Bind(Bindings& bindings) {
    BIND_FIELD(FishTab);
    BIND_FIELD(GameTab);
    BIND_FIELD(FishDescriptionPanel);
    BIND_FIELD(GameDescriptionPanel);
}

std::span<const WidgetField<FishMap>> FishMap::DeclaredWidgets() {
    static constexpr WidgetField<FishMap> widgets[]{
        WidgetAt<&FishMap::mItem>("FishDescriptionPanel/Scroll View/Info/Item"),
        WidgetAt<&FishMap::mGrid>("FishDescriptionPanel/Scroll View/Info"),
        WidgetAt<&FishMap::mClose>("CloseWnd"),
        WidgetAt<&FishMap::NextBtn>("GameDecriptionPanel/NextBtn"),
        WidgetAt<&FishMap::PreBtn>("GameDecriptionPanel/PreBtn"),
        WidgetAt<&FishMap::texture>("GameDecriptionPanel/Texture"),
    };
    return widgets;
}

void FishMap::OnCreate() {
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    mTweenAlpha = GetNode().Get<AlphaTween>();
    mTweenPos = GetNode().Get<PositionTween>();
}

void FishMap::OnShow() {
    if (mTweenAlpha && mTweenPos) {
        mTweenPos->Restart();
        mTweenAlpha->Restart();
    }
    for (i32 page = 0; page < Pages; ++page)
        if (const auto material = Resources::Load<Material>(Format("{0}play_{1}", PictureFolder, page)))
            m_BackgroundTextures[page] = material->MainTex;
}

void FishMap::OnFirstFrame() {
    BindWidgets(*this);
    if (PreBtn)
        PreBtn->SetActive(false);
    OnClick("CloseWnd", [] { WindowsManager::Instance().Close<FishMap>(); });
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
        const Ref<Node> row = mItem->Clone(&mGrid->GetNode());
        row->SetPosition(Vec3(0));
        row->SetScale(1);
        row->SetActive(true);
        if (const Ref<UIFishMapInfo> info = row->Get<UIFishMapInfo>())
            info->SetInfo(std::to_string(fish->ID), fish->Name, std::to_string(fish->Gold));
    }
    mGrid->ArrangeLater();
}

void FishMap::initView() {
    if (FishTab)
        FishTab->SetOn(true);
    const auto showPanels = [this](bool fish) {
        if (FishDescriptionPanel)
            FishDescriptionPanel->SetActive(fish);
        if (GameDescriptionPanel)
            GameDescriptionPanel->SetActive(!fish);
    };
    if (FishTab)
        FishTab->Changed.Add(this, [showPanels](bool on) {
            if (on)
                showPanels(true);
        });
    if (GameTab)
        GameTab->Changed.Add(this, [showPanels](bool on) {
            if (on)
                showPanels(false);
        });
    OnClick(NextBtn, [this] { TurnPage(1); });
    OnClick(PreBtn, [this] { TurnPage(-1); });
}

void FishMap::TurnPage(i32 step) {
    methodIndex += step;
    if (step > 0) {
        Show(PreBtn, true);
        if (methodIndex > Pages - 2) {
            methodIndex = Pages - 1;
            Show(NextBtn, false);
        }
    } else {
        Show(NextBtn, true);
        if (methodIndex < 1) {
            methodIndex = 0;
            Show(PreBtn, false);
        }
    }
    if (texture && m_BackgroundTextures[methodIndex])
        texture->SetPicture(m_BackgroundTextures[methodIndex]);
}
