// Flips the sprite of its node through the pictures whose names start with a prefix. It plays while it is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

struct Picture;

class FrameAnimation : public Component {
public:
    static constexpr bool CopiedWhole = true;

    const std::string& Prefix() const { return m_Prefix; }
    void SetPrefix(std::string prefix);
    int FrameCount() const { return static_cast<int>(m_Frames.size()); }
    // Shows the first frame and plays from there.
    void Restart();

    f32 FramesPerSecond = 8;
    bool Loops = true;  // Otherwise it stops on the last frame and disables itself.

private:
    void OnUpdate(f32 delta) override;
    void ShowFrame(size_t index);

    std::string m_Prefix;
    std::vector<const Picture*> m_Frames;
    f32 m_Position = 0;  // In frames.
};
