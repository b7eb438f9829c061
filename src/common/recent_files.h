// The five most recently loaded initial-values files and the history file
// "voltsmith.his" that keeps them from one run to the next.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

constexpr int RecentFileCount = 5;

// Entry 0 is the most recent; an empty text is an entry without a file.
using RecentFileList = std::array<QString, RecentFileCount>;

// Moves `path` to the front: the first exactly equal entry leaves its place, or
// else the last entry drops out. The others keep their order. A path the history
// file could not give back as it is (one holding a CR or an LF, which would add
// lines to the file, or one beginning or ending in a blank, which the reader
// drops) is not added: the list stays as it was and false is returned.
bool AddRecentPath(RecentFileList &list, const QString &path);

QString HistoryFilePath();  // ConfigFolder + "voltsmith.his"

// The file's 8 lines, UTF-8, each ended by CR LF; paths written as held.
QByteArray HistoryFileBytes(const RecentFileList &list);

// Fills the list from the history file; a missing file reads as one without
// keys (every entry empty). On a read failure the list is left as it was and
// false is returned; the caller shows nothing.
bool ReadHistory(RecentFileList &list);

// Writes the history file whole; false when it could not be written (the old
// file is then left as it was). The caller shows nothing.
bool WriteHistory(const RecentFileList &list);
