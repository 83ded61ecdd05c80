#include "core/render/vague.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/image_filters.h"
#include "engine/scene/bindings.h"

REGISTER_SCRIPT(Vague);

void Vague::Bind(Bindings& bindings) {
    BIND_FIELD(DownSampleNum);
    BIND_FIELD(BlurSpreadSize);
    BIND_FIELD(BlurIterations);
}

void Vague::OnCreate() {
    Instance = this;
    GetNode().Get<Camera>()->ImageEffect = {this, [this](ImageFilters& frame) { Answer(frame); }};
}

void Vague::Answer(const ImageFilters& frame) {
    if (const GetVagueCallback callback = std::exchange(m_Callback, {}))
        callback(frame.GaussianBlur({DownSampleNum, BlurSpreadSize, BlurIterations}));
}
