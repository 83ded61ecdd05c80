// The web mailbox's view of one mail: its title and text, its gold and whether it was received, in a frame as high as
// the text needs.
#include <algorithm>

#include "core/windows/dialog_frame.h"
#include "social/mail/ui_email_new_wnd.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/widget.h"

using SocialWidgets::Activate;
using SocialWidgets::SetText;

namespace {

// The detail view's frame is as high as its text needs, from the top edge down: the title's band, the paper's heading,
// the text, the paper's foot, the gold's row when the mail carries gold, and the buttons' band. The text has room for
// two lines at least, and the frame is never higher than the list's.
constexpr f32 TitleBand = 85;
constexpr f32 PaperHeading = 65;
constexpr f32 HeadingDrop = 35;
constexpr f32 PaperFoot = 30;
constexpr f32 GoldRow = 105;
constexpr f32 GoldDrop = 55;
constexpr f32 ButtonBand = 100;
constexpr f32 ButtonRise = 40;
constexpr f32 LeastTextRoom = 60;

void PlaceY(const Ref<Node>& node, f32 y) {
    if (node)
        node->SetPosition({node->Position().x, y, node->Position().z});
}

}  // namespace

void UIEmailNewWnd::UpdateMailInfo() {
    if (!currentDetailModel)
        return;
    const MailInfoModel& mail = *currentDetailModel;
    const bool gold = mail.HasGold();
    Activate(m_GoldRow, gold);
    if (gold) {
        SetText(m_GoldLabel, mail.GoldText());
        Activate(m_GoldReceived, mail.IsReceived());
    }
    const bool waiting = gold && !mail.IsReceived();
    Activate(m_BackButton, waiting);
    Activate(m_RewardButton, waiting);
    Activate(m_BackNoRewardButton, !waiting);
    SetText(m_MailTitle, mail.title);
    SetText(m_MailContext, mail.content);
    FitInfoPanel(gold);
}

void UIEmailNewWnd::FitInfoPanel(bool gold) {
    const Ref<Label>& text = m_MailContext;
    const Ref<Widget>& paper = m_Paper;
    if (!text || !paper || m_ListHeight <= 0)
        return;
    const f32 bands = TitleBand + PaperHeading + PaperFoot + (gold ? GoldRow : 0) + ButtonBand;
    const f32 mostRoom = m_ListHeight - bands;
    // Measured in the most room that it may have, since a label lays its text out in its own box.
    text->SetHeight(mostRoom);
    const f32 room = std::clamp(text->TextSize().y, LeastTextRoom, mostRoom);
    text->SetHeight(room);
    const f32 height = bands + room;
    SetDialogHeight(GetNode(), height, "Close");

    const f32 paperTop = height / 2 - TitleBand;
    const f32 paperHeight = PaperHeading + room + PaperFoot;
    paper->SetHeight(paperHeight);
    PlaceY(&paper->GetNode(), paperTop - paperHeight / 2);
    if (m_MailTitle)
        PlaceY(&m_MailTitle->GetNode(), paperTop - HeadingDrop);
    PlaceY(&text->GetNode(), paperTop - PaperHeading);
    PlaceY(m_GoldRow, paperTop - paperHeight - GoldDrop);
    for (const Ref<Node>& button : {m_BackButton, m_RewardButton, m_BackNoRewardButton})
        PlaceY(button, ButtonRise - height / 2);
}
