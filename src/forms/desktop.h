// The windowed life of the program: application object, windows, event loop.
#pragma once

class QTranslator;

// `argc`/`argv` are the program's whole command line, which only the program reads:
// Qt's application object is given the program name alone. `catalogue` is the
// user's message catalogue read at start-up (or nullptr); it also translates the
// windows once the application object exists.
int RunDesktop(int argc, char *argv[], QTranslator *catalogue);
