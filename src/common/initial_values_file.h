// The initial-values file (".cav"): the texts of a module's input cells saved as a
// small XML document, written byte for byte in one layout and read back with hard
// bounds, because users pass these files to each other.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The most values one group of a written file holds.
constexpr int InitialValuesWrittenPerGroup = 15;
// The most values kept from one group of a file read; later ones are not counted.
constexpr int InitialValuesKeptPerGroup = 64;
// A larger file is refused without being read. Files in use are under 1 KiB.
constexpr qint64 InitialValuesFileLimit = 64 * 1024;
// Elements nested deeper than this (the document element is depth 1) refuse the file.
constexpr int InitialValuesDepthLimit = 16;
// A start tag with more attributes than this refuses the file before it is parsed:
// the XML reader's time grows with the square of a tag's attribute count. The
// program writes none.
constexpr int InitialValuesAttributeLimit = 16;

// The whole file for module `moduleCode` ("vs08"): the "Value" cell texts of the
// element-parameter grid and of the initial-values grid, data rows in order, at
// most InitialValuesWrittenPerGroup of each. UTF-8 without byte-order mark, CR LF
// after every line, two spaces of indent per level.
QByteArray InitialValuesFileBytes(const QString &moduleCode, const QStringList &activeElements,
                                  const QStringList &inputValues);

// What a file holds, parsed whole before anything is used.
struct InitialValuesFile {
    struct InfoEntry {
        QString name;
        QString text;
    };
    enum class GroupKind { ActiveElements, InputValues };
    struct Part {                     // a child of the document element that matters, in document order
        bool isInfo = false;
        QList<InfoEntry> info;        // children of an `info`, in order
        GroupKind group{};            // for a value group
        QStringList values;           // texts of the group's children BY POSITION, whatever their names (at most 64 kept)
    };
    QList<Part> parts;
};

// Reading rules. The document element's name is not examined; of its children only
// `info`, `active_elements` and `input_values` make parts. Whitespace-only text
// between elements is not a child. A child's text is its character data (entities
// resolved, CDATA included) verbatim, up to its first child element; it is empty
// when the child has no content or its first child is an element. A run of other
// text directly inside a value group is a child of its own (text = that run);
// directly inside `info` it is ignored, having no name. Line ends read as LF, as
// XML prescribes.
//
// Refused (false, `file` left empty): a file over InitialValuesFileLimit bytes, a
// DOCTYPE, an entity reference left unresolved, nesting deeper than
// InitialValuesDepthLimit, a start tag of more than InitialValuesAttributeLimit
// attributes, bytes that are not UTF-8, and any XML error. Attributes within the
// limit are ignored.
bool ParseInitialValuesFile(const QByteArray &bytes, InitialValuesFile &file);

// ParseInitialValuesFile on the file at `path`; false also when it is missing, not a
// regular file or cannot be read. The caller shows "Read error!" on false.
bool ReadInitialValuesFile(const QString &path, InitialValuesFile &file);

// Puts each value group of the file into the cells of its grid by position: value
// k fills cell k whatever its element's name; values beyond the cells are ignored,
// cells beyond the values keep their text. False when the file holds no group.
bool FillCellsFromFile(const InitialValuesFile &file, QStringList &elementCells, QStringList &inputCells);

// What the info entries of a file say against the module it is loaded into. Each
// kind is found at most once, however many entries repeat it.
struct InitialValuesFinding {
    enum class Kind {
        OtherVersion,  // an app_version other than the program's: a warning, the load goes on
        OtherProgram,  // an app_name other than "voltsmith": the load is refused
        OtherModule,   // a module_id other than the module's code: the load is refused
    };
    Kind kind;
    QString text;  // the entry's text, as read

    bool refusesLoad() const { return kind != Kind::OtherVersion; }
};

// The findings of the info entries of every info part, in file order: the first
// app_version that differs from `programVersion`, and the first app_name other
// than "voltsmith" or module_id other than `moduleCode`, whichever comes first,
// which ends the list because it refuses the load. Entries after it are not
// looked at. Empty when the file may be loaded without a word.
QList<InitialValuesFinding> InitialValuesFindings(const InitialValuesFile &file, const QString &moduleCode,
                                                  const QString &programVersion);

// A text taken from a file, fit to be shown in a message or written to a
// terminal: each control character (C0, DEL, C1), format character (the bidi
// embeddings, overrides and isolates U+202A-U+202E and U+2066-U+2069 among them),
// line or paragraph separator and lone surrogate becomes "\u{XXXX}" (its code
// point in hex, at least four digits), and a backslash becomes "\\", so the
// escapes cannot be forged. Every other character is kept.
QString PrintableFileText(const QString &text);
