// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound_director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivorne {
namespace {

// Records instead of playing: each path in the order asked, and for each expected effect only its
// second argument.
class FakeEffects : public EffectPlayer {
public:
    void PlayFile(const std::string& path) override { played.push_back(path); }
    void ExpectEffect(std::uint32_t, std::uint32_t latestMs) override { expected.push_back(latestMs); }
    std::vector<std::string> played;
    std::vector<std::uint32_t> expected;
};

// Keeps only the last path given to Play and a playing flag; Queue and OnTrackEnd do nothing, so
// no track ever ends here.
class FakeMusic : public MusicPlayer {
public:
    void Play(const std::string& path, Repeat) override {
        fileName = path;
        playing = true;
    }
    void Pause() override { playing = false; }
    void Resume() override { playing = true; }
    void Queue(const std::string&) override {}
    void OnTrackEnd(std::function<void(TrackEnd)>) override {}
    std::string fileName;
    bool playing = false;
};

struct Rig {
    FakeEffects effects;
    FakeMusic music;
    // Declared after both fakes, so it is constructed after them and gets references to built
    // objects; its constructor already starts the title track, as
    // StartsWithBothSwitchesOnAndTheTitleTrackPlaying checks.
    SoundDirector sound{effects, music, "/opt/lumivorne/audio"};
};

void PlayAll(SoundDirector& sound) {
    // One call for each of three effects, in a fixed order that the expected paths follow.
    for (Effect effect : {Effect::Click, Effect::Combo, Effect::GameOver}) sound.PlayEffect(effect);
}

TEST(SoundDirector, PlaysEachEffectFromTheSoundsFolder) {
    Rig rig;
    PlayAll(rig.sound);
    EXPECT_EQ(rig.effects.played, (std::vector<std::string>{"/opt/lumivorne/audio/sounds/m_click.wav",
                                                            "/opt/lumivorne/audio/sounds/m_combo.wav",
                                                            "/opt/lumivorne/audio/sounds/m_gameover.wav"}));
}

TEST(SoundDirector, SoundOffSilencesEveryEffectAndLeavesTheMusicAlone) {
    Rig rig;
    rig.sound.ToggleSound();
    PlayAll(rig.sound);
    EXPECT_FALSE(rig.sound.SoundOn());
    EXPECT_TRUE(rig.effects.played.empty());
    EXPECT_TRUE(rig.music.playing);
    // ToggleSound flips the switch, so this second call turns sound back on and the single Combo
    // reaches the effect player.
    rig.sound.ToggleSound();
    rig.sound.PlayEffect(Effect::Combo);
    EXPECT_EQ(rig.effects.played.size(), 1u);
}

TEST(SoundDirector, StartsWithBothSwitchesOnAndTheTitleTrackPlaying) {
    Rig rig;
    EXPECT_TRUE(rig.sound.SoundOn());
    EXPECT_TRUE(rig.sound.MusicOn());
    EXPECT_EQ(rig.music.fileName, "/opt/lumivorne/audio/music/track00.mid");
    EXPECT_TRUE(rig.music.playing);
}

TEST(SoundDirector, SoundOffExpectsNoEffect) {
    Rig rig;
    rig.sound.ExpectEffect(0, 100);
    rig.sound.ToggleSound();
    rig.sound.ExpectEffect(0, 200);
    rig.sound.ToggleSound();
    rig.sound.ExpectEffect(0, 300);
    // Only calls made while sound is on reach the player: 100 before the first toggle and 300
    // after the second arrive, while 200 is dropped.
    EXPECT_EQ(rig.effects.expected, (std::vector<std::uint32_t>{100, 300}));
}

}  // namespace
}  // namespace lumivorne
