// The translation catalogue for the user's language: loaded once at start-up from
// the "translations" folder beside the executable, it overrides the named
// messages and, installed in the application, the window texts.
#pragma once

class QString;
class QTranslator;

// Loads translations/voltsmith_<language>.qm when it exists and applies it to the
// named messages. Returns the loaded catalogue, or nullptr when there is none.
QTranslator *InstallUserMessageCatalogue();

// Qt's own catalogue for `language` (qtbase_<language>.qm: standard buttons, the
// file and print dialogs, the context menu of an editor) from Qt's translations
// folder (Debian: qt6-translations-l10n). Installed in the application object,
// which must exist; a later call for another language replaces it. Returns
// nullptr when Qt has no catalogue for the language.
QTranslator *InstallQtCatalogue(const QString &language);
