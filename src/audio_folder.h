// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumivorne {

// The folder that holds the game's sounds and music, given the folder of the program file: the
// `audio` folder beside the program when there is one, else the installed data folder found
// relative to the program, else (neither exists) the one beside the program.
QString FindAudioFolder(const QString& programFolder);

}  // namespace lumivorne
