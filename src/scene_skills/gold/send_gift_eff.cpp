/*
 * Sends a gift from the giver's cannon to the receiver's and plays its effect there. Init builds
 * the table of looks that ShowGiftEff reads by index, and each CFlyGift it adds owns two nodes:
 * the flying icon, and the effect, which is hidden until the icon lands. Update removes a gift
 * when its time is over.
 */
#include "scene_skills/gold/send_gift_eff.h"

#include "base/containers.h"
#include "base/countdown.h"
#include "base/format.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 BombGift = 4;
constexpr f32 FlightSeconds = 0.5f;
constexpr f32 FuseSeconds = 1.25f;

// An effect is laid out for the seat at the bottom right.
constexpr std::array<Vec3, SeatCount> MirrorOfSeat{{{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}};

Ref<Node> MakeAt(const Prefab& prefab, Vec3 place) {
    const Ref<Node> node = prefab.Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    node->SetWorldPosition(place);
    return node;
}

Ref<Node> MakeEffect(const Prefab& prefab, Vec3 place, ClientSeatId seat) {
    const Ref<Node> effect = MakeAt(prefab, place);
    effect->SetActive(false);
    const Ref<Node> picture = effect->Child(0);
    // Only the picture is mirrored: one at (2, 1) goes to (-2, 1) for seat 0 and to (2, -1) for
    // seat 2.
    picture->SetPosition(picture->Position() * MirrorOfSeat[SeatIndex(seat)]);
    return effect;
}

}  // namespace

// The effect has to be made first, because the path ends at its mirrored picture. Members are
// initialised in the order of their declaration, so m_goeff must stay declared before m_path.
CFlyGift::CFlyGift(Vec3 vStart, Vec3 vEnd, const Prefab& icon, const Prefab& effect, std::string_view szspr,
                   ClientSeatId byDest, bool bBomb)
    : m_goeff(MakeEffect(effect, vEnd, byDest)),
      m_goFly(MakeAt(icon, vStart)),
      m_path(vStart, m_goeff->Child(0)->WorldPosition(), 0, FlightSeconds),
      m_fBombDelay(bBomb ? FuseSeconds : 0) {
    m_goFly->Child(0)->Get<Sprite>()->SetSprite(szspr);
}

bool CFlyGift::Update(f32 fTime) {
    if (!m_goFly || !m_goeff)
        return true;
    // The fuse and m_fEffTime both count from the launch: a bomb lands at 0.5 s, shakes the table
    // at 1.25 s and is over after 3.5 s.
    if (RunsOut(m_fBombDelay, fTime))
        SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_BOMB);
    // Once the icon has landed it is inactive, so this block no longer runs.
    if (m_goFly->IsActive()) {
        m_goFly->SetWorldPosition(m_path.Update(fTime));
        m_goFly->SetAngle(m_goFly->Angle() - 360 * fTime);
        m_goFly->SetActive(!m_path.IsEnd());
        m_goeff->SetActive(m_path.IsEnd());
    }
    m_fEffTime -= fTime;
    return m_fEffTime < 0;
}

void CFlyGift::Destroy() {
    for (const Ref<Node>& node : {m_goFly, m_goeff})
        if (node)
            node->Destroy();
}

void SendGiftEff::Init() {
    ResManager& resources = ResManager::Instance();
    m_objFlyGift = resources.LoadObject("FlyGift", "SceneRes/Prefab/UI/Gift/");
    const tagCharmConfig& charm = FishConfig::Instance().m_CharmInfo;
    // Gaps in the configured indices keep an empty look, which ShowGiftEff rejects.
    m_objGiftEff.assign(charm.CharmMaxItem, {});
    for (u8 index = 0; index < charm.CharmMaxItem; ++index) {
        if (const tagCharmOnce* gift = Find(charm.CharmIndexMap, index)) {
            const std::string name = ToText(gift->ItemID);
            m_objGiftEff[index] = {name, resources.LoadObject(name, "SceneRes/Prefab/effect/charm/")};
        }
    }
}

void SendGiftEff::ShowGiftEff(ClientSeatId bySource, ClientSeatId byDest, u8 byGiftIndex) {
    const ScenePlayer* giver = SceneRuntime::PlayerMgr().GetPlayer(bySource);
    const ScenePlayer* receiver = SceneRuntime::PlayerMgr().GetPlayer(byDest);
    const GiftLook* look = At(m_objGiftEff, byGiftIndex);
    if (!giver || !receiver || !look || !look->Effect || !m_objFlyGift)
        return;
    // The sounds have to follow m_Gift0 in the order of the gift indices.
    const i32 sound = static_cast<i32>(Audio::OrdianryMusic::m_Gift0) + byGiftIndex;
    GlobalAudioMgr::Instance().PlayCharmMusic(static_cast<Audio::OrdianryMusic>(sound));
    m_ListGift.emplace_back(Vec3(giver->Launcher.LauncherPos(), 0), Vec3(receiver->Launcher.LauncherPos(), 0),
                            *m_objFlyGift, *look->Effect, look->Sprite, byDest, byGiftIndex == BombGift);
}

void SendGiftEff::Update(f32 fTime) {
    // Runs backwards, so a removal cannot move a gift that has yet to be updated.
    for (size_t i = m_ListGift.size(); i-- > 0;) {
        if (m_ListGift[i].Update(fTime)) {
            m_ListGift[i].Destroy();
            Utility::ListRemoveAt(m_ListGift, i);
        }
    }
}

void SendGiftEff::ShutDown() {
    for (CFlyGift& gift : std::exchange(m_ListGift, {}))
        gift.Destroy();
}
