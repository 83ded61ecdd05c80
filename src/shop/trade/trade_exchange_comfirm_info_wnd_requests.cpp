// What the trade's confirmation asks the web service: the terms of the trade and who receives it, shown as they
// come, and then the trade itself.
#include "base/log.h"
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/net/http.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "platform/web/web_parameters.h"
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"
#include "shop/trade/trade_rules.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 TipSeconds = 3;
constexpr const char* NotBoundCode = "9707";
// A head picture is small; anything larger is not one.
constexpr std::size_t MaxPictureBytes = 512 * 1024;
// Given to the decoder besides the byte limit, because a small compressed file can unpack into a
// very large picture.
constexpr int MaxPictureSide = 512;

void Tip(std::string_view text) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(text, TipSeconds);
}

}  // namespace

bool TradeExchangeComfirmInfoWnd::IsPictureAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

Routine TradeExchangeComfirmInfoWnd::Confirm() {
    // Kept across the wait, so the answer is read as the kind of trade that was asked about.
    const bool exchange = isExchange;
    auto request = exchange ? WebService::Post("V1_E_001B", ExchangeComfirmInputParameter{.tarvousername = m_Id})
                            : WebService::Post("V1_E_002B", TransactionComfirmInputParameter{.userid2 = m_Id});
    const std::optional<Json> data = co_await request;
    // On failure the labels stay blank and the preset head remains, as OnFirstFrame left them.
    if (!request.Succeeded())
        co_return;
    if (exchange)
        ShowExchangeTerms(data.value_or(Json()));
    else
        ShowTransferTerms(data.value_or(Json()));
}

// The terms and the receiver are read separately, so if one is missing only its own part is
// blanked. The ratio and the diamonds come from this window and not from the answer: a ratio of 10
// is shown as "10 : 1".
void TradeExchangeComfirmInfoWnd::ShowExchangeTerms(const Json& data) {
    if (const Json fina = data["fina"]; fina.IsObject()) {
        RotioViewContentLabel->SetText(std::to_string(ratio) + " : 1");
        DiamondViewContentLabel->SetText(std::to_string(m_Diamonds));
        ExchangeTipLabel->SetText(fina["tip"].Text());
    } else {
        for (const Ref<Label>& label : {RotioViewContentLabel, DiamondViewContentLabel, ExchangeTipLabel})
            label->SetText("");
    }
    if (const Json tarvo = data["tarvo"]; tarvo.IsObject()) {
        NicknameLabel->SetText(tarvo["nickname"].Text());
        StartRoutine(LoadLocalImage(tarvo["profile_path"].Text()));
    } else {
        ShowPresetHead();
        NicknameLabel->SetText("");
    }
}

void TradeExchangeComfirmInfoWnd::ShowTransferTerms(const Json& data) {
    TransactionTipLabel->SetText(data["fina"]["tip"].Text());
    if (const Json your = data["your"]; your.IsObject()) {
        // A transfer's head is one of the game's own faces, so nothing is downloaded. If headid
        // gives no preset, the head already shown stays.
        if (const auto head = TradeRules::PresetHead(your["headid"].Text()))
            UserHeadImageSprite->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(*head, 0));
        NicknameLabel->SetText(your["nickname"].Text());
    } else {
        ShowPresetHead();
        NicknameLabel->SetText("");
    }
}

// The address is taken by value because the routine is suspended during the download, when the
// caller's temporary string is already gone.
Routine TradeExchangeComfirmInfoWnd::LoadLocalImage(std::string address) {
    if (!IsPictureAddress(address)) {
        ShowPresetHead();
        co_return;
    }
    auto load = Http::Get(address);
    const HttpResponse response = co_await load;
    std::optional<Image> image;
    // The size is checked before decoding: a body of exactly 524288 bytes is still decoded, one
    // byte more is not.
    if (response.Ok() && response.Body.size() <= MaxPictureBytes)
        image = Image::Decode(AsBytes(response.Body), MaxPictureSide);
    // Failed downloads, oversized bodies and undecodable data all end here, and the last two are
    // both logged as "not a picture".
    if (!image) {
        LogError("The receiver's picture could not be read: {}", response.Ok() ? "not a picture" : response.Error);
        ShowPresetHead();
        co_return;
    }
    UserHeadImageSprite->SetPicture(Picture(Texture::FromImage(std::move(*image))));
}

// Sends the trade and sorts the answer: no code, then the unbound account, then any other refusal,
// and last success. Each refusal shows a tip and leaves the window open, so the player can press
// again.
Routine TradeExchangeComfirmInfoWnd::Commit() {
    auto request =
        isExchange
            ? WebService::Post("V1_E_001C", ExchangeCommitInputParameter{.tarvousername = m_Id,
                                                                         .gold = m_Amount,
                                                                         .diamond = std::to_string(m_Diamonds),
                                                                         .radio = std::to_string(ratio)})
            : WebService::Post("V1_E_002C", TransactionCommitInputParameter{.userid2 = m_Id, .amount = m_Amount});
    request.AcceptAnyCode();
    co_await request;
    // Cleared before any of the returns below; otherwise a refused trade would leave the button
    // held.
    m_Commit.Clear();
    if (request.Code().empty())
        co_return Tip("Request Fail!");
    if (request.Code() == NotBoundCode)
        co_return Tip("Tourist account can not initiate transaction, please bind first");
    // The service's own message is preferred, and the general text stands in when it is empty.
    if (!request.Succeeded())
        co_return Tip(request.Message().empty() ? "Request Fail!" : request.Message());
    // The trade window may have been closed during the wait, so it is asked to launch its request
    // only if it still exists.
    if (const Ref<UITarvoFishCoinTradeWnd> trade = UITarvoFishCoinTradeWnd::Instance)
        trade->TransactionAndExchangeLaunchRequest();
    Tip("Submitted successfully");
    // Closing comes last, as this routine belongs to the window being closed and must not touch it
    // afterwards.
    WindowsManager::Instance().Close<TradeExchangeComfirmInfoWnd>();
}
