// The mailbox's two tabs: the game's mail, and the players' mail with the friends' gifts, a row each, and the counts
// on the tabs' badges.
#include <charconv>

#include "base/text.h"
#include "core/string_table.h"
#include "player/player_role.h"
#include "player_data/gifts/role_giff.h"
#include "social/mail/ui_email_wnd.h"
#include "social/widget_setters.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/scroll_view.h"

using SocialWidgets::Activate;
using SocialWidgets::ArrangeGrid;
using SocialWidgets::SetText;

namespace {

// Places of the button that opens the records: the first when the friends' tab has no rows, the
// second when it has some.
constexpr Vec3 RecordAloneAt{146, -74, 0};
constexpr Vec3 RecordBesideRowsAt{458, -74, 0};

// The row's name, as the index of what it shows.
std::size_t IndexOf(const Node& row) {
    // The whole name must be a number: "12" gives 12, while "12a", an empty name or a number too
    // large gives 0, the first row.
    std::size_t index = 0;
    const std::string& name = row.Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    return error == std::errc() && end == name.data() + name.size() ? index : 0;
}

}  // namespace

// The tab turned on is listed; the other's rows go.
void UIEmailWnd::BindTabs() {
    if (m_SystemToggle) {
        m_SystemToggle->Changed.Add(this, [this](bool on) {
            // A toggle reports being turned off too; the tab turned on does the work for both.
            if (!on)
                return;
            RemoveRows(AllYuYou);
            SetText(m_Caption, StringTable::GetString("EmailText3"));
            // Set before listing: it also decides which kind GetAllMailItem asks for and which tab
            // Updatemaill makes again.
            IsMaill = true;
            ShowSystemMaill();
        });
    }
    if (m_FriendToggle) {
        // Turned off before the handler is added, so that this call does not run it.
        m_FriendToggle->SetOn(false);
        m_FriendToggle->Changed.Add(this, [this](bool on) {
            if (!on)
                return;
            RemoveRows(AllSystem);
            SetText(m_Caption, StringTable::GetString("EmailText7"));
            IsMaill = false;
            if (const auto scroll = m_ScrollView ? m_ScrollView->Get<ScrollView>() : nullptr)
                scroll->ResetPosition();
            ShouYuYouMaill();
        });
    }
}

void UIEmailWnd::RemoveRows(std::vector<std::shared_ptr<UIEmaillItemInfo>>& rows) {
    // Nodes go first and rows after, as a gift row's toggle handler holds a bare pointer to its
    // row.
    for (const auto& row : rows) {
        if (row->m_BaseWndObject)
            row->m_BaseWndObject->Destroy();
    }
    rows.clear();
}

// Hides the buttons along with the details when there is nothing to act on. With rows, the button
// group is left as it was.
void UIEmailWnd::ShowEmpty(bool empty) {
    Activate(m_NoneMail, empty);
    Activate(m_MaillInfo, !empty);
    if (empty)
        Activate(m_ButtonGroup, false);
}

Ref<Node> UIEmailWnd::MakeRow(std::size_t index) {
    const Ref<Node> copy = m_Item->Clone(m_Grid);
    copy->SetName(ToText(index));
    copy->SetActive(true);
    copy->SetScale(1);
    copy->SetPosition({0, 0, 0});
    // Row 0 alone starts turned on. The callers add their handlers after this, so setting the
    // state here does not run them.
    if (const auto toggle = copy->Get<Toggle>())
        toggle->SetOn(index == 0);
    return copy;
}

void UIEmailWnd::ShowSystemMaill() {
    if (GetNode().IsDestroyed() || !m_Item || !m_Grid)
        return;
    if (const auto scroll = m_ScrollView ? m_ScrollView->Get<ScrollView>() : nullptr)
        scroll->ResetPosition();
    Activate(m_GiveBtn, false);
    PlayerRole::Instance().MailManager().GetAllUserMail(pNormalList, pSystemList);
    // Comes before the test for an empty list, so that the badge goes out with the last mail.
    ShowRed();
    if (!pSystemList || pSystemList->empty())
        return ShowEmpty(true);
    ShowEmpty(false);
    RemoveRows(AllSystem);
    for (std::size_t i = 0; i < pSystemList->size(); ++i) {
        const Ref<Node> copy = MakeRow(i);
        auto row = std::make_shared<UIEmaillItemInfo>();
        row->CreateEmail(copy, (*pSystemList)[i]);
        if (const auto toggle = copy->Get<Toggle>()) {
            // The handler keeps the node and reads its name at the press, then checks the index
            // against the list as it is then, which may have grown shorter.
            toggle->Changed.Add(this, [this, node = copy.Get()](bool on) {
                if (!on)
                    return;
                Activate(m_GiveBtn, false);
                const std::size_t index = IndexOf(*node);
                if (pSystemList && index < pSystemList->size())
                    ShowSystemDetails((*pSystemList)[index]);
            });
        }
        AllSystem.push_back(std::move(row));
    }
    ArrangeGrid(m_Grid);
}

void UIEmailWnd::ShouYuYouMaill() {
    if (GetNode().IsDestroyed() || !m_Item || !m_Grid)
        return;
    const RoleGiff::Gifts* gifts = PlayerRole::Instance().GiffManager().GetAllGiffMap();
    Activate(m_GiveBtn, true);
    const std::size_t mails = pNormalList ? pNormalList->size() : 0;
    const std::size_t giftCount = gifts ? gifts->size() : 0;
    // Mails and gifts count together, so the tab is empty only when both are missing. The button
    // to the records stays on even then, but moves to its other place.
    if (mails + giftCount == 0) {
        ShowEmpty(true);
        if (m_GiveBtn)
            m_GiveBtn->SetPosition(RecordAloneAt);
        return;
    }
    RemoveRows(AllYuYou);
    if (m_GiveBtn)
        m_GiveBtn->SetPosition(RecordBesideRowsAt);
    ShowEmpty(false);
    std::size_t index = 0;
    // The index runs on from the mails into the gifts: after two mails the first gift's row is
    // named 2, so a single row of the tab starts turned on.
    for (; index < mails; ++index) {
        const Ref<Node> copy = MakeRow(index);
        auto row = std::make_shared<UIEmaillItemInfo>();
        row->CreateEmail(copy, (*pNormalList)[index]);
        if (const auto toggle = copy->Get<Toggle>()) {
            toggle->Changed.Add(this, [this, node = copy.Get()](bool on) {
                const std::size_t at = IndexOf(*node);
                if (on && pNormalList && at < pNormalList->size())
                    ShowNormalDetails((*pNormalList)[at]);
            });
        }
        AllYuYou.push_back(std::move(row));
    }
    // Without a gift map the mail rows still need arranging before the early return.
    if (!gifts)
        return ArrangeGrid(m_Grid);
    for (const auto& [onlyId, gift] : *gifts) {
        const Ref<Node> copy = MakeRow(index++);
        auto row = std::make_shared<UIEmaillItemInfo>();
        row->CreateEmail(copy, gift);
        if (const auto toggle = copy->Get<Toggle>()) {
            // The row holds its own copy: the gift may leave the manager meanwhile.
            toggle->Changed.Add(this, [this, shown = row.get()](bool on) {
                if (on && shown->m_Gift)
                    ShowGiftDetails(*shown->m_Gift);
            });
        }
        AllYuYou.push_back(std::move(row));
    }
    ArrangeGrid(m_Grid);
}

void UIEmailWnd::ShowRed() {
    const std::size_t system = pSystemList ? pSystemList->size() : 0;
    // The count is written only when the badge shows, so a hidden badge may hold an old number.
    Activate(m_RedLeft, system > 0);
    if (m_RedLeft && system > 0)
        SetText(m_RedLeftCount, ToText(system));
    const RoleGiff::Gifts* gifts = PlayerRole::Instance().GiffManager().GetAllGiffMap();
    // The true count: a byte would wrap past 255.
    const std::size_t friends = (gifts ? gifts->size() : 0) + (pNormalList ? pNormalList->size() : 0);
    Activate(m_RedRight, friends > 0);
    if (m_RedRight && friends > 0)
        SetText(m_RedRightCount, ToText(friends));
}
