// Named messages: every text the program shows that is not a window caption has an
// identifier ("frmmain.message15", "module_08.message02") and an English default.
// The defaults are compiled in; a translation catalogue for the user's language may
// replace any of them once at start-up, before the modules take their texts.
#pragma once

#include <QString>

#include <vector>

class QTranslator;

struct NamedMessageDefault {
    const char *unit;    // "frmmain", "module_08" ... also the catalogue context
    const char *text;    // English default, also the catalogue source text
    const char *number;  // "message15" ... also the catalogue disambiguation
};

// Every named message of the program, in a fixed order.
const std::vector<NamedMessageDefault> &NamedMessageRegistry();

// The current text of a named message; an unknown identifier gives an empty text.
QString NamedMessage(const QString &id);

// Replaces each message for which the catalogue holds a non-empty translation.
// Returns how many messages were replaced.
int ApplyMessageCatalogue(const QTranslator &catalogue);

// Puts every message back to its English default.
void RestoreDefaultMessages();
