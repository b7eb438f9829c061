// ParseInitialValuesFile on any bytes. It must return, within its bounds; and a
// file it reads that looks like one of ours (one info part, at most one group of
// each kind) must survive a save: writing what was read and reading that again
// gives the same groups, and the writer's output is canonical.
#include "common/initial_values_file.h"
#include "common/program_info.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using GroupKind = InitialValuesFile::GroupKind;

[[noreturn]] void fail(const char *what, const QByteArray &written)
{
    std::fprintf(stderr, "check failed: %s\n--- written file ---\n%s\n---\n", what, written.constData());
    std::abort();
}

// What a saved file holds, taken from a read file the way the main window takes it.
struct Saved {
    QString moduleCode;
    QStringList activeElements;
    QStringList inputValues;
};

// False when the file is not shaped like one the program writes.
bool savedContent(const InitialValuesFile &file, Saved &saved)
{
    int infoParts = 0;
    int activeGroups = 0;
    int inputGroups = 0;
    for (const InitialValuesFile::Part &part : file.parts) {
        if (part.isInfo) {
            ++infoParts;
            for (const InitialValuesFile::InfoEntry &entry : part.info) {
                if (entry.name == QLatin1String("module_id")) {
                    saved.moduleCode = entry.text;
                    break;
                }
            }
        } else if (part.group == GroupKind::ActiveElements) {
            ++activeGroups;
            saved.activeElements = part.values;
        } else {
            ++inputGroups;
            saved.inputValues = part.values;
        }
    }
    return infoParts == 1 && activeGroups <= 1 && inputGroups <= 1;
}

// A cell text as it comes back from a saved file: line breaks are LF, characters
// XML 1.0 cannot carry are U+FFFD. (A text read from a file holds a CR only through
// a character reference.)
QString asReadBack(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (u == '\r') {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (u == 0x9 || u == 0xA || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)) {
            out += c;
        } else {
            out += QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

QStringList asReadBack(const QStringList &values)
{
    QStringList out;
    for (qsizetype k = 0; k < values.size() && k < InitialValuesWrittenPerGroup; ++k)
        out.append(asReadBack(values[k]));
    return out;
}

void checkWritten(const InitialValuesFile &written, const Saved &original, const QByteArray &bytes)
{
    if (written.parts.size() != 3 || !written.parts[0].isInfo || written.parts[1].isInfo
        || written.parts[1].group != GroupKind::ActiveElements || written.parts[2].isInfo
        || written.parts[2].group != GroupKind::InputValues)
        fail("a written file does not read back as info, active_elements, input_values", bytes);

    const QList<InitialValuesFile::InfoEntry> &info = written.parts[0].info;
    if (info.size() != 3 || info[0].name != QLatin1String("app_name") || info[0].text != QLatin1String("voltsmith")
        || info[1].name != QLatin1String("app_version") || info[1].text != ProgramVersion
        || info[2].name != QLatin1String("module_id") || info[2].text != asReadBack(original.moduleCode))
        fail("the info part of a written file does not read back", bytes);
    if (written.parts[1].values != asReadBack(original.activeElements))
        fail("active_elements does not read back", bytes);
    if (written.parts[2].values != asReadBack(original.inputValues))
        fail("input_values does not read back", bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    InitialValuesFile file;
    if (!ParseInitialValuesFile(input, file)) {
        if (!file.parts.isEmpty())
            fail("a refused file left parts behind", input);
        return 0;
    }
    for (const InitialValuesFile::Part &part : file.parts) {
        if (!part.isInfo && part.values.size() > InitialValuesKeptPerGroup)
            fail("a group kept more values than its bound", input);
    }

    Saved saved;
    if (!savedContent(file, saved))
        return 0;

    const QByteArray bytes = InitialValuesFileBytes(saved.moduleCode, saved.activeElements, saved.inputValues);
    InitialValuesFile written;
    if (!ParseInitialValuesFile(bytes, written))
        fail("a written file is refused", bytes);
    checkWritten(written, saved, bytes);

    // Saving the loaded file again changes no byte.
    Saved again;
    if (!savedContent(written, again))
        fail("a written file is not shaped like one", bytes);
    if (InitialValuesFileBytes(again.moduleCode, again.activeElements, again.inputValues) != bytes)
        fail("writing a written file again changes it", bytes);
    return 0;
}
