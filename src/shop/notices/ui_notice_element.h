#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class Label;

// A title row. Its title shows in both of its labels: the one that is lit while the row is chosen, and the other. The
// row holds the title itself, since a label may cut it to its frame.
class UINoticeElement final : public Component {
public:
    const std::string& Title() const { return m_Title; }
    void SetTitle(std::string_view title);
    std::string Context;
    std::string Inscribed;

    void Bind(Bindings& bindings) override;

private:
    std::string m_Title;
    Ref<Label> m_TitleLabel, m_TitleLabel_2;
};
