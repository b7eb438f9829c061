// Files the program writes are written whole: the new bytes replace the old file
// only once they are all on disk, so a failed write leaves the old file as it was.
// Files it reads are small, and read whole within a limit.
#pragma once

#include <QByteArray>
#include <QString>

// False also when `path` names something other than a regular file or a symbolic
// link to one (a pipe, a device, a folder): the temporary file renamed over it
// would replace it. A link is written through, a dangling one creating its target.
bool WriteWholeFile(const QString &path, const QByteArray &bytes);

// Whether anything of that name exists, a dangling symbolic link included: the
// question to ask before writing to `path`.
bool PathExists(const QString &path);

enum class SmallFileRead { Read, Missing, Failed };

// Reads a regular file of at most `limit` bytes. Nothing of that name gives
// Missing; anything else that is not a regular file (a folder, a pipe that could
// give bytes without end), a larger file or a read error gives Failed.
SmallFileRead ReadSmallFile(const QString &path, qint64 limit, QByteArray &bytes);
