// The one-line windows in which notices are shown, one for each channel: narrow strips in the hall, wide ones over the
// sea. A text that is too long stands still for half its time and then scrolls to its end. While a window is hidden its
// time does not run.
#pragma once

#include "core/windows/view.h"
#include "global_ui/notices/notic_mgr.h"

class Label;

class NoticeScroller : public View {
public:
    // Opens the window of each free channel that has a notice waiting.
    static void PollChannels(NoticMgr& queues);
    static void CloseChannels();

    void ShowNotice(const Notiybase& notice);
    // Closes the window and frees its channel.
    void ShutDown();
    // False hides the window; true brings it back if it was shown.
    void HideObj(bool show);

    void Bind(Bindings& bindings) override;

protected:
    explicit NoticeScroller(NotiyEnum kind) : m_Kind(kind) {}

    void OnDestroy() override;

private:
    void OnUpdate(f32 delta) override;
    // Sizes the strip's plate and line to the width, and puts the sign at its left end.
    void LayOut(f32 width);

    NotiyEnum m_Kind;
    Ref<Label> m_NoticeLable;
    Ref<Node> m_spriteIcon;
    f32 m_LifeTime = 0;
    f32 m_Duration = 0;
    bool m_ScrollPending = false;
    bool m_WasShown = false;
};

// Players' broadcasts. It is destroyed after each, and listens to HideNotiy.
class GlobalNotice final : public NoticeScroller {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/SystyemNotice";
    static constexpr WindowLifetime WindowLife{LivesWith::Run, WhenClosed::Hidden};

    GlobalNotice() : NoticeScroller(NotiyEnum::NoticeInfoGamePlayer) {}

private:
    void OnCreate() override;
};

// The system's broadcasts. This and the next are only hidden between notices.
class GlobalNotice_1 final : public NoticeScroller {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/SystyemNotice_1";
    static constexpr WindowLifetime WindowLife{LivesWith::Run, WhenClosed::Hidden};
    static inline Ref<GlobalNotice_1> Instance;

    GlobalNotice_1() : NoticeScroller(NotiyEnum::NoticeInfo) {}

private:
    void OnCreate() override;
};

// Opened random-multiplier boxes.
class GlobalNotice_2 final : public NoticeScroller {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/SystyemNotice_2";
    static constexpr WindowLifetime WindowLife{LivesWith::Run, WhenClosed::Hidden};
    static inline Ref<GlobalNotice_2> Instance;

    GlobalNotice_2() : NoticeScroller(NotiyEnum::NoticeBossInfo) {}

private:
    void OnCreate() override;
};
