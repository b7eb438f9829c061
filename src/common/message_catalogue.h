// The translation catalogue for the user's language: loaded once at start-up from
// the "translations" folder beside the executable, it overrides the named
// messages and, installed in the application, the window texts.
#pragma once

class QTranslator;

// Loads translations/voltsmith_<language>.qm when it exists and applies it to the
// named messages. Returns the loaded catalogue, or nullptr when there is none.
QTranslator *InstallUserMessageCatalogue();
