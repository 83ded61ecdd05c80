/*
 * Runs the frame and ends the engine. Step fixes the time first, so that everything after it sees
 * the same delta, then goes through input, updates and rendering, and frees things in EndFrame.
 * Shutdown uses EndFrame as well, to free what it has just destroyed before the services close.
 */
#include "engine/engine.h"

#include <algorithm>
#include <array>

#include "base/clock.h"
#include "engine/audio/sound_device.h"
#include "engine/frame_time.h"
#include "engine/net/http.h"
#include "engine/os/input.h"
#include "engine/os/jobs.h"
#include "engine/os/preferences.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/node.h"

namespace {

bool quitRequested = false;

}  // namespace

void FrameTime::Advance() {
    constexpr i64 MaxDeltaMs = static_cast<i64>(MaxDelta * 1000);
    const i64 tick = Clock::Current().TickMs();
    // There is no gap to measure in the very first frame or the first after Shutdown, so it counts
    // as 0.
    const i64 elapsed = ms_LastTick ? tick - *ms_LastTick : 0;
    // The limit is 333 ms. After a stall of a second, Now moves on by 0.333 s but RealNowMs by
    // 1000.
    const i64 counted = std::min(elapsed, MaxDeltaMs);
    ms_LastTick = tick;
    ms_Delta = static_cast<f32>(counted) / 1000;
    ms_NowMs += counted;
    ms_RealNowMs += elapsed;
    ++ms_Count;
}

void Engine::Step() {
    FrameTime::Advance();
    Input::BeginFrame();
    Http::Poll();
    On(FramePhase::Input).Notify();

    ComponentLoop::RunFirstFrames();
    // The backdrops move first and go to the device at once: a software driver fills them while the rest of the frame
    // is updated and put together.
    ComponentLoop::RunUpdatesFirst(FrameTime::Delta(), Renderer::BackdropsFirst());
    Renderer::DrawBackdrops();
    ComponentLoop::RunUpdates(FrameTime::Delta());
    Routines::ResumeAfterUpdate();
    // What has been opened meanwhile fills itself in before it is first drawn.
    ComponentLoop::RunFirstFrames();
    ComponentLoop::RunLateUpdates(FrameTime::Delta());
    On(FramePhase::LateUpdate).Notify();

    On(FramePhase::Render).Notify();
    Routines::ResumeAtEndOfFrame();

    EndFrame();
}

// Nodes are freed before the FrameEnd listeners run, so those must not hold on to destroyed ones.
void Engine::EndFrame() {
    Routines::FreeEnded();
    Node::FreeDestroyed();
    On(FramePhase::FrameEnd).Notify();
    Preferences::Save();
}

Listeners<>& Engine::On(FramePhase phase) {
    // Never deleted, so static objects can still reach it as the program exits. The size relies on
    // FrameEnd being the last phase.
    static auto& listeners = *new std::array<Listeners<>, static_cast<size_t>(FramePhase::FrameEnd) + 1>;
    return listeners[static_cast<size_t>(phase)];
}

void Engine::NotifyFocus(bool focused) {
    ComponentLoop::NotifyFocus(focused);
}

void Engine::NotifyPause(bool paused) {
    ComponentLoop::NotifyPause(paused);
}

void Engine::RequestQuit() {
    quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return quitRequested;
}

void Engine::Shutdown() {
    ComponentLoop::NotifyQuit();
    Jobs::StopAll();
    // Asks for the list anew each time, as destroying a root changes it.
    while (!Node::Roots().empty())
        Node::Roots().back()->Destroy();
    Routines::StopEverything();
    // Must come before the closing below, since it saves the preferences.
    EndFrame();

    Preferences::Close();
    // Closing drops the clips that the channels still hold, so that ReleaseUnused can then find
    // them unused.
    SoundDevice::Close();
    Resources::ReleaseUnused();
    Input::Reset();
    FrameTime::ms_LastTick.reset();
    quitRequested = false;
}
