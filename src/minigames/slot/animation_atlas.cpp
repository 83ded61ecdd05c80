#include "minigames/slot/animation_atlas.h"

REGISTER_SCRIPT(AnimationAtlas);

void AnimationAtlas::Bind(Bindings& bindings) {
    BIND_FIELD(CM);
    BIND_FIELD(DD);
    BIND_FIELD(FT);
    BIND_FIELD(LC);
    BIND_FIELD(LZS);
    BIND_FIELD(SHZ);
    BIND_FIELD(SJ);
    BIND_FIELD(TTXD);
    BIND_FIELD(ZYT);
    BIND_FIELD(ShowEFAtlas);
}

const std::string& AnimationAtlas::Of(std::string_view icon) const {
    static const std::string none;
    const std::pair<std::string_view, const std::string*> atlases[]{
        {"FT", &FT}, {"CM", &CM},     {"DD", &DD},   {"LZS", &LZS}, {"LC", &LC},
        {"SJ", &SJ}, {"TTXD", &TTXD}, {"ZYT", &ZYT}, {"SHZ", &SHZ},
    };
    for (const auto& [name, atlas] : atlases) {
        if (name == icon)
            return *atlas;
    }
    return none;
}
