#include "rewards/vip/vip_detail_wnd.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(VipDetailWnd);
REGISTER_WINDOW(VipDescriptWnd);

namespace {

constexpr const char* InfoCode = "V1_E_006A";
constexpr const char* ClaimCode = "V1_E_006B";
constexpr std::string_view RowNames[] = {"Daily", "Weekly", "Monthly"};

std::optional<std::string> TextOf(const Json& value) {
    return value.IsText() ? value.TryText() : std::nullopt;
}

template <class T>
std::optional<T> NumberOf(const Json& value) {
    return value.IsNumber() || value.IsText() ? value.TryNumber<T>() : std::nullopt;
}

}  // namespace

std::optional<RewardObjDomain> RewardObjDomain::Read(const Json& data) {
    const Json list = data["vipconfig"];
    const Json main = data["main"];
    if (!list.IsArray() || !main.IsObject())
        return std::nullopt;
    RewardObjDomain reply;
    for (const Json& item : list.Items()) {
        const auto level = NumberOf<i32>(item["level"]);
        const auto daily = TextOf(item["jjtip"]), weekly = TextOf(item["weektip"]), monthly = TextOf(item["monthtip"]);
        if (!level || !daily || !weekly || !monthly)
            return std::nullopt;
        reply.vipconfig.push_back({*level, *daily, *weekly, *monthly});
    }
    const auto need = NumberOf<u32>(main["needcharge"]), all = NumberOf<u32>(main["chargenum"]);
    const auto content = TextOf(main["tqsmcontent"]);
    const auto level = NumberOf<i32>(main["viplevel"]), next = NumberOf<i32>(main["nexlevel"]);
    if (!need || !all || !content || !level || !next)
        return std::nullopt;
    reply.main = {*need, *all, *content, *level, *next};
    return reply;
}

std::optional<VipRewardTip> VipRewardTip::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '_');
    if (fields.size() != 3)
        return std::nullopt;
    return VipRewardTip{fields[0], fields[1], fields[2]};
}

f32 VipDetailWnd::Progress(u32 needcharge, u32 chargenum) {
    if (chargenum == 0)
        return 1;
    if (needcharge >= chargenum)
        return 0;
    return static_cast<f32>(chargenum - needcharge) / static_cast<f32>(chargenum);
}

std::span<const WidgetField<VipDetailWnd>> VipDetailWnd::DeclaredWidgets() {
    static constexpr WidgetField<VipDetailWnd> widgets[]{
        WidgetAt<&VipDetailWnd::curVipIcon>("CurVipInfo/CurVipLevel"),
        WidgetAt<&VipDetailWnd::nextVipIcon>("CurVipInfo/NextVipLevel"),
        WidgetAt<&VipDetailWnd::vipSlider>("CurVipInfo/ProgressBg"),
        WidgetAt<&VipDetailWnd::vipValue>("CurVipInfo/ProgressBg/Label"),
        WidgetAt<&VipDetailWnd::curRewardVipLevel>("TargetVip"),
        WidgetAt<&VipDetailWnd::vipLevelSprite>("Head"),
        WidgetAt<&VipDetailWnd::userImageIcon>("Head/Texture"),
        WidgetAt<&VipDetailWnd::paoTaiSprite>("PaoTaiSprite"),
    };
    return widgets;
}

void VipDetailWnd::OnCreate() {
    Instance = this;
    Node& root = GetNode();
    mTweenScale = root.Get<ScaleTween>();
    BindWidgets(*this);
    for (const std::string_view row : RowNames)
        ItemTransforms.push_back(root.Find(Format("VipAwardScroll/Grid/{0}", row)));
    initView();
    GetVipRewardInfo();
}

void VipDetailWnd::OnShow() {
    if (mTweenScale)
        mTweenScale->Restart();
}

void VipDetailWnd::initView() {
    OnClick("CloseWnd", [] { WindowsManager::Instance().Close<VipDetailWnd>(); });
    OnClick("RightArrow", [this] { Page(1); });
    OnClick("LeftArrow", [this] { Page(-1); });
    OnClick("DetailBtn", [this] {
        if (!rewardObjDomain)
            return;
        const std::string text = rewardObjDomain->main.tqsmcontent;
        WindowsManager::Instance().Open<VipDescriptWnd>(this, [text](VipDescriptWnd& window) {
            window.setVipDetail(text.empty() ? StringTable::GetString("vip_no_privileges") : text);
        });
    });
    // The shop is a page below the dialogs: this window makes way for it, or the player would see nothing happen.
    OnClick("CurVipInfo/BuyBtn", [] {
        WindowsManager::Instance().Close<VipDetailWnd>();
        GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
    });
}

void VipDetailWnd::Page(i32 step) {
    if (!rewardObjDomain || rewardObjDomain->vipconfig.empty())
        return;
    const i32 last = static_cast<i32>(rewardObjDomain->vipconfig.size()) - 1;
    curVipPosition = std::clamp(curVipPosition + step, 0, last);
    frushRewardList(rewardObjDomain->vipconfig[static_cast<std::size_t>(curVipPosition)]);
    ShowLevel(rewardObjDomain->vipconfig[static_cast<std::size_t>(curVipPosition)].level);
}

void VipDetailWnd::ShowLevel(i32 level) {
    curRewardVipLevel->SetSprite(GlobalHallUIMgr::VipBadge(level, "VIP{0}"));
    vipLevelSprite->SetSprite(GlobalHallUIMgr::VipFrame(level));
    paoTaiSprite->SetSprite(Format("vip_pao_tai{0}", level));
    GameTools::SetLabelText(Ref<Node>(&GetNode()), "TargetCaption", StringTable::Fill("vip_rewards_of", level));
}

void VipDetailWnd::GetVipRewardInfo() {
    m_Info.Post(this, InfoCode, VipRewardHttpParams(), [this](const Json& data) {
        if (auto reply = RewardObjDomain::Read(data)) {
            rewardObjDomain = std::move(reply);
            frushUiData(*rewardObjDomain);
        } else
            GlobalHallUIMgr::Instance().ShowSystemTipsUI("Request Fail!", 3);
    });
}

void VipDetailWnd::GetVipRewardInfoext() {
    m_Info.Post(this, InfoCode, VipRewardHttpParams(), [this](const Json& data) {
        auto reply = RewardObjDomain::Read(data);
        if (!reply)
            return GlobalHallUIMgr::Instance().ShowSystemTipsUI("Request Fail!", 3);
        rewardObjDomain = std::move(reply);
        if (curVipPosition >= 0 && static_cast<std::size_t>(curVipPosition) < rewardObjDomain->vipconfig.size())
            frushRewardList(rewardObjDomain->vipconfig[static_cast<std::size_t>(curVipPosition)]);
    });
}

void VipDetailWnd::frushUiData(const RewardObjDomain& reply) {
    const RewardMainInfoDomain& main = reply.main;
    vipValue->SetText(StringTable::Fill("ohtertext278", main.needcharge, main.nexlevel));
    curVipIcon->SetSprite(GlobalHallUIMgr::VipBadge(main.viplevel, "VIP{0}"));
    nextVipIcon->SetSprite(GlobalHallUIMgr::VipBadge(main.nexlevel, "VIP{0}"));
    vipSlider->SetValue(Progress(main.needcharge, main.chargenum));
    if (main.viplevel >= 0 && static_cast<std::size_t>(main.viplevel) < reply.vipconfig.size()) {
        frushRewardList(reply.vipconfig[static_cast<std::size_t>(main.viplevel)]);
        curVipPosition = main.viplevel;
    }
    ShowLevel(curVipPosition);
    const i32 head = ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel.headid;
    if (head >= 0 && static_cast<u32>(head) < GlobalHallUIMgr::BuiltInHeads)
        userImageIcon->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(static_cast<u32>(head), 0));
}

void VipDetailWnd::frushRewardList(const RewardItemDomain& entry) {
    const std::string* tips[] = {&entry.jjtip, &entry.weektip, &entry.monthtip};
    for (std::size_t row = 0; row < ItemTransforms.size(); ++row) {
        const Ref<Node> node = ItemTransforms[row];
        const std::optional<VipRewardTip> tip = VipRewardTip::Parse(*tips[row]);
        GameTools::SetLabelText(node, "rewardValue", tip ? tip->amount : std::string());
        const bool claimable = tip && tip->HasReward() && tip->CanClaim();
        const bool claimedMark = tip && tip->HasReward() && !tip->CanClaim() && row != 0;
        GameTools::SetActive(node, "HandleBtn/Dailingqu", claimable);
        GameTools::SetActive(node, "HandleBtn/Yilingqu", claimedMark);
        if (claimable) {
            const std::string id = tip->id, amount = tip->amount;
            OnClick(node, "HandleBtn/Dailingqu", [this, id, amount] { receiverReward(id, amount); });
        }
    }
}

void VipDetailWnd::receiverReward(const std::string& ids, const std::string& value) {
    m_Claim.Post(this, ClaimCode, ReceiverRewardParams{.ids = Json::Array({Json(ids)})}, [this, value](const Json&) {
        GetVipRewardInfoext();
        WindowsManager::Instance().Open<GetRewardWnd>(this, [value](GetRewardWnd& window) { window.gold = value; });
    });
}

void VipDescriptWnd::Bind(Bindings& bindings) {
    BIND_FIELD(detailLabel);
}

void VipDescriptWnd::OnCreate() {
    mTweenScale = GetNode().Get<ScaleTween>();
    OnClick("CloseWnd", [] { WindowsManager::Instance().Close<VipDescriptWnd>(); });
}

void VipDescriptWnd::OnShow() {
    if (mTweenScale)
        mTweenScale->Restart();
}

void VipDescriptWnd::setVipDetail(std::string_view text) {
    detailLabel->SetText(text);
}
