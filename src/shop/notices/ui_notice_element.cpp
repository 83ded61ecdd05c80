/*
 * Stores a row's title and writes it to whichever of its two labels are bound, so that either of
 * them may be missing.
 */
#include "shop/notices/ui_notice_element.h"

#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"

REGISTER_SCRIPT(UINoticeElement);

void UINoticeElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_TitleLabel);
    BIND_FIELD(m_TitleLabel_2);
}

void UINoticeElement::SetTitle(std::string_view title) {
    m_Title = title;
    for (const Ref<Label>& label : {m_TitleLabel, m_TitleLabel_2}) {
        if (label)
            label->SetText(m_Title);
    }
}
