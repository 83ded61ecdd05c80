#include "social/friends/name_card.h"

#include <utility>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/roles/table_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/gifts/role_charm.h"
#include "player_data/items/role_item.h"
#include "social/friends/view_wnd_ui.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(NameCard);

namespace {

constexpr std::size_t OwnNameLength = 9;
constexpr std::size_t OtherNameLength = 11;
constexpr Vec3 OwnGridAt{-31, -6, 0};
constexpr Vec3 OtherGridAt{-31, 21, 0};

Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

const tagCharmConfig& Gifts() {
    return FishConfig::Instance().m_CharmInfo;
}

std::string Count(u64 amount) {
    return GameTools::GetBitNumber("x", amount, 10000, 0, "万");
}

// The signature, or the card's word for none.
std::string SignatureOr(std::string_view signature) {
    return signature.empty() ? StringTable::GetString("kzv_qm04") : std::string(signature);
}

void Hint(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
}

// Gold, diamonds and medals, with their thousands apart.
void ShowPurses(const Ref<Node>& root, i64 gold, i64 diamonds, i64 medals) {
    GameTools::SetLabelText(root, "NameCardsUI/Info/Glod/Label", ToText(gold, "N0"));
    GameTools::SetLabelText(root, "NameCardsUI/Info/Diamond/Label", ToText(diamonds, "N0"));
    GameTools::SetLabelText(root, "NameCardsUI/Info/Chaspoint/Label", ToText(medals, "N0"));
}

}  // namespace

void NameCard::OpenFor(const tagQueryDetailRoleInfo& info) {
    WindowsManager::Instance().Open<NameCard>(Forever(), [info](NameCard& card) { card.ShowNameCardsUI(info); });
}

void NameCard::OpenFor(CardsParentUIType parent, u32 playerId, bool myself) {
    WindowsManager::Instance().Open<NameCard>(Forever(), [=](NameCard& card) {
        card.ShowNameCardsUI(parent, playerId, Picture(), myself, parent == CardsParentUIType::Friend_Head);
    });
}

void NameCard::OnCreate() {
    Instance = this;
    Prepare();
}

void NameCard::OnDestroy() {
    if (gunObj)
        gunObj->Destroy();
    if (Instance == this)
        Instance = {};
}

void NameCard::Prepare() {
    mHeadTexture = GetNode().Find<Sprite>("NameCardsUI/Avatar");
    mSing = GetNode().Find<Label>("NameCardsUI/Sing");
    OnClick("NameCardsUI/AddFriends", [this] { OnAddFriends(); });
    OnClick("CloseBtn", [this] { OnCloseUI(); });
    if (const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(m_PlayerID)) {
        ShowHead(role->GetFaceID());
        if (mSing)
            mSing->SetText(SignatureOr(role->GetSignature()));
    }
}

void NameCard::ShowHead(u32 faceId) {
    if (!mHeadTexture)
        return;
    mHeadTexture->SetPicture(BuiltInHead(faceId));
    if (faceId < GlobalHallUIMgr::BuiltInHeads)
        return;
    if (const TexturePtr held =
            HeaderManager::Instance().GetPlayerHeader(m_PlayerID, faceId, HeaderOptType::HEADER_CARDS, m_PlayerID))
        mHeadTexture->SetPicture(Picture(held));
}

void NameCard::ShowNameCardsUI(CardsParentUIType parent, u32 PlayerID, const Picture& /*tex*/, bool bMyself,
                               bool /*bFriends*/) {
    m_PlayerID = PlayerID;
    m_ParentType = parent;
    m_bMysSelf = bMyself;
    Prepare();
    if (PlayerID == Me().GetUserID()) {
        m_bMysSelf = true;
        UpdateMySelfInfo();
    } else {
        UpdateOhterInfo();
    }
    UpdateCards();
    UpateCardsFriendBtnStatus();
}

void NameCard::UpdateMySelfInfo() {
    const Ref<Node> root = &GetNode();
    const RoleMe& me = Me();
    ShowPurses(root, me.GetGlobel(), me.GetCurrency(), me.GetMedal());
    GameTools::SetLabelText(root, "NameCardsUI/gameid", StringTable::Fill("NameCardText3", me.GetGameID()));
    GameTools::SetLabelText(root, "NameCardsUI/NaickName", me.GetNickName(), OwnNameLength);
    GameTools::SetLabelText(root, "NameCardsUI/Level", StringTable::Fill("NameCardText4", me.GetLevel()));
    GameTools::SetLabelText(root, "NameCardsUI/meili",
                            StringTable::Fill("NameCardText5", PlayerRole::Instance().CharmManager().GetCharmValue()));
    GameTools::SetLabelText(root, "NameCardsUI/IPaddress", StringTable::Fill("NameCardText6", me.GetIPAddress()));
    GameTools::SetActive(root, "NameCardsUI/Avatar/Vip", me.GetVipLevel() > 0);
    GameTools::SetSpriteName(root, "NameCardsUI/Avatar/Vip", GlobalHallUIMgr::VipBadge(me.GetVipLevel()));
    GameTools::SetSpriteName(root, "NameCardsUI/Gender", me.GetGender() ? "atlas_girl2" : "atlas_boy2");
    GameTools::SetActive(root, "NameCardsUI/AddFriends", false);
    GameTools::SetSpriteName(root, "Bg/title", "atlas_wzwsddlw");
    if (mSing)
        mSing->SetText(SignatureOr(me.GetSignature()));
    ShowHead(me.GetFaceID());
}

void NameCard::UpdateOhterInfo() {
    if (m_bMysSelf)
        return UpdateMySelfInfo();
    const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(m_PlayerID);
    if (!role)
        return;
    const Ref<Node> root = &GetNode();
    ShowPurses(root, role->GetGlobel(), role->GetCurrency(), role->GetMedal());
    GameTools::SetLabelText(root, "NameCardsUI/gameid", StringTable::Fill("NameCardText3", role->GetGameID()));
    GameTools::SetLabelText(root, "NameCardsUI/NaickName", role->GetNickName(), OtherNameLength);
    GameTools::SetLabelText(root, "NameCardsUI/Level", StringTable::Fill("NameCardText4", role->GetLevel()));
    GameTools::SetLabelText(
        root, "NameCardsUI/meili",
        StringTable::Fill("NameCardText5", PlayerRole::Instance().CharmManager().GetCharmValue(m_PlayerID)));
    GameTools::SetLabelText(root, "NameCardsUI/IPaddress", StringTable::Fill("NameCardText6", role->GetIPAddress()));
    GameTools::SetActive(root, "NameCardsUI/Avatar/Vip", role->GetVipLevel() > 0);
    GameTools::SetSpriteName(root, "NameCardsUI/Avatar/Vip", GlobalHallUIMgr::VipBadge(role->GetVipLevel()));
    GameTools::SetSpriteName(root, "NameCardsUI/Gender", role->GetGender() ? "atlas_xinbienv" : "atlas_xinbienan");
    GameTools::SetSpriteName(root, "Bg/title", "atlas_wzxtsydj");
    if (mSing)
        mSing->SetText(SignatureOr(role->GetSignature()));
    ShowHead(role->GetFaceID());
}

void NameCard::ShowNameCardsUI(const tagQueryDetailRoleInfo& info) {
    m_bMysSelf = false;
    m_PlayerID = info.dwUserID;
    m_ParentType = CardsParentUIType::Other_Head;
    Prepare();
    const Ref<Node> root = &GetNode();
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    GameTools::SetActive(root, "NameCardsUI/AddFriends", !(friends && friends->contains(info.dwUserID)));
    ShowPurses(root, info.dwGlobeNum, info.dwCurrencyNum, info.dwCashpoint);
    GameTools::SetLabelText(root, "NameCardsUI/gameid", StringTable::Fill("NameCardText3", info.GameID));
    GameTools::SetLabelText(root, "NameCardsUI/NaickName", std::string(info.NickName), OtherNameLength);
    GameTools::SetLabelText(root, "NameCardsUI/Level", StringTable::Fill("NameCardText4", info.VipLevel));
    GameTools::SetLabelText(root, "NameCardsUI/meili",
                            StringTable::Fill("NameCardText5", GetCharmValue(info.CharmArray)));
    GameTools::SetLabelText(root, "NameCardsUI/IPaddress",
                            StringTable::Fill("NameCardText6", std::string(info.IPAddress)));
    const u16* rate = At(BulletSetting::BulletRate, info.MaxRateIndex);
    ShowRate(rate ? *rate : RateBeyondTheList);
    GameTools::SetSpriteName(root, "Bg/title", "atlas_wzxtsydj");
    if (mSing)
        mSing->SetText(SignatureOr(std::string(info.Signature)));
    FindGiftStrip();
    LoadCannon(info.byUsingLauncher);
    ShowHead(info.dwFaceID);
    GameTools::SetActive(root, "NameCardsUI/Avatar/Vip", info.VipLevel > 0);
    GameTools::SetSpriteName(root, "NameCardsUI/Avatar/Vip", GlobalHallUIMgr::VipBadge(info.VipLevel));
    GameTools::SetSpriteName(root, "NameCardsUI/Gender", info.bGender ? "atlas_xinbienv" : "atlas_xinbienan");
    ShowGifts();
}

void NameCard::LoadCannon(u8 launcher) {
    mNowGunFullPath = Format("{0}{1}", mNowGunPath, launcher);
    const Ref<Node> holder = GetNode().Find("NameCardsUI/Launcher");
    const std::shared_ptr<Prefab> picture = Resources::TryLoad<Prefab>(mNowGunFullPath);
    if (!holder || !picture)
        return;
    if (gunObj)
        gunObj->Destroy();
    gunObj = picture->Instantiate(holder);
    gunObj->SetPosition({0, 0, 0});
    gunObj->SetScale(1);
}

void NameCard::ShowRate(u32 rate) {
    GameTools::SetLabelText(&GetNode(), "NameCardsUI/Info/Label", rate);
}

void NameCard::UpdateCards() {
    if (m_bMysSelf) {
        const u8 unlocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
        if (unlocked > 0) {
            if (const u16* rate = At(BulletSetting::BulletRate, unlocked - 1))
                ShowRate(*rate);
        }
    } else if (m_ParentType == CardsParentUIType::Scene_Head) {
        if (const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(m_PlayerID);
            role && !BulletSetting::BulletRate.empty()) {
            const std::size_t at = std::min<std::size_t>(role->GetRateIndex(), BulletSetting::BulletRate.size() - 1);
            ShowRate(BulletSetting::BulletRate[at]);
        }
    }
    FindGiftStrip();
    ShowGifts();
}

void NameCard::FindGiftStrip() {
    clone = GetNode().Find("NameCardsUI/Scroll View/Clone");
    grid = GetNode().Find("NameCardsUI/Scroll View/Grid");
}

void NameCard::ShowGifts() {
    if (!grid || !clone)
        return;
    const tagCharmConfig& gifts = Gifts();
    RoleItem& bag = PlayerRole::Instance().ItemManager();
    const std::span<const u32> received = Me().GetCharmInfo();
    for (u8 index = 0; index < MaxGifts && index < gifts.CharmMaxItem; ++index) {
        const tagCharmOnce* gift = Find(gifts.CharmIndexMap, index);
        if (!gift)
            continue;
        Ref<Node>& row = mObjectInfo[gift->Index];
        if (!row) {
            row = clone->Clone(grid);
            row->SetName(ToText(gift->Index));
            OnClick(row, [this, at = gift->Index] { OnSendGift(at); });
        }
        GameTools::SetSpriteName(row, "gif", gift->PicName);
        row->SetScale(1);
        row->SetActive(true);
        if (m_bMysSelf) {
            GameTools::SetActive(row, "price", false);
            GameTools::SetActive(row, "gif/num", true);
            GameTools::SetLabelText(row, "gif/num", Count(AtOr(received, gift->Index)));
            continue;
        }
        const u32 owned = bag.GetItemSum(gift->ItemID, true);
        if (owned > 0) {
            GameTools::SetActive(row, "gif/num", true);
            GameTools::SetLabelText(row, "gif/num", Count(owned));
            GameTools::SetActive(row, "price", false);
        } else {
            u32 price = 0;
            const u32 icon = GetGifPriceIcon(gift->UserGlobel, gift->UserMedal, gift->UserCurrcey, price);
            GameTools::SetLabelText(row, "price", price);
            GameTools::SetActive(row, "gif/num", false);
            GameTools::SetActive(row, "price", true);
            GameTools::SetSpriteName(row, "price/gold", ToText(icon));
        }
    }
    GameTools::SetSpriteName(&GetNode(), "Bg/title", m_bMysSelf ? "atlas_wzwsddlw" : "atlas_wzxtsydj");
    grid->SetPosition(m_bMysSelf ? OwnGridAt : OtherGridAt);
    grid->SetActive(true);
    if (const Ref<Grid> layout = grid->Get<Grid>())
        layout->Arrange();
}

void NameCard::OnSendGift(u8 index) {
    if (m_bMysSelf)
        return;
    const tagCharmOnce* gift = Find(Gifts().CharmIndexMap, index);
    if (!gift)
        return;
    if (m_ParentType != CardsParentUIType::Scene_Head)
        Hint(StringTable::GetString("NameCardText7"));
    const bool affordable = PlayerRole::Instance().ItemManager().GetItemSum(gift->ItemID, false) >= gift->ItemSum ||
                            (std::cmp_greater_equal(Me().GetGlobel(), gift->UserGlobel) &&
                             Me().GetMedal() >= gift->UserMedal && Me().GetCurrency() >= gift->UserCurrcey);
    if (!affordable) {
        const char* shortOf = std::cmp_less(Me().GetGlobel(), gift->UserGlobel) ? "publictext6"
                              : Me().GetCurrency() < gift->UserCurrcey          ? "publictext5"
                                                                                : "publictext17";
        return Hint(StringTable::Fill("Ec_RoleCharm_GlodNotEnough", StringTable::GetString(shortOf)));
    }
    if (!PlayerRole::Instance().CharmManager().AddTargetCharm(m_PlayerID, index, 1))
        return Hint(StringTable::GetString("Charm_Field"));
    if (m_ParentType != CardsParentUIType::Scene_Head)
        GlobalAudioMgr::Instance().PlayCharmMusic(static_cast<Audio::OrdianryMusic>(index + 20));

    const Ref<Node>* row = Find(mObjectInfo, index);
    const std::shared_ptr<Prefab>& flourish = GlobalHallUIMgr::Instance().GiftBtnEff();
    if (!row || !*row || !flourish || !(*row)->Find("gif"))
        return;
    EffItem item;
    if (!m_CachEf.empty()) {
        item = m_CachEf.back();
        m_CachEf.pop_back();
        item.goEff->SetParent(*row);
    } else {
        item.goEff = flourish->Instantiate(*row);
    }
    item.fLife = EffectLife;
    item.goEff->SetPosition({0, 0, 0});
    item.goEff->SetActive(true);
    if (const Ref<Sprite> sprite = item.goEff->Get<Sprite>())
        sprite->SetSprite(gift->PicName);
    m_ListBtneff.push_back(item);
}

void NameCard::OnUpdate(f32 delta) {
    // A flourish ends after its life and waits, hidden, for the next gift.
    for (auto it = m_ListBtneff.begin(); it != m_ListBtneff.end();) {
        it->fLife -= delta;
        if (it->fLife > 0 || !it->goEff) {
            ++it;
            continue;
        }
        it->goEff->SetActive(false);
        m_CachEf.push_back(*it);
        it = m_ListBtneff.erase(it);
    }
}

void NameCard::OnAddFriends() {
    ApplyCodeWnd::OpenFor(m_PlayerID);
}

void NameCard::OnCloseUI() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void NameCard::UpateCardsFriendBtnStatus() {
    const Ref<Node> root = &GetNode();
    if (m_ParentType == CardsParentUIType::Friend_Head || m_bMysSelf ||
        PlayerRole::Instance().RelationManager().IsExitesRelation(m_PlayerID))
        GameTools::SetActive(root, "NameCardsUI/AddFriends", false);
}

void NameCard::UpdateCardsInfoDel(u32 userID) {
    if (userID == m_PlayerID)
        OnCloseUI();
}

void NameCard::UpdateCardsInfoDate(u32 UserID) {
    if (UserID == m_PlayerID)
        UpdateOhterInfo();
}

void NameCard::UpdateOtherCardsInfoData() {
    if (!m_bMysSelf)
        UpdateCards();
}

void NameCard::SetHeader(u32 UserID, const Picture& tex) {
    if (UserID == m_PlayerID && mHeadTexture)
        mHeadTexture->SetPicture(tex ? tex : BuiltInHead(0));
}

i32 NameCard::GetCharmValue(std::span<const u32> charmInfo) {
    i64 value = 0;
    for (const auto& [index, gift] : Gifts().CharmIndexMap)
        value += i64(AtOr(charmInfo, index)) * gift.ChangeCharmValue;
    return static_cast<i32>(value);
}

u32 NameCard::GetGifPriceIcon(u32 gold, u32 medal, u32 diamond, u32& price) {
    if (gold != 0) {
        price = gold;
        return 100;
    }
    if (medal != 0) {
        price = medal;
        return 200;
    }
    price = diamond;
    return 500;
}
