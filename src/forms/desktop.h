// The windowed life of the program: application object, windows, event loop.
#pragma once

class QTranslator;

// `catalogue` is the user's message catalogue read at start-up (or nullptr); it
// also translates the windows once the application object exists.
int RunDesktop(int argc, char *argv[], QTranslator *catalogue);
