// A button that is on or off: a check box, a switch or a tab. Of the toggles of one group in one panel only one is on,
// and the player cannot switch that one off.
#pragma once

#include <string>

#include "engine/render/color.h"
#include "ui/controls/button.h"

class Label;

class Toggle : public Button {
public:
    bool IsOn() const { return m_On; }
    // Before the toggle's first frame this only chooses how it starts.
    void SetOn(bool on);

    // Told the state that the toggle starts in, on its first frame, and then every change, whoever makes it. In a
    // group, the toggle that goes off tells first.
    Listeners<bool> Changed;

    std::string Group;
    std::vector<Ref<Node>> ShownWhenOn;
    Ref<Label> Caption;
    std::optional<Color> CaptionOutlineWhenOn;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClick() override;
    void OnCloned(const CloneMap& map) override;

private:
    void SwitchOthersOff();
    void ShowValue();
    void Report();

    bool m_On = false;
    bool m_Reporting = false;
    std::optional<Color> m_CaptionOutlineWhenOff;
};
