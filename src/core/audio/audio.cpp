/*
 * Turns a clip name or a slot game sound into an Audio by loading the clip from the sounds'
 * folder.
 */
#include "core/audio/audio.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"

namespace {

// Indexed by the value of SHZ_XMLType, so both must keep the same order. The assertion below
// compares only the counts, and two swapped names would still compile.
constexpr std::array SlotClipNames{
    "None",       "start",          "One",        "Run",         "di",           "defen",     "Three",
    "Exit",       "Getinto",        "Maix",       "Axe3",        "Axe4",         "Axe5",      "baoji1",
    "baoji2",     "Drag",           "GetScore",   "GetScoreEnd", "Knife3",       "Knife4",    "Knife5",
    "Light1",     "Light2",         "Light3",     "Light4",      "LinChong3",    "LinChong4", "LinChong5",
    "LuZhiShen3", "LuZhiShen4",     "LuZhiShen5", "PressLine",   "PressScore",   "SameArms",  "SameIcon",
    "SameMen",    "SongJiang3",     "SongJiang4", "SongJiang5",  "Spear3",       "Spear4",    "Spear5",
    "Main_Start", "TiTianXingDao3", "Win1",       "Win2",        "ZhongYiTang3", "Main_SHZ"};
static_assert(SlotClipNames.size() == static_cast<size_t>(Audio::SHZ_XMLType::Main_SHZ) + 1);

}  // namespace

Audio Audio::CreateAudioClip(std::string_view clipName) {
    return {Resources::Load<SoundClip>(fmt::format("ExtraRes/Audio/{}", clipName))};
}

Audio Audio::CreateAudioClip(SHZ_XMLType slotSound) {
    // The values before Maix lie one folder higher than the rest: Run loads "SHZ_Audio/Run", Axe3
    // loads "SHZ_Audio/SHZ/Axe3". A value outside the table makes at() throw.
    const char* folder = slotSound < SHZ_XMLType::Maix ? "SHZ_Audio" : "SHZ_Audio/SHZ";
    return CreateAudioClip(fmt::format("{}/{}", folder, SlotClipNames.at(static_cast<size_t>(slotSound))));
}
