// The card of a prize that came with card data: asked for with the player's password, then shown, and never left
// behind in a hidden panel.
#include "base/numbers.h"
#include "core/native_interface.h"
#include "core/string_table.h"
#include "net/net_services.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

void UIShopRecordWnd::HideSeeInfo(u32 id, const std::string& name) {
    SeeInfo->SetActive(true);
    m_SendPanel->SetActive(true);
    m_InfoPanel->SetActive(false);
    InfoSendPass->SetText("");
    SendName = name;
    IsSend = true;
    m_Confirm->SetName(std::to_string(id));
}

// The confirm button carries the record's id in its name.
void UIShopRecordWnd::OnClick() {
    const u32 id = Parse<u32>(m_Confirm->Name()).value_or(0);
    if (IsSend)
        SendSever(id);
    else
        HideCardPanel();
}

void UIShopRecordWnd::SendSever(u32 id) {
    const PasswordDigests digests = NativeInterface::ComputeCrc(InfoSendPass->Text());
    CL_Cmd_ViewRoleExchange request;
    request.DWID = id;
    request.SendPasswordCrc1 = digests[0];
    request.SendPasswordCrc2 = digests[1];
    request.SendPasswordCrc3 = digests[2];
    NetServices::Instance().Send(request);
}

void UIShopRecordWnd::InfoSever(const tagCardInfo& card) {
    IsSend = false;
    InfoSendPass->SetText("");
    m_SendPanel->SetActive(false);
    m_InfoPanel->SetActive(true);
    Number->SetText(StringTable::Fill("kzv_Shop05", card.Card));
    Cami->SetText(StringTable::Fill("kzv_Shop06", card.CardPasswd));
    mianzhi->SetText(StringTable::Fill("kzv_Shop07", SendName));
}

// The typed password never stays behind in a hidden panel, nor do the card's secrets.
void UIShopRecordWnd::HideCardPanel() {
    InfoSendPass->SetText("");
    Number->SetText("");
    Cami->SetText("");
    IsSend = false;
    SeeInfo->SetActive(false);
}
