// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace lumivorne {

class MainWindow;

// The whole program: connects to the display, builds the game and its window, shows it and
// runs until the main window closes. afterShow, when given, runs once the window is shown; the
// test drivers start their inputs there. Returns the program's exit status.
int RunProgram(int argc, char** argv, const std::function<void(MainWindow&)>& afterShow = {});

}  // namespace lumivorne
