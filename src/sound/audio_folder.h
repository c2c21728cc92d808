#pragma once

#include <QString>

namespace lumivorne {

// The folder that holds the game's sounds and music, given the folder of the program file.
QString FindAudioFolder(const QString& programFolder);

}  // namespace lumivorne
