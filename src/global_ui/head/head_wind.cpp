// The bar's life, its currencies and its table read-outs.
#include "global_ui/head/head_wind.h"

#include "base/format.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "player/player_role.h"
#include "player/role_states_message.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

using namespace GameTools;

namespace {

struct LatencyGrade {
    u32 BelowMs;
    Color Tint;
    const char* Sprite;
};

constexpr u32 LongestLatencyMs = 999;
constexpr LatencyGrade LatencyGrades[]{{70, {0, 1, 0}, "Game_Delayed0"},
                                       {130, {1, 0.8f, 0}, "Game_Delayed1"},
                                       {LongestLatencyMs + 1, {1, 0, 0}, "Game_Delayed2"}};

}  // namespace

std::span<const WidgetField<HeadWind>> HeadWind::DeclaredWidgets() {
    static constexpr WidgetField<HeadWind> widgets[]{
        WidgetAt<&HeadWind::m_ExpBar>("UserInfo/Tween/ProgressExp"),
        WidgetAt<&HeadWind::m_LevelLabel>("UserInfo/Tween/Label"),
        WidgetAt<&HeadWind::m_MatchAtTable>("MatchAtTable"),
        WidgetAt<&HeadWind::m_MatchInHall>("MatchInHall"),
        WidgetAt<&HeadWind::m_ScorePosition>("Head_MatchModel/scoreposition"),
    };
    return widgets;
}

bool HeadWind::Build() {
    if (WindObj)
        return true;
    Init_GameObj(true);
    if (!WindObj)
        return false;
    BindWidgets(*this, *WindObj);
    SetHeadInf();
    UpdateNickName();
    if (const std::string& name = ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel.nickname;
        !name.empty())
        Me().SetNickName(name);
    BindButtons();
    UpdateTopBtnsInfo();
    PlayHeadTween();
    HideSprite();
    return true;
}

void HeadWind::BindButtons() {
    OnClick(this, WindObj, "UserInfo/Tween/ButtonHead",
            [] { WindowsManager::Instance().Open<HallLoginUI_UserInfo>(); });
    const auto leadsToShop = [this](std::string_view path, PayType page) {
        OnClick(this, WindObj, path, [page] { GlobalHallUIMgr::ShowPayWnd(page); });
    };
    leadsToShop("PlayerInfo/Tween/ButtonGems", PayType::Diamond);
    leadsToShop("PlayerInfo/Tween/ButtonGold", PayType::Gold);
    leadsToShop("PlayerInfo/Tween/ButtonRedPacket", PayType::Reward);
    OnClick(this, WindObj, "PlayerInfo/Tween/BackButton", [this] { BackButton(); });
}

void HeadWind::BackButton() {
    SetActive(WindObj, "PlayerInfo", false);
    WindowsManager& windows = WindowsManager::Instance();
    windows.DestroyWindow(windows.IsOpenWindow(UIShopRecordWnd::WindowPath) ? UIShopRecordWnd::WindowPath
                                                                            : PayLogicUI::WindowPath);
}

void HeadWind::ShowHeadWind(HeadStatue mode) {
    if (!Build())
        return;
    ShowWind();
    const bool normal = mode == HeadStatue::Head_Normal;
    if (normal && !Shows(NormalPanel) && CurrentTable()) {
        WindObj->Child(TablePanel)->SetActive(true);
        UpdateWarningSate();
    }
    WindObj->Child(NormalPanel)->SetActive(normal);
    const Ref<Node> match = WindObj->Child(MatchPanel);
    match->SetActive(!normal);
    if (!normal)
        match->SetPosition((CurrentTable() ? m_MatchAtTable : m_MatchInHall)->Position());
}

void HeadWind::SetTopBtns(bool show) {
    if (!Build())
        return;
    SetActive(WindObj, "PlayerInfo", show);
    PlayTweenTopBtns();
}

void HeadWind::Hide() {
    if (WindObj)
        WindObj->SetActive(false);
}

void HeadWind::ShutDown() {
    if (!WindObj)
        return;
    for (Node* panel : WindObj->Children())
        panel->SetActive(false);
}

bool HeadWind::Shows(Part panel) const {
    return WindObj && WindObj->Child(panel)->IsActiveInTree();
}

void HeadWind::Replay(std::string_view tweenPath) {
    if (const Ref<Tween> tween = GetCommpent<Tween>(WindObj, tweenPath))
        tween->Restart();
}

void HeadWind::PlayHeadTween() {
    Replay("UserInfo/Tween");
}

void HeadWind::PlayTweenTopBtns() {
    Replay("PlayerInfo/Tween");
}

void HeadWind::UpdateTopBtnsInfo() {
    SetLabelText(WindObj, "PlayerInfo/Tween/ButtonGems/Label", Format("{0:N0}", Me().GetCurrency()));
    SetLabelText(WindObj, "PlayerInfo/Tween/ButtonGold/Label", Format("{0:N0}", Me().GetGlobel()));
    SetLabelText(WindObj, "PlayerInfo/Tween/ButtonRedPacket/Label", Format("{0:N0}", Me().GetMedal()));
}

void HeadWind::UpdateWarningSate() {
    if (WindObj && WindObj->IsActive() && CurrentTable())
        GameTools::SetActive(WindObj, "UserInfo/Tween/tipred",
                             PlayerRole::Instance().RoleStatesMessage().GetTaskStates());
}

void HeadWind::UpdateGameDelayedData() {
    if (!Shows(TablePanel))
        return;
    const u32 latency = std::min(SceneMain::bulletTime.CurTime, LongestLatencyMs);
    const LatencyGrade& grade =
        *std::ranges::find_if(LatencyGrades, [&](const LatencyGrade& one) { return latency < one.BelowMs; });
    m_LevelLabel->SetText(Format("{0}ms", latency));
    m_LevelLabel->SetColor(grade.Tint);
    SetSpriteName(WindObj, "Head_Table/Signal", grade.Sprite);
}
