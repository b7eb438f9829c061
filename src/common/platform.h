// The few facts the program asks of the operating system: where its executable
// lies and which language the user reads.
#pragma once

#include <QString>

// Absolute folder of the running executable, ending in "/". Works before any Qt
// application object exists.
QString ExecutableFolder();

// Two-letter code of the user's language from LC_ALL, LC_MESSAGES and LANG, the
// first one set; "C", "POSIX" or nothing gives "en".
QString LanguageCodeFromEnvironment();
