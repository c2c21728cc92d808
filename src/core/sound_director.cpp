// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound_director.h"

#include <utility>

namespace lumivorne {
namespace {

// Maps each effect to its file under sounds/. The return after the switch covers values outside
// the enum.
const char* EffectFile(Effect effect) {
    switch (effect) {
        case Effect::Click: return "m_click.wav";
        case Effect::Combo: return "m_combo.wav";
        case Effect::GameOver: return "m_gameover.wav";
    }
    return "m_click.wav";
}

}  // namespace

// audioFolder_ is declared before playlist_, so it is already set when the playlist receives it.
SoundDirector::SoundDirector(EffectPlayer& effects, MusicPlayer& music, std::string audioFolder)
    : effects_(effects), audioFolder_(std::move(audioFolder)), playlist_(music, audioFolder_) {
    playlist_.LoadPlaylist();
}

void SoundDirector::PlayEffect(Effect effect) {
    if (!soundOn_) return;
    // Builds the file path as folder + "/sounds/" + file name.
    effects_.PlayFile(audioFolder_ + "/sounds/" + EffectFile(effect));
}

}  // namespace lumivorne
