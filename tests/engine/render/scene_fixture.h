// A scene built from XML, on a stepped clock. `Stage` has a camera that shows a unit as a pixel, with the origin at the
// bottom left of the screen.
#pragma once

#include <gtest/gtest.h>

#include "engine/os/display.h"
#include "engine/resources/prefab.h"
#include "tests/support/stepped_engine.h"

class SceneFixture : public testing::Test {
protected:
    static constexpr int FrameMs = SteppedEngine::FrameMs;

    ~SceneFixture() override { Display::Close(); }

    static Ref<Node> Build(const std::string& xml) { return Prefab::Parse(xml)->Instantiate(); }
    static Ref<Node> Stage(const std::string& content) {
        return Build(R"(<Node layer="ui"><Camera at="640 360" halfHeight="360" layers="ui" order="1"/>)" + content +
                     "</Node>");
    }

    void Run(int milliseconds) { m_Engine.RunFrames(milliseconds / FrameMs); }

private:
    SteppedEngine m_Engine;
};
