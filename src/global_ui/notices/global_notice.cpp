#include "global_ui/notices/global_notice.h"

#include "config/tables/social.h"
#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(GlobalNotice);
REGISTER_WINDOW(GlobalNotice_1);
REGISTER_WINDOW(GlobalNotice_2);

namespace {

struct Channel {
    NotiyEnum Kind;
    std::string_view WindowPath;
    f32 Height;       // On the screen.
    f32 WidestStill;  // A wider text scrolls.
    Vec3 ScrollStart;
    f32 ScrollRoom;           // How much of a scrolling text is in view.
    bool ISplayNotiy = true;  // Free for the next notice.
};

std::array<Channel, 3> channels{{
    {NotiyEnum::NoticeInfoGamePlayer, GlobalNotice::WindowPath, 184, 900, {-371, 2, 0}, 900},
    {NotiyEnum::NoticeInfo, GlobalNotice_1::WindowPath, 246, 946, {-446, 0, 0}, 922},
    {NotiyEnum::NoticeBossInfo, GlobalNotice_2::WindowPath, 60, 946, {-446, 0, 0}, 922},
}};

Channel& ChannelOf(NotiyEnum kind) {
    return channels[static_cast<size_t>(kind)];
}

void Open(Channel& channel, const Notiybase& notice) {
    static const Lifetime forEver;
    channel.ISplayNotiy = false;
    WindowsManager::Instance().OpenWindow(
        channel.WindowPath, {forEver, [notice](Node& window) { window.Get<NoticeScroller>()->ShowNotice(notice); }});
}

}  // namespace

void NoticeScroller::PollChannels(NoticMgr& queues) {
    for (Channel& channel : channels) {
        if (const Notiybase* notice = channel.ISplayNotiy ? queues.NotiyInfo(channel.Kind) : nullptr)
            Open(channel, *notice);
    }
}

void NoticeScroller::CloseChannels() {
    for (Channel& channel : channels) {
        WindowsManager::Instance().DiscardWindow(channel.WindowPath);
        channel.ISplayNotiy = true;
    }
}

void NoticeScroller::Bind(Bindings& bindings) {
    BIND_FIELD(m_NoticeLable);
    BIND_FIELD(m_spriteIcon);
}

void NoticeScroller::ShowNotice(const Notiybase& notice) {
    const Channel& channel = ChannelOf(m_Kind);
    GetNode().SetPosition({0, channel.Height, 0});
    if (m_spriteIcon)
        m_spriteIcon->SetActive(notice.ShowsIcon);

    Node& line = m_NoticeLable->GetNode();
    line.Get<PositionTween>()->Stop();
    m_NoticeLable->SetRichText(notice.RichText);
    m_ScrollPending = m_NoticeLable->Width() > channel.WidestStill;
    m_NoticeLable->SetPivot(m_ScrollPending ? Pivot::Left : Pivot::Center);
    line.SetPosition(m_ScrollPending ? channel.ScrollStart : Vec3(0));
    m_LifeTime = m_Duration = notice.PlayTime + (m_ScrollPending ? NoticMgr::TimesOf(m_Kind).lengthTime : 0);
}

void NoticeScroller::OnUpdate(f32 delta) {
    m_LifeTime -= delta;
    if (m_ScrollPending && m_LifeTime <= m_Duration / 2) {
        m_ScrollPending = false;
        const Channel& channel = ChannelOf(m_Kind);
        const Vec3 end = channel.ScrollStart + Vec3(channel.ScrollRoom - m_NoticeLable->Width(), 0, 0);
        const Ref<PositionTween> scroll = m_NoticeLable->GetNode().Get<PositionTween>();
        scroll->Start(channel.ScrollStart, end, scroll->Duration);
    }
    if (m_LifeTime <= 0)
        ShutDown();
}

void NoticeScroller::ShutDown() {
    Channel& channel = ChannelOf(m_Kind);
    WindowsManager::Instance().DestroyWindow(channel.WindowPath);
    channel.ISplayNotiy = true;
}

void NoticeScroller::HideObj(bool show) {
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
