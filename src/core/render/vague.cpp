#include "core/render/vague.h"

#include <utility>

#include "engine/os/display.h"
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

// While a display is open, a frame that is not drawn (the window is minimised, or only screenshots are taken) has
// nothing to copy: the request waits for the next one that is, so that the window behind it is not shown a blank
// picture.
void Vague::Answer(const ImageFilters& frame) {
    if (!frame.HasPicture() && Display::IsOpen())
        return;
    if (const GetVagueCallback callback = std::exchange(m_Callback, {}))
        callback(frame.GaussianBlur({DownSampleNum, BlurSpreadSize, BlurIterations}));
}
