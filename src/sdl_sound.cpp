// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl_sound.h"

#include <filesystem>
#include <utility>

namespace lumivorne {
namespace {

// The settings for the sound of this audio folder. A missing folder is one fault, said in one
// line, not once for each of its files.
SoundStreams::Settings SettingsForFolder(const std::string& audioFolder, SoundStreams::Settings settings) {
    std::error_code error;
    if (!std::filesystem::is_directory(audioFolder, error)) {
        settings.report("no audio folder at " + audioFolder + ", playing silent");
        settings.reportFiles = false;
    }
    return settings;
}

}  // namespace

SdlSound::SdlSound(const std::string& audioFolder, SoundStreams::Settings settings)
    : output_(
          [this](std::function<void()> call) {
              // Called on the audio thread: the playlist and the game belong to the GUI thread.
              QMetaObject::invokeMethod(&mainThreadCalls_, std::move(call), Qt::QueuedConnection);
          },
          SettingsForFolder(audioFolder, std::move(settings))),
      director_(output_, output_.Music(), audioFolder) {}

}  // namespace lumivorne
