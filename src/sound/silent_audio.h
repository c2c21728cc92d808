#pragma once

#include "core/audio.h"

namespace lumivorne {

// The game without speakers: every effect is silence.
class SilentAudio : public Audio {
public:
    void PlayEffect(Effect) override {}
};

}  // namespace lumivorne
