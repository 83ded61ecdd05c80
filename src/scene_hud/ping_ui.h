// The corner of a bar that shows the connection (its kind, its round trip as a number and as coloured bars), the
// battery and the frame rate. It needs no call from anywhere.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class Slider;
class Sprite;

class PingUI final : public Component {
public:
    // The game's gate once there is one, else the logon server.
    static std::string PingIP();

    void Bind(Bindings& bindings) override;
    void UpdateLogicUI(u32 ms);

private:
    void OnFirstFrame() override;
    void OnUpdate(f32 delta) override;
    void PingTime();
    void UpdataBatteryValue();

    Ref<Node> m_StateWIFI;
    Ref<Node> m_State3G4G;
    std::vector<Ref<Sprite>> m_UIWIFI;
    std::vector<Ref<Sprite>> m_UI3G4G;
    Ref<Label> m_Label;
    Ref<Label> m_TimeLabel;
    Ref<Slider> barrityValue;
    Ref<Sprite> progress;
    Ref<Label> fpsLabel;
    i32 count = 0;
    f32 deltaTime = 0;
};
