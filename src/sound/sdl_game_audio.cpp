#include "sound/sdl_game_audio.h"

#include <utility>

namespace lumivorne {

SdlGameAudio::SdlGameAudio(const std::string& audioFolder, SdlOutput::Settings settings)
    : output_(
          [this](std::function<void()> call) {
              // Called on the audio thread: the playlist and the game belong to the GUI thread.
              QMetaObject::invokeMethod(&guiThread_, std::move(call), Qt::QueuedConnection);
          },
          std::move(settings)),
      sound_(output_, output_.Music(), audioFolder) {}

}  // namespace lumivorne
