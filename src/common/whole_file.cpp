#include "common/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    // QFileInfo follows links, so a link to a regular file passes and a link to a
    // pipe does not.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() renames the temporary file even when its final flush fails, so the
    // flush is checked here, while the old file is still in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PathExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

SmallFileRead ReadSmallFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return SmallFileRead::Missing;
    if (!info.isFile())
        return SmallFileRead::Failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return SmallFileRead::Failed;
    // One byte more than allowed tells a file that grew after the size check.
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit) {
        bytes.clear();
        return SmallFileRead::Failed;
    }
    return SmallFileRead::Read;
}
