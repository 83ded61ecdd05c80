// The cells of the head editor: one for each built-in head, the player's own marked.
#include "core/global_hall_ui_mgr.h"
#include "rewards/profile/change_head.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIChangeHeadElement);

namespace {

Picture Head(u32 index) {
    // An index past the built-in heads falls back to head 0, so the lookup gets an index in range.
    return GlobalHallUIMgr::Instance().GetFaceTexture(index < GlobalHallUIMgr::BuiltInHeads ? index : 0, 0);
}

}  // namespace

void UIChangeHeadElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_HeadTexture);
    BIND_FIELD(CheckObj);
    BIND_FIELD(m_Sprite);
}

void ChangeHead::fillUserInfo(const PersonInfo& info) {
    ShowSex(info.xb == PersonInfo::Woman ? PersonInfo::Woman : PersonInfo::Man);
    m_Name->SetText(info.nickname);
    // A player without a built-in head sees head 0 as the large picture, but no cell is marked, so
    // Selected stays empty until one is chosen.
    const std::optional<u32> current = info.BuiltInHead();
    m_HeadTex->SetPicture(Head(current.value_or(0)));
    // Opened again without closing: the cells are made afresh.
    m_Grid->DestroyChildren();
    // MakeCell sets this only for the current head; without the reset it could still refer to a
    // cell of the grid just emptied.
    mNowSelectObj = nullptr;
    for (u32 i = 0; i < GlobalHallUIMgr::BuiltInHeads; ++i)
        MakeCell(i, current);
    if (const auto grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void ChangeHead::MakeCell(u32 index, std::optional<u32> current) {
    const Ref<Node> copy = BaseChild->Clone(m_Grid);
    copy->SetActive(true);
    copy->SetScale(1);
    copy->SetPosition(Vec3(0));
    copy->SetName(std::to_string(index));
    UIChangeHeadElement& cell = *copy->Get<UIChangeHeadElement>();
    cell.index = index;
    cell.m_Sprite->SetActive(false);
    cell.CheckObj->SetActive(current == index);
    if (current == index)
        mNowSelectObj = &cell;
    cell.m_HeadTexture->SetPicture(Head(index));
    // The handler holds a Ref and tests it at the press, as a refill may have destroyed the cell.
    OnClick(copy, [this, ref = Ref<UIChangeHeadElement>(&cell)] {
        if (ref)
            Select(*ref);
    });
}

void ChangeHead::Select(UIChangeHeadElement& cell) {
    // Unmarks before it marks: in the other order, a press on the cell already chosen would leave
    // it without its mark.
    if (mNowSelectObj)
        mNowSelectObj->CheckObj->SetActive(false);
    cell.CheckObj->SetActive(true);
    mNowSelectObj = &cell;
}

std::optional<u32> ChangeHead::Selected() const {
    return mNowSelectObj ? std::optional(mNowSelectObj->index) : std::nullopt;
}
