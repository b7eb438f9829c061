#include "forms/desktop.h"

#include <cstdio>

int RunDesktop(int, char *[])
{
    // The main window is not built yet; say so rather than start an empty program.
    std::fputs("voltsmith: the main window is not part of this build yet\n", stderr);
    return 1;
}
