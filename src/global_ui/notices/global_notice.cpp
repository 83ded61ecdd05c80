#include "global_ui/notices/global_notice.h"

#include "config/tables/social.h"
#include "core/logic/logic_manager.h"
#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(GlobalNotice);
REGISTER_WINDOW(GlobalNotice_1);
REGISTER_WINDOW(GlobalNotice_2);

namespace {

// A channel's strip is laid out in its window (assets/Kit/global_ui.xml), and is as wide as the stage gives it room.
struct Channel {
    NotiyEnum Kind;
    std::string_view WindowPath;
    f32 Height;               // On the screen, at a table.
    Vec2 InHall;              // Clear of the hall's room cards and buttons.
    f32 HallWidth;            // Of the strip in the hall, between its buttons.
    f32 TableWidth;           // Over the sea, where most broadcasts fit whole.
    f32 LineY;                // Of the text in the strip.
    bool ISplayNotiy = true;  // Free for the next notice.
};

// The system's strip runs under the head bar's purses; in the hall the other two, narrower, lie either side of its
// middle between its buttons and the button bar. At a table the strips of players and boxes have room for 900 and 922
// units of text, and the system's, which stops short of the ping in the top corner, for 746.
std::array<Channel, 3> channels{{
    {NotiyEnum::NoticeInfoGamePlayer, GlobalNotice::WindowPath, 184, {-352, -251}, 430, 1034, 2},
    {NotiyEnum::NoticeInfo, GlobalNotice_1::WindowPath, 263, {0, 263}, 660, 880, 0},
    {NotiyEnum::NoticeBossInfo, GlobalNotice_2::WindowPath, 60, {352, -251}, 430, 1056, 0},
}};

// The parts of a strip across its width: the sign on the left, then the clipped line, which fades at both ends.
constexpr f32 SignRoom = 70;
constexpr f32 SignInset = 22;
constexpr f32 LineShift = 24;
constexpr f32 FadeWidth = 32;

bool IsInHall() {
    return LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL;
}

f32 WidthOf(const Channel& channel) {
    return IsInHall() ? channel.HallWidth : channel.TableWidth;
}

// How wide a text may be and still stand whole in the strip; a wider one scrolls.
f32 RoomOf(const Channel& channel) {
    return WidthOf(channel) - SignRoom - 2 * FadeWidth;
}

Vec3 ScrollStartOf(const Channel& channel) {
    return {-RoomOf(channel) / 2, channel.LineY, 0};
}

Vec3 PlaceOf(const Channel& channel) {
    if (IsInHall())
        return Vec3(channel.InHall, 0);
    return {0, channel.Height, 0};
}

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
    GetNode().SetPosition(PlaceOf(channel));
    LayOut(WidthOf(channel));
    if (m_spriteIcon)
        m_spriteIcon->SetActive(notice.ShowsIcon);

    Node& line = m_NoticeLable->GetNode();
    line.Get<PositionTween>()->Stop();
    m_NoticeLable->SetRichText(notice.RichText);
    m_ScrollPending = m_NoticeLable->Width() > RoomOf(channel);
    m_NoticeLable->SetPivot(m_ScrollPending ? Pivot::Left : Pivot::Center);
    line.SetPosition(m_ScrollPending ? ScrollStartOf(channel) : Vec3(0));
    m_LifeTime = m_Duration = notice.PlayTime + (m_ScrollPending ? NoticMgr::TimesOf(m_Kind).lengthTime : 0);
}

void NoticeScroller::OnUpdate(f32 delta) {
    GetNode().SetPosition(PlaceOf(ChannelOf(m_Kind)));  // A notice may outlast its stage.
    m_LifeTime -= delta;
    if (m_ScrollPending && m_LifeTime <= m_Duration / 2) {
        m_ScrollPending = false;
        const Channel& channel = ChannelOf(m_Kind);
        const Vec3 start = ScrollStartOf(channel);
        const Vec3 end = start + Vec3(RoomOf(channel) - m_NoticeLable->Width(), 0, 0);
        const Ref<PositionTween> scroll = m_NoticeLable->GetNode().Get<PositionTween>();
        scroll->Start(start, end, scroll->Duration);
    }
    if (m_LifeTime <= 0)
        ShutDown();
}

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
