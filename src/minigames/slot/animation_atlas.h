// Where the slot game's icon pictures are: the start of the names of each icon's animation frames, and of the
// static icons with their show effects. The layouts set them, so that a new look is a new set of sheets.
#pragma once

#include <string>

#include "engine/scene/bindings.h"

class AnimationAtlas final : public Component {
public:
    void Bind(Bindings& bindings) override;

    // The frames of an icon's animation, by the icon's member name ("FT" ... "SHZ"); empty for an unknown one.
    const std::string& Of(std::string_view icon) const;

    std::string CM, DD, FT, LC, LZS, SHZ, SJ, TTXD, ZYT;
    std::string ShowEFAtlas;
};
