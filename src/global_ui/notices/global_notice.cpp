/*
 * Shows one notice at a time in a channel's strip and frees the channel when its time is up.
 * ShowNotice sets the place, width, text and time; OnUpdate counts the time down, starts the
 * scroll of a long text and ends in ShutDown. The channel's ISplayNotiy flag links this to
 * PollChannels, which asks for another notice only once the flag is set again.
 */
#include "global_ui/notices/global_notice.h"

#include "config/tables/social.h"
#include "core/windows/windows_manager.h"
#include "global_ui/notices/notice_channels.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(GlobalNotice);
REGISTER_WINDOW(GlobalNotice_1);
REGISTER_WINDOW(GlobalNotice_2);

void NoticeScroller::Bind(Bindings& bindings) {
    BIND_FIELD(m_NoticeLable);
    BIND_FIELD(m_spriteIcon);
}

void NoticeScroller::ShowNotice(const Notiybase& notice) {
    const NoticeChannel& channel = ChannelOf(m_Kind);
    GetNode().SetPosition(PlaceOf(channel));
    LayOut(WidthOf(channel));
    if (m_spriteIcon)
        m_spriteIcon->SetActive(notice.ShowsIcon);

    Node& line = m_NoticeLable->GetNode();
    // The window may be used again for the next notice, and a scroll still running from the last
    // one would go on moving the line after it is placed below.
    line.Get<PositionTween>()->Stop();
    m_NoticeLable->SetRichText(notice.RichText);
    m_ScrollPending = m_NoticeLable->Width() > RoomOf(channel);
    m_NoticeLable->SetPivot(m_ScrollPending ? Pivot::Left : Pivot::Center);
    line.SetPosition(m_ScrollPending ? ScrollStartOf(channel) : Vec3(0));
    // A scrolling text gets extra time: 6 seconds with a lengthTime of 4 make 10, and the scroll
    // starts when 5 are left.
    m_LifeTime = m_Duration = notice.PlayTime + (m_ScrollPending ? NoticMgr::TimesOf(m_Kind).lengthTime : 0);
}

void NoticeScroller::OnUpdate(f32 delta) {
    GetNode().SetPosition(PlaceOf(ChannelOf(m_Kind)));  // A notice may outlast its stage.
    m_LifeTime -= delta;
    if (m_ScrollPending && m_LifeTime <= m_Duration / 2) {
        m_ScrollPending = false;
        const NoticeChannel& channel = ChannelOf(m_Kind);
        const Vec3 start = ScrollStartOf(channel);
        // The shift is negative, so the line runs left until its right end meets the edge of the
        // room. With a room of 300 and a text of 500, it goes from x -150 to -350.
        const Vec3 end = start + Vec3(RoomOf(channel) - m_NoticeLable->Width(), 0, 0);
        const Ref<PositionTween> scroll = m_NoticeLable->GetNode().Get<PositionTween>();
        scroll->Start(start, end, scroll->Duration);
    }
    if (m_LifeTime <= 0)
        ShutDown();
}

// Parts that a window's layout lacks are skipped. At a width of 430 the sign stands at 22 - 215 =
// -193, and the line is 360 wide.
void NoticeScroller::LayOut(f32 width) {
    if (const Ref<Sprite> plate = GetNode().TryFind<Sprite>("Plate"))
        plate->SetSize({width, plate->Height()});
    if (const Ref<Node> sign = GetNode().TryFind("Sign"))
        sign->SetPosition({SignInset - width / 2, 0, 0});
    if (const Ref<Widget> line = GetNode().TryFind<Widget>("playerpanel")) {
        line->SetSize({width - SignRoom, line->Height()});
        line->GetNode().SetPosition({LineShift, 0, 0});
    }
}

void NoticeScroller::ShutDown() {
    NoticeChannel& channel = ChannelOf(m_Kind);
    WindowsManager::Instance().DestroyWindow(channel.WindowPath);
    // Freed here as well as in OnDestroy, because a window that is only hidden on closing does not
    // reach OnDestroy.
    channel.ISplayNotiy = true;
}

void NoticeScroller::HideObj(bool show) {
    // The state is noted before the window is switched off, so a strip that was already closed is
    // not brought up by a later true.
    if (!show)
        m_WasShown = GetNode().IsActive();
    GetNode().SetActive(show && (m_WasShown || GetNode().IsActive()));
}

void NoticeScroller::OnDestroy() {
    View::OnDestroy();
    ChannelOf(m_Kind).ISplayNotiy = true;
}

void GlobalNotice::OnCreate() {
    UIRegistrationEvent(UIEvent::HideNotiy, [this](bool show) { HideObj(show); });
}

void GlobalNotice_1::OnCreate() {
    Instance = this;
    WindowsManager::Instance().SetCommonWindow(WindowPath);
}

void GlobalNotice_2::OnCreate() {
    Instance = this;
    WindowsManager::Instance().SetCommonWindow(WindowPath);
}
