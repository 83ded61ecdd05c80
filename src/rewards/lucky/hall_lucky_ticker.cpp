// The ticker of other players' wins beside the wheel: rows made once from the first batch, which scroll upward and
// are filled again from the stored records as they leave the top.
#include <algorithm>

#include "config/fish_config.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

namespace {

constexpr f32 RowSpacing = 60;     // Between the rows of the first batch.
constexpr f32 RefillSpacing = 90;  // A refilled row goes this much per row below the top line.

}  // namespace

std::span<const WidgetField<HallLucky::TickerRow>> HallLucky::TickerRow::DeclaredWidgets() {
    static constexpr WidgetField<TickerRow> widgets[]{
        WidgetAt<&TickerRow::Name>("name"),
        WidgetAt<&TickerRow::Amount>("num"),
        WidgetAt<&TickerRow::Icon>("icon"),
    };
    return widgets;
}

void HallLucky::UpdateRecords(std::span<const tagLuckyDail> batch) {
    m_RecordRows->SetActive(true);
    const std::size_t room = RecordsKept - std::min(Info.size(), RecordsKept);
    const std::span<const tagLuckyDail> kept = batch.first(std::min(batch.size(), room));
    if (Info.empty())
        Info.insert(Info.end(), kept.begin(), kept.end());
    if (Records.size() >= Info.size()) {
        Info.insert(Info.end(), kept.begin(), kept.end());
        return;
    }
    for (std::size_t i = 0; i < batch.size() && i < Info.size(); ++i) {
        if (!FishConfig::Instance().GetRewardOnceByID(batch[i].RewardID))
            continue;
        const Ref<Node> row = clone->Clone(item);
        TickerRow parts;
        BindWidgets(parts, *row);
        FillRow(parts, batch[i]);
        row->SetScale(1);
        row->SetPosition({0, -RowSpacing * static_cast<f32>(mRecordIndex), 0});
        row->SetActive(true);
        Records.push_back({batch[i], row, parts});
        ++mRecordIndex;
    }
}

bool HallLucky::FillRow(const TickerRow& row, const tagLuckyDail& record) {
    const std::optional<tagItemOnce> prize = LuckyRules::FirstItemOf(record.RewardID);
    if (!prize)
        return false;
    row.Name->SetText(record.NickName);
    row.Amount->SetText(LuckyRules::RecordAmount(prize->ItemSum));
    row.Icon->SetSprite(LuckyRules::IconOf(prize->ItemID));
    return true;
}

void HallLucky::OnUpdate(f32) {
    for (RecordInfo& row : Records) {
        if (!row.clone)
            continue;
        if (row.clone->Position().y >= TickerTop)
            UpdateRecordInfo(row);
        else
            row.clone->SetPosition(row.clone->Position() + Vec3(0, TickerStep, 0));
        FadeAtTheEdges(*row.clone);
    }
}

void HallLucky::FadeAtTheEdges(Node& row) const {
    const Ref<Widget> plate = row.Get<Widget>();
    if (!plate)
        return;
    const f32 half = plate->Height() / 2, y = row.Position().y;
    const f32 room = std::min(m_TickerWindow.Top - (y + half), (y - half) - m_TickerWindow.Bottom);
    plate->SetAlpha(std::clamp(room / TickerFade, 0.0f, 1.0f));
}

void HallLucky::UpdateRecordInfo(RecordInfo& row) {
    if (Info.empty())
        return;
    ++mRecordIndex;
    if (mRecordIndex >= Info.size())
        mRecordIndex = 0;
    const tagLuckyDail& record = Info[mRecordIndex];
    // A record whose reward is missing leaves the row where it is, to try the next record in the next frame.
    if (!FillRow(row.parts, record))
        return;
    row.info = record;
    row.clone->SetPosition({0, TickerTop - RefillSpacing * static_cast<f32>(Records.size()), 0});
}
