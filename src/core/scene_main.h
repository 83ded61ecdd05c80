// What the whole client shares about the frame and the run. The start-up order and the frame step that drive it are
// in app/root_behaviour.h.
#pragma once

#include <string>

#include "engine/routine.h"

// Round trips of the player's own bullets, in milliseconds.
struct BulletTime {
    void AddTime(u32 sample);

    u32 CurTime = 0;
    u32 Count = 0;
    u32 AvgTime = 0;
    u32 MaxTime = 0;
    u32 AllTime = 0;
};

enum class RuntimePlatform { Android, IPhone, Windows, MacOS, Linux, Editor };

class SceneMain {
public:
    // Seconds of the last frame step. Unlike the engine's delta it counts a stall in full.
    static f32 Delta() { return ms_Delta; }

    // Runs a routine that outlives every window and logic. One that uses an object belongs to Routines::Start.
    static RoutineHandle StartInnerCoroutine(Routine routine);

    // Quits after this frame.
    static void Shutdown();

    // The key of the stored documents and the token file. Never log it.
    static const std::string& FishKey();
    // Whether the configuration is read from plain files in the data folder instead of being downloaded.
    static bool IsEditorReadConfigXML();

    // Whether the operator still runs the older kind of logon server.
    static bool IsUserOldServer();
    // What the client takes itself to be running on. A desktop says Android, so that every flow can be reached.
    static RuntimePlatform Platform();

    // Seconds of vibration still to play.
    static inline f32 PhoneShockTime = 0;
    static inline BulletTime bulletTime;

private:
    friend class RootBehaviour;

    static inline f32 ms_Delta = 0;
};
