// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

// Hands the command line to RunProgram and returns its exit status.
int main(int argc, char** argv) { return lumivorne::RunProgram(argc, argv); }
