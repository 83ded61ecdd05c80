// The operator's announcements, game notices and activity notices, from the web service. It lists the titles of those
// that are current by the device's clock and shows the body of the chosen one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "shop/notices/ui_notice_element.h"

class Label;
class ScrollView;

class UINoticeWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "LogonRes/prefab/UI/UINoticeWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Logon};
    static std::span<const WidgetField<UINoticeWnd>> DeclaredWidgets();

    struct NoticeElement {
        std::optional<DateTime> BeginTime, EndTime;  // Nothing for a time that cannot be read.
        std::string Title, Context, Inscribed;

        static NoticeElement Read(const Json& notice);
    };

    // Closes the wait box and the window.
    static void DestroyWindow();
    // Closes the wait box only.
    static void Destroy();

    void NoticeGetHttpRequest();
    void UpdateNoteView();
    void OnGameNoticeType();
    void OnGameActivityType();

    const std::vector<NoticeElement>& Notices() const { return NoticeList; }

private:
    void OnCreate() override;
    void OnClose();
    void ShowType(bool gameNotices);
    void ShowNotice(const std::string& title, const std::string& context, const std::string& inscribed);
    Routine LoadNotices(u32 generation, bool gameNotices);

    std::vector<NoticeElement> NoticeList;
    bool isOnGameNotice = true;
    // Counts the requests, so that only the newest reply fills the list.
    u32 m_Generation = 0;

    Ref<Node> m_Gird, m_Item, NoDataSprite, CloseBtn;
    Ref<ScrollView> TitleScrollView;
    Ref<Label> TitleLabel, ContentLabel, InscribedLabel;
};
