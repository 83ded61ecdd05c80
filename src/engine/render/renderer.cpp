/*
 * Keeps one device and one frame composer for the current window and passes each drawing request
 * to them. A frame comes in two steps that share the composer: DrawBackdrops begins it, and
 * DrawFrame, which runs in the render phase, finishes it. Both ask for the pipeline anew, since a
 * new window replaces it. Without a device, requests to draw do nothing and those that read pixels
 * fall back to black or to a texture's own source.
 */
#include "engine/render/renderer.h"

#include <SDL_video.h>

#include "base/numbers.h"
#include "engine/engine.h"
#include "engine/os/display.h"
#include "engine/render/frame_composer.h"
#include "engine/render/image_filters.h"

namespace {

// Members are destroyed in reverse order, so the composer goes while the device still exists.
struct Pipeline {
    std::optional<GlDevice> device;
    FrameComposer composer;
};

// The window carries a mark, so a window that was closed and opened again is known to need a new device.
Pipeline& CurrentPipeline() {
    constexpr const char* mark = "renderer";
    static auto pipeline = std::make_unique<Pipeline>();
    SDL_Window* window = Display::NativeWindow();
    // SDL keeps this data with the window, so a new window has no mark. Replacing the pipeline
    // destroys the old one, so references into it must not be kept across calls.
    if (window && !SDL_GetWindowData(window, mark)) {
        pipeline = std::make_unique<Pipeline>();
        SDL_SetWindowData(window, mark, pipeline.get());
    }
    return *pipeline;
}

// Made when first needed, so that a window that is never drawn into compiles no programs.
GlDevice* Device() {
    if (!Display::IsOpen())
        return nullptr;
    auto& device = CurrentPipeline().device;
    if (!device && Display::NativeWindow())
        device.emplace();
    return device ? &*device : nullptr;
}

// Whoever waits for a blurred picture gets one even when nothing is drawn.
void RunImageEffectsBlind() {
    // The index is checked against the current list at each step, so the loop stays valid if an
    // effect shows or hides cameras.
    for (size_t i = 0; i < Camera::Shown().size(); ++i) {
        Camera& camera = *Camera::Shown()[i];
        ImageFilters filters(nullptr, camera.PixelRect());
        camera.ImageEffect(filters);
    }
}

GlDevice::Target Screen() {
    const PixelArea screen = Display::Screen();
    // The null texture stands for the window itself; Screenshot passes a texture here instead.
    return {nullptr, Vec2(screen.X, screen.Y)};
}

// The comma expression gives the constant a value, so that its initialisation registers DrawFrame
// without an explicit call.
[[maybe_unused]] const bool Installed = (Engine::On(FramePhase::Render).Add(Forever(), Renderer::DrawFrame), true);

}  // namespace

std::span<Node* const> Renderer::BackdropsFirst() {
    return CurrentPipeline().composer.BackdropsFirst();
}

void Renderer::DrawBackdrops() {
    if (!Display::IsDrawing())
        return;
    Device()->CollectGarbage();
    CurrentPipeline().composer.BeginFrame(Device(), Screen());
}

void Renderer::DrawFrame() {
    if (!Display::IsDrawing()) {
        RunImageEffectsBlind();
        return;
    }
    CurrentPipeline().composer.FinishFrame(Device(), Screen());
}

void Renderer::DrawOffScreen(Camera& camera) {
    // A camera without a `Target` is passed over silently.
    if (GlDevice* device = Device(); device && camera.Target)
        CurrentPipeline().composer.DrawOffScreen(*device, camera);
}

void Renderer::Preload(Texture& texture) {
    if (Display::IsDrawing())
        Device()->Preload(texture);
}

void Renderer::Finish() {
    if (GlDevice* device = Device())
        device->Finish();
}

size_t Renderer::PictureBytes() {
    const GlDevice* device = Device();
    return device ? device->PictureBytes() : 0;
}

Renderer::Preparations Renderer::Prepared() {
    const GlyphCache& glyphs = CurrentPipeline().composer.Glyphs();
    const GlDevice* device = Device();
    return {glyphs.Rasterised(), glyphs.TimesEmptied(), device ? device->PixelsSent() : 0,
            device ? device->Clears() : 0};
}

void Renderer::SetPictureBudget(size_t bytes) {
    // The budget belongs to the class, not to one device, so it can be set before a device exists
    // and outlasts a change of window.
    GlDevice::PictureBudget = bytes;
}

// Drawn anew into a texture: what a window holds is undefined once it has been presented or covered.
Image Renderer::Screenshot() {
    // A blank texture has no source, so with no device ReadPixels answers with a black image of
    // this size.
    const TexturePtr shot = Texture::Blank(Display::Width(), Display::Height());
    if (GlDevice* device = Device()) {
        device->CollectGarbage();
        CurrentPipeline().composer.DrawScene(device, {shot.get()});
    }
    return ReadPixels(*shot);
}

Image Renderer::ReadWindow() {
    GlDevice* device = Display::IsDrawing() ? Device() : nullptr;
    return device ? device->ReadWindow(Display::Width(), Display::Height())
                  : Image(Display::Width(), Display::Height(), Color::Black);
}

Image Renderer::Screenshot(const Rect& part) {
    // Screen y points up, while the crop counts from the top row: on a display 720 high, a part
    // with y 20 and height 50 starts at row 720 - 70 = 650.
    const f32 top = f32(Display::Height()) - part.Max().y;
    return Screenshot().Cropped(Truncate<int>(part.x), Truncate<int>(top), Truncate<int>(part.width),
                                Truncate<int>(part.height));
}

Image Renderer::ReadPixels(Texture& texture) {
    // A texture with a loader answers from its source, without the device; what Paint added is not
    // in that image.
    if (auto source = texture.Source())
        return std::move(*source);
    GlDevice* device = Device();
    return device ? device->Read(texture) : Image(texture.Width(), texture.Height(), Color::Black);
}

FrameStats Renderer::MeasureFrame() {
    // With a null device the composer counts the frame without drawing it.
    return CurrentPipeline().composer.DrawScene(nullptr, {});
}
