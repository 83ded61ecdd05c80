// Makes a blurred copy of what its camera draws, for a window to show behind itself. The screen stays sharp.
#pragma once

#include "base/callback.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class ImageFilters;

using GetVagueCallback = Callback<void(TexturePtr)>;

class Vague : public Component {
public:
    static inline Ref<Vague> Instance;

    // Answered in the next drawn frame. A second request before then replaces the first.
    void GetVagueTexture(GetVagueCallback callback) { m_Callback = std::move(callback); }

    void Bind(Bindings& bindings) override;

    int DownSampleNum = 2;  // The copy is halved this many times.
    f32 BlurSpreadSize = 3;
    int BlurIterations = 3;

private:
    void OnCreate() override;
    void Answer(const ImageFilters& frame);

    GetVagueCallback m_Callback;
};
