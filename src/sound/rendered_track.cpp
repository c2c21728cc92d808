// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/rendered_track.h"

#include <sndfile.h>

namespace lumivorne {

// libsndfile reads only the header here. Only one or two channels at exactly sampleRate are
// accepted, since nothing resamples.
std::unique_ptr<RenderedTrack> RenderedTrack::Open(const std::string& path, int sampleRate, std::string& why) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        why = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels > 2 || info.samplerate != sampleRate) {
        why = std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) +
              " Hz, not stereo at " + std::to_string(sampleRate) + " Hz";
        sf_close(file);
        return nullptr;
    }
    return std::unique_ptr<RenderedTrack>(new RenderedTrack(file, info.channels == 1));
}

RenderedTrack::~RenderedTrack() { sf_close(file_); }

int RenderedTrack::Read(std::int16_t* samples, int frames) {
    const int read = static_cast<int>(sf_readf_short(file_, samples, frames));
    if (mono_) {
        // Spread from the last frame down, so none is overwritten before it is copied.
        for (int frame = read - 1; frame >= 0; --frame) samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
    }
    return read;
}

void RenderedTrack::Rewind() { sf_seek(file_, 0, SEEK_SET); }

}  // namespace lumivorne
