#include "forms/program_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleOption>
#include <QPixmap>
#include <QSize>
#include <QSysInfo>

#include <png.h>

QImage ReadPngImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return {};
    // libpng takes 16-bit samples for linear light and would convert them; Qt's reader
    // keeps them as they stand, and reads such a file here too.
    if (image.format & PNG_FORMAT_FLAG_LINEAR) {
        png_image_free(&image);
        return QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32);
    }
    // Bytes B, G, R, A in memory are a 32-bit ARGB word on a little-endian machine and
    // A, R, G, B on a big-endian one; libpng writes straight, not premultiplied, alpha.
    image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA
                                                                 : PNG_FORMAT_ARGB;
    if (image.width > 4096 || image.height > 4096) {
        png_image_free(&image);
        return {};
    }
    QImage result(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (result.isNull() ||
        !png_image_finish_read(&image, nullptr, result.bits(), result.bytesPerLine(), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return result;
}

QIcon ProgramIcon()
{
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const QImage drawn = ReadPngImage(QStringLiteral(":/icons/voltsmith-%1.png").arg(size));
        if (!drawn.isNull())
            icon.addPixmap(QPixmap::fromImage(drawn));
    }
    return icon;
}

ProgramStyle::ProgramStyle(const QString &key)
    : QProxyStyle(key)
{
    // Qt's own styles draw these arrows from its resources; which pictures they use
    // is known only for them.
    const QString base = baseStyle()->name().toLower();
    m_commonArrows = base == QLatin1String("fusion") || base == QLatin1String("windows");
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    QString name;
    QList<int> sizes;
    const bool rtl = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        name = rtl ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png");
        sizes = {8, 16, 32};
    } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
        name = QStringLiteral("toolbar-ext-v-%1.png");
        sizes = {5, 10, 20};
    }
    if (m_commonArrows && !name.isEmpty()) {
        QIcon icon;
        for (int size : sizes) {
            const QImage drawn =
                ReadPngImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size));
            if (!drawn.isNull())
                icon.addPixmap(QPixmap::fromImage(drawn));
        }
        if (icon.availableSizes().size() == sizes.size())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
