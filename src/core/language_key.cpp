#include "base/text.h"
#include "core/string_table.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"

// Fills the label of its node from the string table. A label's own key="..." does the same, without the trimming.
class LanguageKey final : public Component {
    void Bind(Bindings& bindings) override {
        BIND_FIELD(Key);
        BIND_FIELD(Trim);
    }

    void OnCreate() override {
        if (const Ref<Label> label = GetNode().Get<Label>()) {
            const std::string text = ReplaceAll(StringTable::GetString(Key), "\\n", "\n");
            label->SetText(Trim ? ReplaceAll(text, " ", "") : text);
        }
    }

    std::string Key;
    bool Trim = false;
};

REGISTER_SCRIPT(LanguageKey);
