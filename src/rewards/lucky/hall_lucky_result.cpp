// The panel that shows what the wheel stopped at: a prize of goods on the window's own panel with a share of its
// picture, a game reward through the reward pop-up, and the glow on the winning slot.
#include "base/containers.h"
#include "base/format.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/render/vague.h"
#include "core/string_table.h"
#include "platform/game_appliction.h"
#include "platform/host/host_reports.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

void HallLucky::ShowResult(u16 relust) {
    m_ResultFlash->SetActive(true);
    for (const Ref<Tween>& tween : {mResultAlpha, mResultScale})
        if (tween)
            tween->Restart();
    m_SpinButton->SetEnabled(true);

    const tagLuckyRoullete* slot = Find(LuckyRules::Wheel().m_Lucky, relust);
    const std::optional<tagItemOnce> prize = slot ? LuckyRules::FirstItemOf(slot->RewardID) : std::nullopt;
    const tagItemConfig* config = prize ? LuckyRules::ItemOf(prize->ItemID) : nullptr;
    const bool isReward = slot && slot->Type == static_cast<u8>(LuackyType::Reward);
    if (!slot || !prize || !config) {
        ShowNoPrize();
        return EndSpin();
    }
    if (!isReward)
        ShowPrizeOfGoods(*prize, *config);
    PlayRelustEF(relust, slot->RewardID, isReward);
    EndSpin();
}

// A result that the configuration cannot name still ends the spin, with the panel's empty picture.
void HallLucky::ShowNoPrize() {
    m_ResultIcon->GetNode().SetActive(false);
    m_ResultEmpty->SetActive(true);
    m_ResultLabel->SetText(StringTable::GetString("lucky_nothing"));
    m_Result->SetActive(true);
    m_ResultShare->SetActive(false);
    if (m_ResultCancel)
        m_ResultCancel->SetActive(true);
}

void HallLucky::ShowPrizeOfGoods(const tagItemOnce& prize, const tagItemConfig& config) {
    m_Rays->SetActive(false);
    m_ResultIcon->SetSprite(LuckyRules::IconOf(prize.ItemID));
    m_ResultIcon->UseNaturalSize();
    m_ResultEmpty->SetActive(false);
    m_ResultIcon->GetNode().SetActive(true);
    m_ResultLabel->SetText(Format("{0}×{1}", config.ItemName, prize.ItemSum));
    for (const Ref<Node>& node : {m_Result, m_ResultShare, m_ResultCancel})
        if (node)
            node->SetActive(true);
    BlurBehindResult();
}

void HallLucky::BlurBehindResult() {
    if (const Ref<Sprite> backdrop = m_ResultBackdrop; backdrop && Vague::Instance)
        Vague::Instance->GetVagueTexture({this, [backdrop](TexturePtr blurred) {
                                              if (!backdrop)
                                                  return;
                                              backdrop->SetPicture(std::move(blurred));
                                              backdrop->SetColor(Color::White);
                                          }});
}

void HallLucky::PlayRelustEF(u16 relust, u16 rewardId, bool isReward) {
    if (isReward)
        GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{rewardId});
    else
        m_BigPrize->SetActive(true);
    if (const Ref<Node>* slot = Find(luck, relust)) {
        for (std::size_t position = 0; position < SlotCount; ++position)
            if (m_Slots[position] == *slot)
                m_Prizes[position].Light();
    }
}

void HallLucky::ShowWhatSharingHides(bool shown) {
    for (const Ref<Node>& node : {m_ResultShare, m_ResultCancel, m_CloseButtons, m_Banner})
        if (node)
            node->SetActive(shown);
}

void HallLucky::OnShare() {
    ShowWhatSharingHides(false);
    GameTools::SaveScreenImage(GameAppliction::ShareImageName, this, [this] {
        ShareInfoDate share;
        share.OpenAllPlatform = false;
        share.platform = 0;
        share.shareType = ShareInfoDate::Picture;
        share.localimageurl = GameAppliction::FullShareImagePathName().string();
        share.callback = {this, [this](bool) { OnShared(); }};
        GameAppliction::GetInstance().Share(share);
        m_Rays->SetActive(true);
    });
}

void HallLucky::OnShared() {
    ShowWhatSharingHides(true);
    m_Result->SetActive(false);
    m_BigPrize->SetActive(false);
}

void HallLucky::OnCancel() {
    m_BigPrize->SetActive(false);
    m_Rays->SetActive(true);
    m_Result->SetActive(false);
}

void HallLucky::OnResultTapped() {
    // Only while a share is under way, when the panel has no buttons of its own.
    if (m_ResultCancel && !m_ResultCancel->IsActive())
        m_Result->SetActive(false);
}
