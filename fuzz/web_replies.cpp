// The data of every web reply that a window reads, as a broken or hostile service may send it: the leader boards, the
// profile and its linked accounts, the VIP levels, the mailbox, the promotion's earnings and totals, the trade's
// balance, bands, records, switches and the terms of one trade, the notices, the shop's packages, the hall's rooms,
// the table's cannon and feature switches, another player's card and head. Each reader gets the same document, where
// its window looks, and then what the window makes of what it read.
#include <limits>

#include "base/date_time.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "fuzz/fuzz_input.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "platform/web/promotion_web.h"
#include "platform/web/web_account.h"
#include "rewards/binding/social_binding.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/profile/person_info.h"
#include "rewards/promotion/extension_wnd.h"
#include "rewards/ranks/ui_rank_item_new_element.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "scene_hud/user_prop_state.h"
#include "shop/notices/ui_notice_wnd.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"
#include "shop/trade/trade_record_list_wnd.h"
#include "shop/trade/trade_rules.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "social/friends/ui_new_user_info_show_wnd.h"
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
    // The linked accounts' reply, and the reward for linking the first.
    if (data["main"].IsObject())
        (void)WebAccount::HasSocialAccount(data["main"]);
    for (const char* amount : {"firstband", "awardgold"})
        (void)GetRewardWnd::CountText(data["bandaward"][amount].Text());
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
    std::vector<MoneylistInfo> earnings = PromotionWeb::ReadEarnings(body);
    ExtensionWnd::SortEarnings(earnings);
    (void)ExtensionWnd::PageCount(earnings.size());
    for (const MoneylistInfo& entry : earnings) {
        (void)ExtensionIteminfo::MaskAccount(entry.accountname);
        (void)ExtensionIteminfo::ShortTime(entry.create_time);
    }
    for (const char* total : {"all_score", "today_score", "score"})
        (void)ExtensionWnd::Hundredths(body[total].Text());
    const std::string url = body["url"].Text();
    if (PromotionWeb::IsWebLink(url))
        (void)PromotionWeb::QueryValue(url);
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
    // The hall's trade button, and the other side of one trade.
    (void)HallLoginUI_Btns::ReadTradeSwitches(data);
    (void)TradeExchangeComfirmInfoWnd::IsPictureAddress(data["tarvo"]["profile_path"].Text());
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

void Rooms(const Json& data) {
    for (const FishRoomListItemData& room : ReadRoomList(data).fishroomconfig) {
        for (const i32 figure : {room.mingold, room.gunmin, room.gunmax})
            (void)InThousands(figure);
    }
}

// What a table's cannon list and skill bar take of the switches.
void Switches(const Json& data) {
    const UserPropStateDomain state = UserPropStateDomain::Read(data);
    for (const std::string* list :
         {&state.cannons, &state.cannonstitle, &state.cannonvips, &state.items, &state.itemstitle})
        (void)UserPropStateDomain::Entries(*list);
}

// Another player's card, and the nickname under a head, cut to what its label holds.
void People(const Json& data) {
    (void)UINewUserInfoShowWnd::ReadUser(data);
    constexpr std::size_t HeadLabelLength = 16;
    const std::string nickname = data["nickname"].Text();
    if (Utf16Length(nickname) > HeadLabelLength)
        (void)Utf16Left(nickname, HeadLabelLength);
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
        Rooms(data);
        Switches(data);
        People(data);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
