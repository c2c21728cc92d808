// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace lumivorne {

// A music rendering read from its file as it plays: 16-bit stereo frames at the device's rate (a
// mono file on both sides), decoded on the audio thread a buffer at a time.
class RenderedTrack {
public:
    // Null when the file cannot be read, or not at the given rate; why then says why.
    static std::unique_ptr<RenderedTrack> Open(const std::string& path, int sampleRate, std::string& why);
    ~RenderedTrack();
    RenderedTrack(const RenderedTrack&) = delete;
    RenderedTrack& operator=(const RenderedTrack&) = delete;

    // Interleaved frames from where the last read stopped; fewer than asked only at the end.
    int Read(std::int16_t* samples, int frames);
    void Rewind();

private:
    RenderedTrack(SNDFILE* file, bool mono) : file_(file), mono_(mono) {}

    SNDFILE* file_;
    bool mono_;
};

}  // namespace lumivorne
