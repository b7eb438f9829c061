#include "common/recent_files.h"

#include "common/ini_reader.h"
#include "common/program_info.h"
#include "common/user_settings.h"
#include "common/whole_file.h"

namespace {

// A history file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxHistoryFileSize = 1 << 20;

QString keyOf(int entry)
{
    return QStringLiteral("RecentFile%1").arg(entry);
}

} // namespace

bool AddRecentPath(RecentFileList &list, const QString &path)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))
        || (!path.isEmpty() && (isBlank(path.front()) || isBlank(path.back()))))
        return false;
    int from = RecentFileCount - 1;
    for (int i = 0; i < RecentFileCount; ++i) {
        if (list[i] == path) {
            from = i;
            break;
        }
    }
    for (int i = from; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = path;
    return true;
}

QString HistoryFilePath()
{
    return ConfigFolder + QStringLiteral("voltsmith.his");
}

QByteArray HistoryFileBytes(const RecentFileList &list)
{
    QByteArray bytes = "; voltsmith v" + ProgramVersion.toUtf8() + "\r\n\r\n[History]\r\n";
    for (int i = 0; i < RecentFileCount; ++i)
        bytes += (keyOf(i) + QLatin1Char('=') + list[i]).toUtf8() + "\r\n";
    return bytes;
}

bool ReadHistory(RecentFileList &list)
{
    QByteArray bytes;
    const SmallFileRead read = ReadSmallFile(HistoryFilePath(), kMaxHistoryFileSize, bytes);
    if (read == SmallFileRead::Failed)
        return false;
    // A missing file reads as one without keys: every entry empty.
    const IniDocument ini = ParseIni(bytes);
    for (int i = 0; i < RecentFileCount; ++i)
        list[i] = ini.value(QStringLiteral("History"), keyOf(i));
    return true;
}

bool WriteHistory(const RecentFileList &list)
{
    return WriteWholeFile(HistoryFilePath(), HistoryFileBytes(list));
}
