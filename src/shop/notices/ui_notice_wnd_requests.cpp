// What the notices ask of the web service, and how a notice of its reply reads.
#include "platform/web/web_parameters.h"
#include "shop/notices/ui_notice_wnd.h"

namespace {

constexpr const char* GameNotices = "01";
constexpr const char* ActivityNotices = "02";

}  // namespace

UINoticeWnd::NoticeElement UINoticeWnd::NoticeElement::Read(const Json& notice) {
    return {DateTime::Parse(notice["starttime"].Text()), DateTime::Parse(notice["endtime"].Text()),
            notice["title"].Text(), notice["content"].Text(), notice["srcnickname"].Text()};
}

Routine UINoticeWnd::LoadNotices(u32 generation, bool gameNotices) {
    auto request =
        WebService::Post("V1_E_003", NoticeGetInputParameter{.type = gameNotices ? GameNotices : ActivityNotices});
    const std::optional<Json> data = co_await request;
    // After a toggle the earlier list would add its rows beside the new one's.
    if (!data || generation != m_Generation)
        co_return;
    NoticeList.clear();
    for (const Json& notice : (*data)["detail"].Items())
        NoticeList.push_back(NoticeElement::Read(notice));
    NoDataSprite->SetActive(NoticeList.empty());
    UpdateNoteView();
    GetNode().SetActive(true);
}
