#include "program.h"

int main(int argc, char** argv) { return lumivorne::RunProgram(argc, argv); }
