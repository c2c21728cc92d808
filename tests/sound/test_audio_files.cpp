#include "test_audio_files.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace lumivorne::testing {
namespace {

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes, bool bigEndian) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteTone(const std::string& path, int milliseconds) {
    constexpr int kRate = 22050;
    const int samples = kRate * milliseconds / 1000;
    std::vector<std::uint8_t> out;
    for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    Put(out, static_cast<std::uint32_t>(36 + samples * 2), 4, false);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    Put(out, 16, 4, false);
    Put(out, 1, 2, false);  // PCM
    Put(out, 1, 2, false);  // mono
    Put(out, kRate, 4, false);
    Put(out, kRate * 2, 4, false);
    Put(out, 2, 2, false);
    Put(out, 16, 2, false);
    for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
    Put(out, static_cast<std::uint32_t>(samples * 2), 4, false);
    for (int i = 0; i < samples; ++i) {
        const double value = 12000 * std::sin(2 * std::numbers::pi * 660 * i / kRate);
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2, false);
    }
    Save(path, out);
}

void WriteTune(const std::string& path, int milliseconds) {
    // 480 ticks a quarter note at the default 120 beats a minute: 500 ms.
    std::vector<std::uint8_t> track{0x00, 0xC0, 0x00};  // program: piano
    const int notes = std::max(1, milliseconds / 250);
    for (int i = 0; i < notes; ++i) {
        const std::uint8_t pitch = static_cast<std::uint8_t>(60 + (i * 4) % 12);
        track.insert(track.end(), {0x00, 0x90, pitch, 0x64});
        track.insert(track.end(), {0x81, 0x70, 0x80, pitch, 0x40});  // 240 ticks later: off
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    Put(out, static_cast<std::uint32_t>(track.size()), 4, true);
    out.insert(out.end(), track.begin(), track.end());
    Save(path, out);
}

void WriteAudioFolder(const std::string& folder, int tuneMilliseconds) {
    std::filesystem::create_directories(folder + "/sounds");
    std::filesystem::create_directories(folder + "/music");
    for (const char* name : {"m_click.wav", "m_combo.wav", "m_gameover.wav"}) WriteTone(folder + "/sounds/" + name, 1000);
    for (int track = 0; track <= 3; ++track) WriteTune(folder + "/music/track0" + std::to_string(track) + ".mid", tuneMilliseconds);
}

}  // namespace lumivorne::testing
