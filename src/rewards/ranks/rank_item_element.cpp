/*
 * Fills one row of a rank list: the place or a crown, the head, the name, the VIP level and the
 * figures that suit the rank type. SetRankInfo stores the entry and ShowRankInfo draws it from the
 * members, binding the widgets at the first use. SetHeader can replace the head later, when a
 * downloaded picture arrives. The click handlers read the stored entry, so they act on the player
 * shown at that moment.
 */
#include "rewards/ranks/rank_item_element.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/events_manager.h"
#include "engine/scene/bindings.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIRankItemElement);

namespace {

// The highest warhead count that is written out; anything above it gets the Max mark as well.
constexpr u32 WarheadMax = 999;
constexpr const char* Crowns[]{"rank_item_1", "rank_item_2", "rank_item_3"};

// A face id that is not built in falls back to head 0, so the lookup stays within the built-in
// heads.
Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

// Null means that the type has no score icon of its own; ShowRankInfo then looks for the gold or
// the warhead layout.
const char* ScoreSprite(RankType type) {
    switch (type) {
        case RankType::Level_Rank:
            return "atlas_LVicon";
        case RankType::Achievement_Rank:
            return "atlas_cjicon";
        case RankType::RedPackage_Rank:
            return "atlas_hbicon";
        case RankType::Enchantment_Rank:
            return "atlas_mlicon";
        case RankType::Diamond_Rank:
            return "atlas_zsicon";
        default:
            return nullptr;
    }
}

}  // namespace

WarheadFigure WarheadFigureOf(i64 value) {
    // 999 gives "999" without the mark, 1000 gives "999" with it, and -5 gives "0". The comparison
    // is made in i64, so a negative value does not turn into a large one.
    if (value > WarheadMax)
        return {std::to_string(WarheadMax), true};
    return {std::to_string(std::max<i64>(value, 0)), false};
}

// The two warhead marks are elements of one field, so their rows are written out here.
template <std::size_t Index>
constexpr WidgetField<UIRankItemElement> WarheadMaxAt(std::string_view path) {
    // The first function stores the node found at the path in mMax[Index]; the second only tells
    // whether the path exists. Index is a template argument, so neither has to capture anything.
    return {path,
            [](UIRankItemElement& row, const Node& root, const WidgetField<UIRankItemElement>& field) {
                row.mMax[Index] = root.Find(field.Path);
            },
            [](const Node& root, std::string_view at) { return static_cast<bool>(root.TryFind(at)); }};
}

std::span<const WidgetField<UIRankItemElement>> UIRankItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIRankItemElement> widgets[]{
        WidgetAt<&UIRankItemElement::m_RankLabel>("RankLabel"),
        WidgetAt<&UIRankItemElement::m_Crown>("Crown"),
        WidgetAt<&UIRankItemElement::m_NameLabel>("NameLabel"),
        WidgetAt<&UIRankItemElement::m_Score>("Score"),
        WidgetAt<&UIRankItemElement::m_VipLabel>("VipLabel"),
        WidgetAt<&UIRankItemElement::m_HeadImage>("Head/HeadImage"),
        WidgetAt<&UIRankItemElement::m_Platinum>("Score/bjdt"),
        WidgetAt<&UIRankItemElement::m_Gold>("Score/hjdt"),
        WidgetAt<&UIRankItemElement::m_Coins>("Score/jbb"),
        WidgetAt<&UIRankItemElement::m_PlatinumLabel>("Score/bjdt/Label"),
        WidgetAt<&UIRankItemElement::m_GoldLabel>("Score/hjdt/Label"),
        WidgetAt<&UIRankItemElement::m_CoinsLabel>("Score/jbb/Label"),
        WarheadMaxAt<0>("Score/bjdt/Max"),
        WarheadMaxAt<1>("Score/hjdt/Max"),
        SendsAt<&UIRankItemElement::OnClickHead, &UIRankItemElement::m_Cards>("chazhao", PlayerCards::Wait),
        SendsAt<&UIRankItemElement::OnClickHead, &UIRankItemElement::m_Cards>("", PlayerCards::Wait),
    };
    return widgets;
}

// Called by ShowRankInfo and SetHeader, whichever comes first; isinit keeps the binding from being
// repeated each time a row is filled again.
void UIRankItemElement::FindWidgets() {
    BindWidgets(*this, GetNode());
    isinit = true;
}

void UIRankItemElement::SetRankInfo(RankType type, const tagRankInfo& info) {
    // The entry and the type are stored before drawing, because ShowRankInfo takes no arguments
    // and reads only the members.
    GetNode().SetActive(true);
    m_bFriends = false;
    m_RankType = type;
    m_RankInfo = info;
    ShowRankInfo();
}

void UIRankItemElement::ShowRankInfo() {
    if (!isinit)
        FindWidgets();
    const u8 place = m_RankInfo.bIndex;
    m_RankLabel->SetText(std::to_string(place));
    // Places 1 to 3 show a crown instead of the number, so place 2 uses Crowns[1]. The lower bound
    // matters too: place 0 would index before the array, and shows its number instead.
    const bool crowned = place >= 1 && place <= 3;
    m_Crown->GetNode().SetActive(crowned);
    m_RankLabel->GetNode().SetActive(!crowned);
    if (crowned)
        m_Crown->SetSprite(Crowns[place - 1]);

    const u32 face = m_RankInfo.dwFaceID;
    // Ids below BuiltInHeads are drawn from the built-in pictures; for others the header manager
    // is asked, and it may have no picture to give yet.
    if (face < GlobalHallUIMgr::BuiltInHeads) {
        m_HeadImage->SetPicture(BuiltInHead(face));
    } else {
        // Until the picture comes the row shows the first built-in head, not the last player's.
        const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(
            m_RankInfo.dwUserID, face, HeaderOptType::HEADER_RANK, m_RankInfo.dwUserID);
        m_HeadImage->SetPicture(held ? Picture(held) : BuiltInHead(0));
    }
    m_NameLabel->SetText(m_RankInfo.NickName);
    m_VipLabel->SetText(std::to_string(m_RankInfo.VipLevel));

    if (const char* sprite = ScoreSprite(m_RankType)) {
        m_Score->SetSprite(sprite);
    } else if (m_RankType == RankType::Gold_Rank) {
        // This branch and the next set all three groups, since a reused row may still show those
        // of the other board.
        m_Coins->SetActive(true);
        m_Platinum->SetActive(false);
        m_Gold->SetActive(false);
        m_CoinsLabel->SetText(ToText(m_RankInfo.Param));
    } else if (m_RankType == RankType::Warhead_Rank) {
        m_Coins->SetActive(false);
        // The three arrays and mMax share one order, platinum then gold. An entry with Param 1200
        // and SecParam 7 shows 999 with its mark and 7 without.
        const i64 values[]{m_RankInfo.Param, m_RankInfo.SecParam};
        const Ref<Node> groups[]{m_Platinum, m_Gold};
        const Ref<Label> labels[]{m_PlatinumLabel, m_GoldLabel};
        for (int k = 0; k < 2; ++k) {
            const WarheadFigure figure = WarheadFigureOf(values[k]);
            groups[k]->SetActive(true);
            labels[k]->SetText(figure.Text);
            mMax[k]->SetActive(figure.Max);
        }
    }
}

void UIRankItemElement::SetHeader(const TexturePtr& texture) {
    // A picture may be set before the row has ever been drawn, so the widgets are bound here too.
    // A null texture brings back built-in head 0.
    if (!isinit)
        FindWidgets();
    m_HeadImage->SetPicture(texture ? Picture(texture) : BuiltInHead(0));
}

void UIRankItemElement::OnClickHead() {
    PlayerCards::Open(m_RankInfo.dwUserID);
}

void UIRankItemElement::OnClickAddFriend() {
    // Only raises the event with the player's id; showing the window is left to whoever listens
    // for it.
    EventsManager::UINotificationEvents(UIEvent::ShowApplyCodeWnd, m_RankInfo.dwUserID);
}
