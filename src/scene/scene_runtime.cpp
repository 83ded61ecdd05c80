/*
 * Gives the rest of the game access to the running table without passing it around. Init stores
 * the scene and Shutdown clears it along with the view of the seats; the accessors to the managers
 * need a call between the two, while RefreshScene and FishNum also cope without a scene. The seat
 * translations go through the view, which has to be set for the player's seat first. The remaining
 * functions convert positions between the cameras and work out what fish are worth.
 */
#include "scene/scene_runtime.h"

#include "base/const_value.h"
#include "base/containers.h"
#include "base/log.h"
#include "config/settings/battle_settings.h"
#include "core/scene_obj_mgr.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/seats/scene_player_mgr.h"

namespace {

Ref<SceneLogic> Scene;

// Indexed by client seat: 0 and 1 lie below the centre, 2 and 3 above it, 0 and 3 on the left.
const std::array<Vec3, SeatCount> GlodPosMapping{{{-1.680278f, -0.7216666f, 0},
                                                  {1.680278f, -0.7219445f, 0},
                                                  {1.653056f, 0.7238889f, 0},
                                                  {-1.653056f, 0.7238889f, 0}}};
const Vec3 BulletTableGoldPos{-1.166667f, -0.862963f, 0};

// Up to this depth an effect keeps its plain size; see ComputeZScaling.
constexpr f32 DepthOfPlainEffects = 1000;

Vec3 Flat(Vec3 point) {
    return {point.x, point.y, 0};
}

}  // namespace

void SceneRuntime::Init(::SceneLogic& logic) {
    if (const Ref<Node> camera = SceneObjMgr::Instance().SceneCameraGameObject())
        camera->SetActive(true);
    Scene = &logic;
}

void SceneRuntime::Shutdown() {
    Scene.Reset();
    // Clears the view too, so the next table does not translate seats with this one's.
    ms_View = {};
}

void SceneRuntime::RefreshScene() {
    if (Scene)
        Scene->RefreshScene(true);
}

Ref<SceneLogic> SceneRuntime::SceneLogic() {
    return Scene;
}

ScenePlayerMgr& SceneRuntime::PlayerMgr() {
    return Scene->PlayerMgr();
}

SceneEffectMgr& SceneRuntime::EffectMgr() {
    return Scene->EffectMgr();
}

SceneFishMgr& SceneRuntime::FishMgr() {
    return Scene->FishMgr();
}

SceneBulletMgr& SceneRuntime::BulletMgr() {
    return Scene->BulletMgr();
}

ClientSeatId SceneRuntime::MyClientSeat() {
    return PlayerMgr().MyClientSeat();
}

i32 SceneRuntime::FishNum() {
    return Scene ? FishMgr().FishNum() : 0;
}

void SceneRuntime::Send(const NetCmdBase& command) {
    Scene->Send(command);
}

std::optional<ClientSeatId> SceneRuntime::ServerToClientSeat(u8 serverSeat) {
    if (const std::optional<ServerSeatId> seat = ToServerSeat(serverSeat))
        return ms_View.ServerToClientSeat(*seat);
    LogError("There is no seat {}", serverSeat);
    return std::nullopt;
}

std::optional<SeatBullet> SceneRuntime::BuuletIDToSeat(u16 bulletId) {
    // The high byte is the server seat and the low byte the number of the bullet: 0x0207 is bullet
    // 7 of server seat 2.
    const std::optional<ClientSeatId> seat = ServerToClientSeat(static_cast<u8>(bulletId >> 8));
    return seat ? std::optional(SeatBullet{*seat, static_cast<u8>(bulletId)}) : std::nullopt;
}

// Worked out at each call, since the window can change its size.
Vec3 SceneRuntime::GetLauncherScrStartPos(ClientSeatId seat) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Flat(camera->ViewportToScreen(GetLauncherViewStartPos(seat))) : Vec3(0);
}

Vec3 SceneRuntime::GetLauncherViewStartPos(ClientSeatId seat) {
    const Ref<Camera> camera = Camera::Main();
    // The start of a shot at angle 0 stands for the cannon's place.
    return camera ? Flat(camera->WorldToViewport(GetBulletPosAndDir(seat, 0).Pos)) : Vec3(0);
}

Vec3 SceneRuntime::GetLauncherGoldIconPos(ClientSeatId seat) {
    // A bullet table has one place for the gold, whatever the seat.
    const bool bulletTable = Scene->GetGroupRoomType() == GroupRoomType::EG_BULLET_TABLE_GROUP;
    return bulletTable ? BulletTableGoldPos : GlodPosMapping[SeatIndex(seat)];
}

Vec3 SceneRuntime::WorldToUI(Vec3 position) {
    const Ref<Camera> world = Camera::Main();
    const Ref<Camera> ui = SceneObjMgr::Instance().UICamera();
    // Goes through screen coordinates, which the two cameras share. The depth is dropped halfway,
    // since it was measured from the world camera and means nothing to the other.
    return world && ui ? ui->ScreenToWorld(Flat(world->WorldToScreen(position))) : Vec3(0);
}

Vec3 SceneRuntime::UIToWorld(Vec3 position, f32 z) {
    const Ref<Camera> world = Camera::Main();
    const Ref<Camera> ui = SceneObjMgr::Instance().UICamera();
    if (!world || !ui)
        return Vec3(0);
    // ScreenToWorld takes the third value as the distance from the camera, so z counts from NEAR_Z
    // on.
    return world->ScreenToWorld({Vec2(ui->WorldToScreen(Flat(position))), z + ConstValue::NEAR_Z});
}

i64 SceneRuntime::GetFishGold(u8 fishType, u8 rateIndex) {
    const FishData* fish = At(FishSetting::FishDataList, fishType);
    const u16* rate = At(BulletSetting::BulletRate, rateIndex);
    // The factors are 16 bits wide, and 60000 times 60000 would overflow a 32-bit int, so one is
    // widened first. The result is -1 for an unknown fish or rate, which keeps it apart from a
    // worth of 0.
    return fish && rate ? i64{fish->Gold} * *rate : -1;
}

u16 SceneRuntime::GetFishRate(u8 fishType) {
    const FishData* fish = At(FishSetting::FishDataList, fishType);
    return fish ? fish->Gold : u16{0};
}

void SceneRuntime::ComputeGoldNum(CatchedData& cd) {
    // A catch by bullet pays each fish's gold times the rate: at rate 50, fish worth 2 and 10 give
    // 600. A skill's catch uses the skill's own multiple instead, and an unknown skill pays
    // nothing.
    i64 multiple = AtOr(BulletSetting::BulletRate, cd.RateIndex);
    if (cd.CatchType == CatchKind::Skill) {
        const SkillData* skill = At(SkillSetting::SkillDataList, cd.SubType);
        multiple = skill ? skill->multiple : 0;
    }
    i64 gold = 0;
    for (const CatchFishData& fish : cd.FishList) {
        // An unknown fish is logged and adds 0; the others in the catch still count.
        if (!At(FishSetting::FishDataList, fish.FishType))
            LogError("错误的鱼类型:{}", fish.FishType);
        gold += multiple * GetFishRate(fish.FishType);
    }
    cd.GoldNum = gold;
}

f32 SceneRuntime::ComputeZScaling(const Fish& fish, f32 scaling) {
    // Makes up for distance, and does not shrink what is near. With a scaling of 2, a fish at
    // depth 2500 gives 5, and one at 400 stays at 2.
    return std::max(1.0f, fish.Position().z / DepthOfPlainEffects) * scaling;
}

f32 SceneRuntime::ComputeEffectScaling(const Fish& fish, f32 scaling) {
    return fish.Scaling() * ComputeZScaling(fish, scaling);
}

bool MatchJudge::IsMatch() {
    return Me().IsInMatch();
}
