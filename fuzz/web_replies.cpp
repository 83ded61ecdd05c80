// The data of every web reply that a window reads, as a broken or hostile service may send it: the leader boards, the
// profile and its linked accounts, the VIP levels, the mailbox, the promotion's earnings and totals, the trade's
// balance, bands and records, the notices and the shop's packages. Each reader gets the same document, where its
// window looks, and then what the window makes of what it read.
#include <limits>

#include "base/date_time.h"
#include "base/json.h"
#include "base/numbers.h"
#include "fuzz/fuzz_input.h"
#include "rewards/binding/social_binding.h"
#include "rewards/profile/person_info.h"
#include "rewards/promotion/extension_wnd.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "shop/notices/ui_notice_wnd.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/trade/trade_record_list_wnd.h"
#include "shop/trade/trade_rules.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "social/mail/ui_email_new_wnd.h"

namespace {

void Ranks(const Json& data) {
    for (const Json& element : data["bank"]["detail"].Items()) {
        if (const auto model = NewRankInfoModel::From(element)) {
            (void)BuiltInHeadOf(model->headid);
            (void)Parse<u8>(model->viplevel);
        }
    }
    (void)DateTime::Parse(data["timeconfig"]["nexttime"].Text());
}

void Profile(const Json& data) {
    if (const auto info = PersonInfo::From(data["main"], PersonInfo{})) {
        (void)info->Progress();
        (void)info->BuiltInHead();
    }
    (void)ApplyBindingState(data);
}

void Vip(const Json& data) {
    if (const auto reply = RewardObjDomain::Read(data)) {
        (void)VipDetailWnd::Progress(reply->main.needcharge, reply->main.chargenum);
        for (const RewardItemDomain& level : reply->vipconfig) {
            for (const std::string* tip : {&level.jjtip, &level.weektip, &level.monthtip})
                (void)VipRewardTip::Parse(*tip);
        }
    }
}

void Mailbox(const Json& data) {
    for (const Json& mail : data["detail"].Items()) {
        const MailInfoModel model = MailInfoModel::FromJson(mail);
        (void)model.Id();
        (void)model.GoldText();
        (void)model.Date();
        (void)model.IsRead();
    }
}

// The promotion reads its earnings and totals from the whole body, not from an envelope's data.
void Promotion(const Json& body) {
    std::vector<MoneylistInfo> earnings = ExtensionWnd::ReadEarnings(body);
    ExtensionWnd::SortEarnings(earnings);
    (void)ExtensionWnd::PageCount(earnings.size());
    for (const MoneylistInfo& entry : earnings) {
        (void)ExtensionIteminfo::MaskAccount(entry.accountname);
        (void)ExtensionIteminfo::ShortTime(entry.create_time);
    }
    for (const char* total : {"all_score", "today_score", "score"})
        (void)ExtensionWnd::Hundredths(body[total].Text());
    const std::string url = body["url"].Text();
    if (ExtensionWnd::IsWebLink(url))
        (void)ExtensionWnd::QueryValue(url);
}

void Trade(const Json& data) {
    (void)UITarvoFishCoinTradeWnd::ReadLaunch(data);
    if (const auto bands = UITarvoFishCoinTradeWnd::ReadBands(data)) {
        for (const i64 amount : {i64{0}, i64{1}, i64{1000}, std::numeric_limits<i64>::max()})
            (void)TradeRules::Diamonds(amount, TradeRules::PickRatio(*bands, amount));
    }
    for (const Json& record : data["detail"].Items()) {
        if (record.IsObject())
            (void)TradeRules::StateColour(TradeRecordInfoModel::Read(record).status);
    }
    (void)TradeRules::PresetHead(data["your"]["headid"].Text());
}

void Notices(const Json& data) {
    const DateTime now = *DateTime::Make(2024, 3, 7, 9, 5);
    for (const Json& notice : data["detail"].Items()) {
        const UINoticeWnd::NoticeElement element = UINoticeWnd::NoticeElement::Read(notice);
        (void)TradeRules::IsNoticeCurrent(element.BeginTime, element.EndTime, now);
    }
}

void Shop(const Json& data) {
    for (const ChargeProductDomain& package : ReadChargeProductList(data).detail) {
        (void)ShownGold(package.gold, true, package.firstgivegoldratio);
        (void)PriceText(package.usd);
    }
}

void FuzzOne(ByteView bytes) {
    const std::optional<Json> body = Json::Parse(AsText(bytes));
    if (!body)
        return;
    Promotion(*body);
    // The others read the envelope's data; a whole envelope is tried too, as a reader may be handed either.
    for (const Json& data : {*body, (*body)["data"]}) {
        Ranks(data);
        Profile(data);
        Vip(data);
        Mailbox(data);
        Trade(data);
        Notices(data);
        Shop(data);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
