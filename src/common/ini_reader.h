// Reading the program's small INI files (the user settings, the design history):
// sections of "key=value" lines. Only reading lives here; each file's writer lays
// out its own bytes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The values of one parsed file. Section and key names compare case-insensitively.
class IniDocument {
public:
    // The value as written after the first "=" without the blanks (spaces and
    // tabs) at its ends, or an empty text when the section or the key is missing.
    QString value(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;

private:
    friend IniDocument ParseIni(const QByteArray &bytes);

    // Keyed by the case-folded section name, then the case-folded key.
    QHash<QString, QHash<QString, QString>> m_sections;
};

// Reads UTF-8 text whose lines end in LF or CR LF; a leading byte-order mark is
// skipped. A line starting with ";" is a comment; "[Name]" (spaces around the
// brackets and the name allowed) opens a section; "key=value" inside a section
// gives a value, the first one written when a key repeats. Blanks around the key
// and the value do not count, so a hand-edited "OffLineMode = 1" reads as 1. Every other line is
// ignored. Any bytes are accepted: invalid UTF-8 reads as U+FFFD, NUL stays NUL.
IniDocument ParseIni(const QByteArray &bytes);
