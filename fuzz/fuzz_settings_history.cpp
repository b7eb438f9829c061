// The settings file and the history file on any bytes: ParseIni, ReadUserSettings
// and ReadHistory must take whatever a damaged or foreign file holds, and what the
// program writes of the record it read must read back as that record.
#include "common/ini_reader.h"
#include "common/recent_files.h"
#include "common/user_settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_configFolder;

[[noreturn]] void fail(const char *what, const QByteArray &bytes)
{
    std::fprintf(stderr, "check failed: %s\n--- file ---\n%s\n---\n", what, bytes.constData());
    std::abort();
}

bool sameRecord(const UserSettingsRecord &a, const UserSettingsRecord &b)
{
    return a.OffLineMode == b.OffLineMode && a.SaveHistory == b.SaveHistory && a.Browser == b.Browser
        && a.Mailer == b.Mailer && a.ShowDescription1 == b.ShowDescription1
        && a.ShowDescription2 == b.ShowDescription2 && a.ShowDescription3 == b.ShowDescription3;
}

// A line of the files holds no line break; a text with one cannot come back whole.
bool fitsOnALine(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

void writeHistoryFile(const QByteArray &bytes)
{
    QFile file(HistoryFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void checkSettings(const QByteArray &input)
{
    UserSettingsRecord read;
    ReadUserSettings(ParseIni(input), read);
    if (read.Browser.size() > SettingsTextLimit || read.Mailer.size() > SettingsTextLimit)
        fail("a settings text is longer than its limit", input);
    if (!fitsOnALine(read.Browser) || !fitsOnALine(read.Mailer))
        return;

    const QByteArray written = UserSettingsFileBytes(read);
    UserSettingsRecord again;
    ReadUserSettings(ParseIni(written), again);
    if (!sameRecord(read, again))
        fail("the settings written do not read back as the record", written);
}

void checkHistory(const QByteArray &input)
{
    writeHistoryFile(input);
    RecentFileList list;
    if (!ReadHistory(list))
        fail("a history file of a few bytes is not read", input);
    for (const QString &path : list) {
        if (!fitsOnALine(path))
            return;
    }

    const QByteArray written = HistoryFileBytes(list);
    writeHistoryFile(written);
    RecentFileList again;
    if (!ReadHistory(again) || again != list)
        fail("the history written does not read back as the list", written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Two small files are written for each input: in memory where there is a tmpfs.
    const QString shm = QStringLiteral("/dev/shm");
    g_configFolder = QDir(shm).exists() ? std::make_unique<QTemporaryDir>(shm + QStringLiteral("/voltsmith-fuzz-XXXXXX"))
                                        : std::make_unique<QTemporaryDir>();
    if (!g_configFolder->isValid())
        std::abort();
    ConfigFolder = g_configFolder->path() + QLatin1Char('/');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkSettings(input);
    checkHistory(input);
    return 0;
}
