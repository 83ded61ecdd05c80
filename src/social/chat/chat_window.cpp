/*
 * Runs the chat area's list: waiting lines are laid out, moved to the shown ones, and the area
 * then scrolls or stays, depending on where the reader was. New lines go into m_NOChatLogList
 * first; SwitchPlayerMessages takes them from there and ends in UpdateBar. Lines are shared
 * pointers, so one dropped here can live on in a window's own history, which is why m_ChatsObject
 * is cleared whenever its bubble is destroyed.
 */
#include "social/chat/chat_window.h"

#include <cfloat>
#include <cmath>
#include <span>

#include "base/format.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "player_data/chat/chat_markers.h"
#include "social/chat/chat_message.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// A face id outside the built-in range shows head 0.
Picture ChatWindow::BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

std::span<const WidgetField<ChatLineParts>> ChatLineParts::DeclaredWidgets() {
    static constexpr WidgetField<ChatLineParts> widgets[]{
        WidgetAt<&ChatLineParts::m_HeadFrame>("Head"),
        WidgetAt<&ChatLineParts::m_Avatar>("Head/head"),
        WidgetAt<&ChatLineParts::m_Name>("Head/name"),
        WidgetAt<&ChatLineParts::m_Bubble>("Bg"),
        WidgetAt<&ChatLineParts::m_Time>("time"),
        WidgetAt<&ChatLineParts::m_TextTemplate>("context"),
        WidgetAt<&ChatLineParts::m_PictureTemplate>("expression"),
    };
    return widgets;
}

void ChatWindow::FindChatParts() {
    if (mChatPanel)
        mChatPanel->GetOrAdd<Spring>().SetEnabled(false);
}

void ChatWindow::ResetChatArea() {
    ClearMessages();
    TotalHeight = 0;
    // Makes the next UpdateBar count as a first scroll again.
    IsSpringPanelNo = true;
    mExpressionInit = true;
}

void ChatWindow::ShowWhetherEmpty() {
    if (m_NoLines)
        m_NoLines->SetActive(HasSomeoneToHear() && m_ChatLogList.empty() && m_NOChatLogList.empty());
}

void ChatWindow::SwitchPlayerMessages() {
    ShowWhetherEmpty();
    if (m_NOChatLogList.empty())
        return;
    // A reader who sees every line is at the newest end, though the bar of a list with nothing to scroll reads 0; so
    // is one whom the area is still gliding there for the lines before.
    const Ref<Spring> gliding = mChatPanel ? mChatPanel->Get<Spring>() : Ref<Spring>();
    m_FollowsNewest = (mChatScrollView && mChatScrollView->Limits().height < 1) || (gliding && gliding->IsEnabled());
    // The reader's place was taken before this loop because laying lines out lengthens the list,
    // after which the same reader would no longer seem to be at its end.
    for (const ChatLine& line : m_NOChatLogList) {
        if (!line->m_ChatsObject && mChatsClone && mChatsGrid && widget)
            LayOut(*line);
        // A line moves over even when a missing widget kept it from being laid out.
        m_ChatLogList.push_back(line);
    }
    m_NOChatLogList.clear();
    ShowWhetherEmpty();
    UpdateBar();
}

void ChatWindow::UpdateBar() {
    if (!mChatPanel || !mChatScrollView)
        return;
    // The newest end of the list.
    const Vec2 target{mChatScrollView->Offset().x, mChatScrollView->Limits().Max().y};
    f32 strength = 10;
    // The first scroll after a reset goes to the newest end wherever the bar stands: FLT_MAX
    // replaces the usual strength of 10 and is tested again below as the sign of it.
    if (IsSpringPanelNo) {
        strength = FLT_MAX;
        IsSpringPanelNo = false;
        if (m_Style.FirstScrollSetsBar && mChatBar)
            mChatBar->SetValue(1);
        mChatScrollView->SetEnabled(true);
    }
    const f32 bar = mChatBar ? mChatBar->Value() : mChatScrollView->Progress();
    // A bar at 0.97 counts as the newest end and scrolls on; one at 0.5 leaves the area alone
    // unless a flag asks for it. isUpdateBar is cleared as it is read, so it serves one scroll.
    if (std::exchange(isUpdateBar, false) || bar >= 0.95f || std::exchange(m_FollowsNewest, false) ||
        strength == FLT_MAX) {
        Spring::Start(*mChatPanel, target, strength);
    } else if (bar <= 0.02f && mChatBar) {
        // The reader stays where they are, and the bar leaves its very end.
        mChatScrollView->ShowBarValue(0.022f);
    }
}

// Pass a pointer held outside m_ChatLogList: the erase shifts the elements, and a reference to one
// of them would name another line by the time its bubble is destroyed. A given line is not looked
// for among the waiting ones.
void ChatWindow::ClearMessages(const ChatLine& varInfo) {
    if (varInfo) {
        std::erase(m_ChatLogList, varInfo);
        if (varInfo->m_ChatsObject)
            varInfo->m_ChatsObject->Destroy();
        varInfo->m_ChatsObject = nullptr;
        return ShowWhetherEmpty();
    }
    for (const ChatLine& line : m_ChatLogList) {
        if (line->m_ChatsObject)
            line->m_ChatsObject->Destroy();
        line->m_ChatsObject = nullptr;
    }
    m_ChatLogList.clear();
    m_NOChatLogList.clear();
    ShowWhetherEmpty();
}

void ChatWindow::SetFirstHeadOf(u32 userId, const Picture& picture) {
    for (const ChatLine& line : m_ChatLogList) {
        if (line->m_UserID != userId || !line->m_ChatsObject)
            continue;
        ChatLineParts parts;
        BindWidgets(parts, *line->m_ChatsObject);
        if (parts.m_Avatar)
            parts.m_Avatar->SetPicture(picture ? picture : BuiltInHead(0));
        return;
    }
}
