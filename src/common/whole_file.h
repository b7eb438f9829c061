// Files the program writes are written whole: the new bytes replace the old file
// only once they are all on disk, so a failed write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

bool WriteWholeFile(const QString &path, const QByteArray &bytes);
