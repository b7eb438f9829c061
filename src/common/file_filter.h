// File dialog filters are named messages in the "name|pattern|name|pattern|"
// form; the dialogs want "name (pattern);;name (pattern)".
#pragma once

#include <QString>
#include <QStringList>

// "text files (*.txt)|*.txt| all files (*.*)|*.*|" → {"text files (*.txt)", " all files (*)"}
// A name that does not show its pattern gets it appended in parentheses; "*.*"
// becomes "*", so that files without a dot in their name are listed too.
QStringList DialogFilters(const QString &filter);
