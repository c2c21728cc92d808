// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace lumivorne {

// Where the sound and the pads say what went wrong: one line a fault, without the program's
// name. Called on the GUI thread and on the thread that opens the sound device, never on the
// audio thread.
using FaultReport = std::function<void(const std::string& line)>;

// The game's own: "Lumivorne: <line>" on standard error.
void ReportOnStderr(const std::string& line);

}  // namespace lumivorne
