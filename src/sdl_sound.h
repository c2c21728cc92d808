// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>

#include "core/sound_director.h"
#include "sound/sound_streams.h"

namespace lumivorne {

// Owns the game's sound on the computer's speakers: the SDL device with its music, the receiver
// of the calls its threads hand to the main thread, and the director that plays on them.
class SdlSound {
public:
    explicit SdlSound(const std::string& audioFolder, SoundStreams::Settings settings = {});

    SoundControls& Controls() { return director_; }
    SoundStreams& Output() { return output_; }

private:
    // Receives the calls the audio thread queues for the main thread. Destroyed last: the
    // end-of-track calls still queued for it die with it, after the audio thread has stopped.
    QObject mainThreadCalls_;
    SoundStreams output_;
    SoundDirector director_;
};

}  // namespace lumivorne
