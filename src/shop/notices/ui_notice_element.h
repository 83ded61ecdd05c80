#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class Label;

// A title row. Its title shows in both of its labels: the one that is lit while the row is chosen, and the other.
class UINoticeElement final : public Component {
public:
    std::string Title() const;
    void SetTitle(std::string_view title);
    std::string Context;
    std::string Inscribed;

    void Bind(Bindings& bindings) override;

private:
    Ref<Label> m_TitleLabel, m_TitleLabel_2;
};
