// The promotion window's earnings page: the recruits' recharges, seven to a page, and the totals above them.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/string_table.h"
#include "platform/web/promotion_web.h"
#include "rewards/promotion/extension_wnd.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

namespace {

// Text that can't be parsed counts as 0, so a bad figure from the service sorts and shows as zero.
i64 WholeOr0(std::string_view text) {
    return Parse<i64>(text).value_or(0);
}

}  // namespace

void ExtensionWnd::SortEarnings(std::vector<MoneylistInfo>& list) {
    // Times of one form compare as text; ties keep the order in which they came.
    std::stable_sort(list.begin(), list.end(), [](const MoneylistInfo& a, const MoneylistInfo& b) {
        // Levels are compared as numbers, since as text "10" would come before "9". Lower levels
        // come first, and within a level the latest time.
        const i64 levelA = WholeOr0(a.agent_level), levelB = WholeOr0(b.agent_level);
        if (levelA != levelB)
            return levelA < levelB;
        return a.create_time > b.create_time;
    });
}

f32 ExtensionWnd::Hundredths(std::string_view text) {
    if (text.empty())
        return 0;
    // The service's figures count hundredths: "1250" becomes 12.5.
    return static_cast<f32>(WholeOr0(text)) * 0.01f;
}

void ExtensionWnd::ShowEarnings(const std::string& reply) {
    listMoneyInfo = PromotionWeb::ParseEarnings(reply);
    // A shorter list than before leaves no page past its end.
    FileAllCount = static_cast<u16>(std::min<std::size_t>(PageCount(listMoneyInfo.size()), 0xFFFF));
    // The page number starts at 1 and stays at least 1 even for an empty list, because
    // SetMoneyItemInfo subtracts 1 from it. A player on page 5 whose new list has 16 entries lands
    // on page 3.
    FileCount = static_cast<i16>(std::clamp<int>(FileCount, 1, std::max<int>(FileAllCount, 1)));
    mNull->SetActive(listMoneyInfo.empty());
    // The pager appears only when there is more than one page: not for 7 entries, but for 8.
    mFile->SetActive(listMoneyInfo.size() > ItemCount);
    ShowPager();
    SortEarnings(listMoneyInfo);
    SetMoneyItemInfo();
}

void ExtensionWnd::ShowPager() {
    mFileLabel->SetText(Format("{0}/{1}", FileCount, FileAllCount));
}

void ExtensionWnd::SetMoneyItemInfo() {
    // Page 3 starts at entry 14, counted from 0.
    const std::size_t first = std::size_t{ItemCount} * static_cast<std::size_t>(FileCount - 1);
    for (std::size_t slot = 0; slot < ItemCount; ++slot) {
        const std::size_t position = first + slot;
        if (position >= listMoneyInfo.size()) {
            // The list has ended, so the rows left over from a fuller page are hidden and kept for
            // later.
            for (std::size_t rest = slot; rest < MoneyObjAll.size(); ++rest)
                MoneyObjAll[rest]->SetActive(false);
            break;
        }
        // Rows are cloned only when a slot is first needed and are reused after that. Slots rise
        // one at a time from 0, so the pool is never more than one row short here.
        if (slot == MoneyObjAll.size()) {
            MoneyObjAll.push_back(mItem->Clone(mGrid));
            MoneyObjAll.back()->SetName(Format("{0}", slot));
            MoneyObjAll.back()->SetPosition(Vec3(0));
        }
        const Ref<Node>& row = MoneyObjAll[slot];
        row->SetScale(1);
        // A reused row may have been hidden by a shorter page.
        row->SetActive(true);
        const MoneylistInfo& entry = listMoneyInfo[position];
        row->Get<ExtensionIteminfo>()->Init(entry.accountname, entry.create_time, entry.agent_level,
                                            entry.return_charge);
    }
    mGrid->Get<Grid>()->ArrangeLater();
}

void ExtensionWnd::OnClickDuiHuan() {
    mMoney1->SetActive(false);
    mMoney2->SetActive(true);
}

void ExtensionWnd::OnClickLeft() {
    if (FileCount <= 1)
        return;
    --FileCount;
    SetMoneyItemInfo();
    ShowPager();
}

void ExtensionWnd::OnClickFight() {
    // Goes on only if entries lie beyond this page: with 14 entries, page 2 covers them all and
    // the tap does nothing.
    if (std::size_t{ItemCount} * static_cast<std::size_t>(FileCount) >= listMoneyInfo.size())
        return;
    ++FileCount;
    SetMoneyItemInfo();
    ShowPager();
}

void ExtensionWnd::SetMoney(const MoneyInfo& money) {
    mGold[0]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.score)));
    // The two limits come from mFishInfo and not from the argument, and are shown without the
    // division by 100, so mFishInfo must be filled before this call.
    mGold[1]->SetText(StringTable::Fill("kzv_system04", mFishInfo.minMoney, mFishInfo.MaxMoney));
    mGold[2]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.all_score)));
    mGold[3]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.today_score)));
    mGold[4]->SetText(StringTable::Fill("publictext51", WholeOr0(money.all_subs)));
}
