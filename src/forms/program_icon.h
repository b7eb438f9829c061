// The program's own icon, as the window and the task bar show it.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The icon at its drawn sizes (16 to 128 pixels), compiled into the program.
QIcon ProgramIcon();

// A PNG file (or resource) decoded by libpng straight into 32-bit ARGB; a null image
// when it cannot be read. Qt's own reader would first load every image-format plug-in
// to ask which of them reads PNG, a cost the start-up does not need to pay.
QImage ReadPngImage(const QString &path);
