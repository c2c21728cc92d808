// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_audio_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace lumivorne::testing {
namespace {

// Builds small audio files in memory and writes them to disk for the sound tests: WAV sine tones,
// standard MIDI files, and FLAC renderings made by the flac command-line tool. Put and PutText
// append raw bytes, PutVariable encodes MIDI delta times, SineWave and MidiFile assemble whole
// files, and Save writes the bytes out. WriteAudioFolder lays out a sounds and a music directory
// with three effect tones and four tunes named track00 to track03, which a test may then partly
// overwrite.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes, bool bigEndian) {
    for (int i = 0; i < bytes; ++i) {
        // The least significant byte comes first unless bigEndian is set; for example, 0x1234 in
        // two bytes gives 0x34 then 0x12 little-endian.
        const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    for (char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

// A MIDI delta time: seven bits a byte, the high bit on every byte but the last.
void PutVariable(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(value & 0x7F)};
    // Higher seven-bit groups go in front, each with the continuation bit set: 3000 gives a low
    // group of 56 (0x38) and then 23, written first as 0x97, so the bytes are 0x97 0x38.
    for (value >>= 7; value > 0; value >>= 7)
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// 16-bit mono PCM of a sine at a level that is easy to find in the output.
std::vector<std::uint8_t> SineWave(int rate, int milliseconds, double frequency) {
    // Integer division sets the sample count: at 22050 Hz, 1000 ms makes 22050 samples and 44100
    // data bytes.
    const int samples = rate * milliseconds / 1000;
    std::vector<std::uint8_t> out;
    PutText(out, "RIFF");
    // The RIFF size counts everything after its own eight bytes: the 36 header bytes that follow,
    // plus the data.
    Put(out, static_cast<std::uint32_t>(36 + samples * 2), 4, false);
    PutText(out, "WAVEfmt ");
    Put(out, 16, 4, false);
    Put(out, 1, 2, false);  // PCM
    Put(out, 1, 2, false);  // mono
    Put(out, static_cast<std::uint32_t>(rate), 4, false);
    Put(out, static_cast<std::uint32_t>(rate * 2), 4, false);
    Put(out, 2, 2, false);
    Put(out, 16, 2, false);
    PutText(out, "data");
    Put(out, static_cast<std::uint32_t>(samples * 2), 4, false);
    for (int i = 0; i < samples; ++i) {
        // An amplitude of 12000 stays well inside the 16-bit range; the signed sample is converted
        // to its unsigned bit pattern before Put splits it.
        const double value = 12000 * std::sin(2 * std::numbers::pi * frequency * i / rate);
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2, false);
    }
    return out;
}

std::vector<std::uint8_t> MidiFile(const std::vector<std::uint8_t>& track) {
    std::vector<std::uint8_t> out;
    PutText(out, "MThd");
    out.insert(out.end(), {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0});  // one track, 480 ticks a quarter note
    PutText(out, "MTrk");
    // MIDI stores chunk lengths big-endian, unlike the little-endian WAV fields.
    Put(out, static_cast<std::uint32_t>(track.size()), 4, true);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteTone(const std::string& path, int milliseconds) { Save(path, SineWave(22050, milliseconds, 660)); }

void WriteTune(const std::string& path, int milliseconds) {
    // 480 ticks a quarter note at the default 120 beats a minute: 500 ms.
    std::vector<std::uint8_t> track{0x00, 0xC0, 0x00};  // program: piano
    // Each note takes 250 ms, so the time is rounded down to whole notes, with at least one; the
    // pitches cycle through 60, 64 and 68.
    const int notes = std::max(1, milliseconds / 250);
    for (int i = 0; i < notes; ++i) {
        const std::uint8_t pitch = static_cast<std::uint8_t>(60 + (i * 4) % 12);
        track.insert(track.end(), {0x00, 0x90, pitch, 0x64});
        track.insert(track.end(), {0x81, 0x70, 0x80, pitch, 0x40});  // 240 ticks later: off
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    Save(path, MidiFile(track));
}

void WriteHeldNote(const std::string& path, int milliseconds, int pitch, int program) {
    // 480 000 microseconds a quarter note of 480 ticks: one tick a millisecond.
    std::vector<std::uint8_t> track{0x00, 0xFF, 0x51, 0x03, 0x07,
                                    0x53, 0x00, 0x00, 0xC0, static_cast<std::uint8_t>(program)};
    const auto note = static_cast<std::uint8_t>(pitch);
    track.insert(track.end(), {0x00, 0x90, note, 0x70});
    // The note-off comes after the given number of ticks, which at one tick a millisecond is the
    // requested length.
    PutVariable(track, static_cast<std::uint32_t>(milliseconds));
    track.insert(track.end(), {0x80, note, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    Save(path, MidiFile(track));
}

bool WriteRendering(const std::string& path, int milliseconds, double frequency) {
    const std::string wave = path + ".wav";
    // The FLAC file is encoded from a 44100 Hz WAV written next to the target, and that WAV is
    // removed whether or not flac succeeds.
    Save(wave, SineWave(44100, milliseconds, frequency));
    const std::string command = "flac --silent --force -o '" + path + "' '" + wave + "'";
    // Only a zero exit status from the shell command counts as encoded.
    const bool encoded = std::system(command.c_str()) == 0;
    std::filesystem::remove(wave);
    return encoded;
}

void WriteAudioFolder(const std::string& folder, int tuneMilliseconds) {
    std::filesystem::create_directories(folder + "/sounds");
    std::filesystem::create_directories(folder + "/music");
    for (const char* name : {"m_click.wav", "m_combo.wav", "m_gameover.wav"})
        WriteTone(folder + "/sounds/" + name, 1000);
    for (int track = 0; track <= 3; ++track)
        WriteTune(folder + "/music/track0" + std::to_string(track) + ".mid", tuneMilliseconds);
}

}  // namespace lumivorne::testing
