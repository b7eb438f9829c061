// render_figure: build-time helper that rasterises one circuit diagram.
//
//   render_figure INPUT.svg OUTPUT.png WIDTH
//
// The SVG is rendered WIDTH pixels wide (height follows the viewBox aspect
// ratio) onto a white, antialiased image and written as PNG. Any parser
// warning from the SVG module is treated as an error, so a diagram that uses
// something QSvgRenderer cannot draw fails the build instead of silently
// producing an incomplete picture.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtGlobal>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QStringList g_svgWarnings;
QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromSvg = context.category != nullptr && std::strncmp(context.category, "qt.svg", 6) == 0;
    if (fromSvg && type != QtDebugMsg && type != QtInfoMsg)
        g_svgWarnings.append(message);
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "render_figure: %s\n", qPrintable(message));
    return 1;
}

// Writes an 8-bit grey picture as PNG with every row unfiltered: line drawings on
// white compress as well that way as with the usual filters, and the program reads
// them back markedly faster (no per-pixel prediction to undo).
bool writeGreyPng(const QImage &grey, const QString &path)
{
    const std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(QFile::encodeName(path).constData(), "wb"),
                                                      &std::fclose);
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(grey.width()), png_uint_32(grey.height()), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < grey.height(); ++y)
        png_write_row(png, grey.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_figure INPUT.svg OUTPUT.png WIDTH\n");
        return 2;
    }

    // Text needs a QGuiApplication for font access; without a display the
    // offscreen platform plugin is enough. An explicit choice wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A build (a container, a CI job, a root shell) often runs without a session
    // and so without XDG_RUNTIME_DIR; Qt would warn about it for every figure. A
    // private folder of our own, removed on exit, serves the few milliseconds.
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>();
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    QGuiApplication app(argc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    bool widthOk = false;
    const int width = QString::fromLocal8Bit(argv[3]).toInt(&widthOk);
    if (!widthOk || width < 1 || width > 16384)
        return fail(QStringLiteral("invalid width '%1'").arg(QString::fromLocal8Bit(argv[3])));

    g_previousHandler = qInstallMessageHandler(messageHandler);
    QSvgRenderer renderer(input);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot load SVG '%1'").arg(input));
    if (!g_svgWarnings.isEmpty())
        return fail(QStringLiteral("'%1' uses unsupported SVG: %2").arg(input, g_svgWarnings.join(QStringLiteral("; "))));

    const QRectF viewBox = renderer.viewBoxF();
    if (viewBox.width() <= 0.0 || viewBox.height() <= 0.0)
        return fail(QStringLiteral("'%1' has no usable viewBox").arg(input));
    const int height = std::max(1, static_cast<int>(std::lround(width * viewBox.height() / viewBox.width())));

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (!g_svgWarnings.isEmpty())
        return fail(QStringLiteral("'%1' could not be rendered cleanly: %2").arg(input, g_svgWarnings.join(QStringLiteral("; "))));

    // Black on white: an 8-bit grey picture is a third of the size in memory and
    // decodes that much faster when the program starts.
    if (!writeGreyPng(image.convertToFormat(QImage::Format_Grayscale8), output))
        return fail(QStringLiteral("cannot write PNG '%1'").arg(output));
    return 0;
}
