/*
 * Advances a position counted in frames and shows the picture at its whole part.
 */
#include "ui/widgets/frame_animation.h"

#include "base/log.h"
#include "base/numbers.h"
#include "ui/widgets/sprite.h"

void FrameAnimation::SetPrefix(std::string prefix) {
    m_Prefix = std::move(prefix);
    m_Frames = Pictures::WithPrefix(m_Prefix);
    // The first picture appears with the next update or Restart, not here.
    m_Position = 0;
    if (m_Frames.empty())
        ContentError("no sprite's name starts with \"{}\"", m_Prefix);
}

void FrameAnimation::Restart() {
    m_Position = 0;
    ShowFrame(0);
    SetEnabled(true);
}

void FrameAnimation::OnUpdate(f32 delta) {
    if (m_Frames.empty())
        return;
    const auto count = static_cast<f32>(m_Frames.size());
    m_Position += delta * FramesPerSecond;
    // Without looping the position runs up to the count, so that the last frame gets its full
    // time: 4 frames at 8 a second end after 0.5 s.
    m_Position = Loops ? std::fmod(m_Position, count) : std::min(m_Position, count);
    ShowFrame(std::min<size_t>(Truncate<u32>(m_Position), m_Frames.size() - 1));
    if (m_Position >= count)
        SetEnabled(false);
}

void FrameAnimation::ShowFrame(size_t index) {
    if (const Ref<Sprite> sprite = GetNode().Get<Sprite>(); sprite && index < m_Frames.size())
        sprite->SetPicture(*m_Frames[index]);
}
