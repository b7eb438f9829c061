// The windowed life of the program: application object, windows, event loop.
#pragma once

int RunDesktop(int argc, char *argv[]);
