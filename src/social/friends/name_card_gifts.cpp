// The name card's strip of charm gifts: on another player's card the gifts to send, with what each costs or how many
// the player holds, and on the player's own the gifts received; and the flourish of a gift just sent.
#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "engine/resources/prefab.h"
#include "net/protocol/commands/charm.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/gifts/role_charm.h"
#include "player_data/items/role_item.h"
#include "social/friends/name_card.h"
#include "social/widget_setters.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using SocialWidgets::Activate;
using SocialWidgets::SetSprite;
using SocialWidgets::SetText;

namespace {

// The grid's place on the player's own card; on another player's card only y differs, 21 instead
// of -6.
constexpr Vec3 OwnGridAt{-31, -6, 0};
constexpr Vec3 OtherGridAt{-31, 21, 0};

const tagCharmConfig& Gifts() {
    return FishConfig::Instance().m_CharmInfo;
}

std::string Count(u64 amount) {
    return GameTools::GetBitNumber("x", amount, 10000, 0, "万");
}

void Hint(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
}

}  // namespace

std::span<const WidgetField<NameCardGiftParts>> NameCardGiftParts::DeclaredWidgets() {
    static constexpr WidgetField<NameCardGiftParts> widgets[]{
        WidgetAt<&NameCardGiftParts::m_Picture>("gif"),
        WidgetAt<&NameCardGiftParts::m_Count>("gif/num"),
        WidgetAt<&NameCardGiftParts::m_Price>("price"),
        WidgetAt<&NameCardGiftParts::m_PriceIcon>("price/gold"),
    };
    return widgets;
}

// Rows are reused: one is cloned when its gift index is first met, kept in mObjectInfo and only
// refilled by later calls. Refreshing the card therefore adds no duplicate rows.
void NameCard::ShowGifts() {
    if (!grid || !clone)
        return;
    const tagCharmConfig& gifts = Gifts();
    RoleItem& bag = PlayerRole::Instance().ItemManager();
    const std::span<const u32> received = Me().GetCharmInfo();
    // Both limits hold: with 12 gifts configured, only indexes 0 to 7 are tried, and with 5,
    // indexes 0 to 4. An index without an entry in the map is skipped, so the configuration may
    // have gaps.
    for (u8 index = 0; index < MaxGifts && index < gifts.CharmMaxItem; ++index) {
        const tagCharmOnce* gift = Find(gifts.CharmIndexMap, index);
        if (!gift)
            continue;
        // Indexing the map creates an empty entry for a new gift, which the test below fills with
        // a clone. The click is bound at that moment only, with the index captured by value. All
        // rows share m_Giving, so a press on one gift also holds back the others until the answer.
        Ref<Node>& row = mObjectInfo[gift->Index];
        if (!row) {
            row = clone->Clone(grid);
            row->SetName(ToText(gift->Index));
            ::OnClick(this, row, {}, GuardedPress(m_Giving, UntilAnswer<LC_Cmd_ChangeRoleCharmResult>()),
                      [this, at = gift->Index] { OnSendGift(at); });
        }
        NameCardGiftParts parts;
        BindWidgets(parts, *row);
        SetSprite(parts.m_Picture, gift->PicName);
        row->SetScale(1);
        row->SetActive(true);
        // On the own card the received count is shown in place of a price, even when it is zero.
        if (m_bMysSelf) {
            Activate(parts.m_Price, false);
            Activate(parts.m_Count, true);
            SetText(parts.m_Count, Count(AtOr(received, gift->Index)));
            continue;
        }
        const u32 owned = bag.GetItemSum(gift->ItemID, true);
        // Holding at least one of the item replaces the price with the held count; the price
        // returns at the next refresh after the last one is gone.
        if (owned > 0) {
            Activate(parts.m_Count, true);
            SetText(parts.m_Count, Count(owned));
            Activate(parts.m_Price, false);
        } else {
            u32 price = 0;
            const u32 icon = GetGifPriceIcon(gift->UserGlobel, gift->UserMedal, gift->UserCurrcey, price);
            SetText(parts.m_Price, ToText(price));
            Activate(parts.m_Count, false);
            Activate(parts.m_Price, true);
            SetSprite(parts.m_PriceIcon, ToText(icon));
        }
    }
    SetSprite(m_Title, m_bMysSelf ? "atlas_wzwsddlw" : "atlas_wzxtsydj");
    grid->SetPosition(m_bMysSelf ? OwnGridAt : OtherGridAt);
    grid->SetActive(true);
    // Arranged last, once new rows have been added and shown.
    if (const Ref<Grid> layout = grid->Get<Grid>())
        layout->Arrange();
}

// Each gift is paid for, and at the table no word stands in front of the strip: while one is on its way, a second
// press, as of a double click, gives no other.
void NameCard::OnSendGift(u8 index) {
    // Rows on the own card carry the same click, so the press has to be dropped here.
    if (m_bMysSelf)
        return;
    const tagCharmOnce* gift = Find(Gifts().CharmIndexMap, index);
    if (!gift)
        return;
    if (m_ParentType != CardsParentUIType::Scene_Head)
        Hint(StringTable::GetString("NameCardText7"));
    // Either enough of the item is held or all three purses cover their prices. For prices of 500
    // gold, 0 medals and 2 diamonds, a player without the item needs both the gold and the
    // diamonds, while the zero medal price is met by any purse that isn't negative. The std::cmp_
    // functions compare gold by value even where signedness differs.
    const bool affordable = PlayerRole::Instance().ItemManager().GetItemSum(gift->ItemID, false) >= gift->ItemSum ||
                            (std::cmp_greater_equal(Me().GetGlobel(), gift->UserGlobel) &&
                             Me().GetMedal() >= gift->UserMedal && Me().GetCurrency() >= gift->UserCurrcey);
    if (!affordable) {
        // Names one shortage, testing gold first, then diamonds. The last text needs no test of
        // its own: with gold and diamonds sufficient, only medals can have failed the check above.
        const char* shortOf = std::cmp_less(Me().GetGlobel(), gift->UserGlobel) ? "publictext6"
                              : Me().GetCurrency() < gift->UserCurrcey          ? "publictext5"
                                                                                : "publictext17";
        return Hint(StringTable::Fill("Ec_RoleCharm_GlodNotEnough", StringTable::GetString(shortOf)));
    }
    if (!PlayerRole::Instance().CharmManager().AddTargetCharm(m_PlayerID, index, 1))
        return Hint(StringTable::GetString("Charm_Field"));
    // Sounds follow the gift index at an offset of 20, so gift 3 plays entry 23 of the enum. A new
    // gift index needs a matching entry there.
    if (m_ParentType != CardsParentUIType::Scene_Head)
        GlobalAudioMgr::Instance().PlayCharmMusic(static_cast<Audio::OrdianryMusic>(index + 20));

    const Ref<Node>* row = Find(mObjectInfo, index);
    const std::shared_ptr<Prefab>& flourish = GlobalHallUIMgr::Instance().GiftBtnEff();
    // From here on it is decoration only: the gift has already been passed on, so a missing row or
    // prefab just means no flourish.
    if (!row || !*row || !flourish)
        return;
    NameCardGiftParts parts;
    BindWidgets(parts, **row);
    if (!parts.m_Picture)
        return;
    EffItem item;
    // A finished flourish is taken from the cache before a new one is instantiated. It may last
    // have hung on another gift's row, hence the new parent, and the position and sprite set again
    // below. Cached entries have a node, as OnUpdate stores no others.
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
        // With a life of 0.4 and updates of 0.25, the first leaves 0.15 and the flourish stays;
        // the second leaves -0.1 and it is hidden.
        if (it->fLife > 0 || !it->goEff) {
            ++it;
            continue;
        }
        it->goEff->SetActive(false);
        // Copied to the cache before erase, which destroys the element and returns the next
        // position, so the loop must not advance again.
        m_CachEf.push_back(*it);
        it = m_ListBtneff.erase(it);
    }
}

// Sums count times charm value over the configured gifts: 2 of a gift worth 10 and 1 of a gift
// worth 5 make 25. Each count is widened to i64 before multiplying, so a product beyond 32 bits
// doesn't wrap; the total is narrowed to i32 at the end.
i32 NameCard::GetCharmValue(std::span<const u32> charmInfo) {
    i64 value = 0;
    for (const auto& [index, gift] : Gifts().CharmIndexMap)
        value += i64(AtOr(charmInfo, index)) * gift.ChangeCharmValue;
    return static_cast<i32>(value);
}

// Only one price comes back even if several are set: gold 0, medals 30 and diamonds 5 give price
// 30 with icon 200. If all are 0, the result is price 0 with the diamond icon.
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
