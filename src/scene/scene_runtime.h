// How the parts of a fishing table reach one another, and the conversions that depend on where the player sits. It is
// empty outside a table: test SceneLogic() first, since the managers' accessors throw EmptyRefError there.
#pragma once

#include <array>
#include <optional>

#include "base/ref.h"
#include "sea/aim.h"
#include "sea/seats.h"

class Fish;
class SceneBulletMgr;
class SceneEffectMgr;
class SceneFishMgr;
class SceneLogic;
class ScenePlayerMgr;
struct CatchedData;
struct NetCmdBase;

// A bullet as this client knows it.
struct SeatBullet {
    ClientSeatId Seat{};
    u8 Id{};
};

class SceneRuntime {
public:
    // Seconds added to the start of every fish and bullet for the time that its command spent on the line.
    static constexpr f32 NetDelayTime = 0.01f;

    // The current press landed on a control, so the table neither fires on it nor locks a fish with it.
    static inline bool HandleClickEvent = false;
    static inline u8 BackgroundIndex = 0;

    static void Init(::SceneLogic& logic);
    static void Shutdown();
    // Has the server send the table again, after a stall. Nothing outside a table.
    static void RefreshScene();

    static Ref<::SceneLogic> SceneLogic();
    static ScenePlayerMgr& PlayerMgr();
    static SceneEffectMgr& EffectMgr();
    static SceneFishMgr& FishMgr();
    static SceneBulletMgr& BulletMgr();
    static ClientSeatId MyClientSeat();
    static i32 FishNum();
    static void Send(const NetCmdBase& command);

    // Seats and angles. The two that take numbers from the wire log a seat that does not exist and give nothing.

    static void SetViewer(ServerSeatId seat) { ms_View = SeatView(seat); }
    static SeatView View() { return ms_View; }
    static bool Inversion() { return ms_View.Inversion(); }
    static std::optional<ClientSeatId> ServerToClientSeat(u8 serverSeat);
    static std::optional<SeatBullet> BuuletIDToSeat(u16 bulletId);
    static ServerSeatId ClientToServerSeat(ClientSeatId seat) { return ms_View.ClientToServerSeat(seat); }
    static i16 AngleInversion(i16 angle) { return ms_View.AngleInversion(angle); }
    static f32 ComputeAngle(f32 degrees, ServerSeatId seat) { return ms_View.ComputeAngle(degrees, seat); }
    static u8 LauncherPrefabIndx(ClientSeatId seat) { return SeatIndex(seat); }
    static LauncherByte CheckLauncherValid(u8 serverLauncherType) { return LauncherByte::Unpack(serverLauncherType); }

    // Places. "UI" is the world space of the UI camera, in which the screen is 2 high.

    static Muzzle GetBulletPosAndDir(ClientSeatId seat, i16 angle) { return ::GetBulletPosAndDir(seat, angle); }
    // The muzzle at rest of a seat of the bottom row, on the screen and in the viewport.
    static Vec3 GetLauncherScrStartPos(ClientSeatId seat);
    static Vec3 GetLauncherViewStartPos(ClientSeatId seat);
    // Where a seat's coins fly to, in the UI.
    static Vec3 GetLauncherGoldIconPos(ClientSeatId seat);
    static Vec3 WorldToUI(Vec3 position);
    // `z` counts from the near plane.
    static Vec3 UIToWorld(Vec3 position, f32 z);

    // Gold, and the size of effects.

    // -1 for a type or a rate that is not configured.
    static i64 GetFishGold(u8 fishType, u8 rateIndex);
    // 0 for a type that is not configured.
    static u16 GetFishRate(u8 fishType);
    static void ComputeGoldNum(CatchedData& cd);
    // Fish deeper than z 1000 draw their effects larger.
    static f32 ComputeZScaling(const Fish& fish, f32 scaling);
    static f32 ComputeEffectScaling(const Fish& fish, f32 scaling);

private:
    static inline SeatView ms_View;
};

namespace MatchJudge {
bool IsMatch();
}
