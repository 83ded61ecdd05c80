// The ticker of other players' wins beside the wheel: rows made once from the first batch, which scroll upward and
// are filled again from the stored records as they leave the top.
#include <algorithm>

#include "config/fish_config.h"
#include "core/game_tools.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/widgets/widget.h"

namespace {

constexpr f32 RowSpacing = 60;     // Between the rows of the first batch.
constexpr f32 RefillSpacing = 90;  // A refilled row goes this much per row below the top line.

}  // namespace

void HallLucky::UpdateRecords(std::span<const tagLuckyDail> batch) {
    GameTools::SetActive(GetNode(), "Record/point/Records", true);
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
        FillRow(*row, batch[i]);
        row->SetScale(1);
        row->SetPosition({0, -RowSpacing * static_cast<f32>(mRecordIndex), 0});
        row->SetActive(true);
        Records.push_back({batch[i], row});
        ++mRecordIndex;
    }
}

bool HallLucky::FillRow(Node& row, const tagLuckyDail& record) const {
    const std::optional<tagItemOnce> prize = LuckyRules::FirstItemOf(record.RewardID);
    if (!prize)
        return false;
    const Ref<Node> node(&row);
    GameTools::SetLabelText(node, "name", record.NickName);
    GameTools::SetLabelText(node, "num", LuckyRules::RecordAmount(prize->ItemSum));
    GameTools::SetSpriteName(node, "icon", LuckyRules::IconOf(prize->ItemID));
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
    if (!FillRow(*row.clone, record))
        return;
    row.info = record;
    row.clone->SetPosition({0, TickerTop - RefillSpacing * static_cast<f32>(Records.size()), 0});
}
