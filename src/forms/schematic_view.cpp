#include "forms/schematic_view.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The widths [from, to) of source positions that fall into each target cell
// when `sourceLength` positions are averaged down to `targetLength`.
struct Span {
    double from, to;
};

// One target column: the source pixels [whole, end) fall into it whole; `left` is
// its share of pixel whole - 1 and `right` its share of pixel end.
struct Column {
    int whole, end;
    float left, right;
};

// sum[x] += weight * row[x] for a whole row; kept apart so that the compiler sees
// that the two do not overlap and can work on several pixels at once.
void addWeighted(float *__restrict sum, const unsigned char *__restrict row, int width, float weight)
{
    for (int x = 0; x < width; ++x)
        sum[x] += weight * float(row[x]);
}

std::vector<Span> spansOf(int sourceLength, int targetLength)
{
    std::vector<Span> spans(static_cast<size_t>(targetLength));
    const double scale = double(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        const double from = i * scale, to = (i + 1) * scale;
        spans[size_t(i)] = {from, to};
    }
    return spans;
}

// Reads a PNG file of size `expected` row by row into grey and averages it down to
// `target` as it goes, so that the full-size picture is never in memory: a
// schematic is far larger than the panel shows it. Returns a null image on any
// error, for a file that is no longer of that size, and for pictures it cannot
// stream (interlaced ones) or enlarge.
QImage readGreyShrunk(const QString &path, QSize expected, QSize target)
{
    const std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(QFile::encodeName(path).constData(), "rb"),
                                                      &std::fclose);
    if (!file)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back here: what the reading changes lives
    // behind a pointer set before, so nothing on this frame is left stale.
    struct Work {
        QImage image;
        std::vector<png_byte> row;
        std::vector<float> sums[2];
        std::vector<Column> columns;
        std::vector<Span> down;
    };
    const auto work = std::make_unique<Work>();
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
        return {};
    }
    png_init_io(png, file.get());
#ifdef PNG_IGNORE_ADLER32
    // The chunks' own checksums already cover every compressed byte; the second
    // check over the inflated picture costs a tenth of the reading.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > 65535 || height > 65535) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    const int sw = int(width), sh = int(height);
    const int colour = png_get_color_type(png, info);
    const bool streamable = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    if (QSize(sw, sh) != expected || target.isEmpty() || target.width() > sw || target.height() > sh
        || !streamable) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    // Every kind of PNG arrives as 8-bit grey, without alpha.
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY)
        png_set_expand_gray_1_2_4_to_8(png);
    if (colour & PNG_COLOR_MASK_COLOR)
        png_set_rgb_to_gray_fixed(png, 1, -1, -1);
    png_read_update_info(png, info);
    if (png_get_channels(png, info) != 1) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }

    const int tw = target.width(), th = target.height();
    work->down = spansOf(sh, th);
    const std::vector<Span> &down = work->down;
    work->image = QImage(target, QImage::Format_Grayscale8);
    work->row.resize(png_get_rowbytes(png, info));
    // The pixels each target column covers: whole ones, and a share of the pixel on
    // either side where its edges fall inside one.
    work->columns.resize(size_t(tw));
    const double scale = double(sw) / tw;
    for (int t = 0; t < tw; ++t) {
        const double from = t * scale, to = std::min((t + 1) * scale, double(sw));
        Column &column = work->columns[size_t(t)];
        column.whole = std::min(sw, int(std::ceil(from)));
        column.end = std::max(column.whole, std::min(sw, int(std::floor(to))));
        column.left = float(column.whole - from);
        column.right = column.end < sw ? float(to - column.end) : 0.0f;
    }
    const std::vector<Column> &columns = work->columns;
    std::vector<png_byte> &row = work->row;
    // The source rows that fall into the target row being made, added up at full
    // width, and those for the next one (a source row can straddle the two).
    work->sums[0].assign(size_t(sw), 0.0f);
    work->sums[1].assign(size_t(sw), 0.0f);
    std::vector<float> *sums = work->sums;
    int ty = 0;  // the first target row not yet written
    for (int y = 0; y < sh; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int t = ty; t < th && t <= ty + 1; ++t) {
            const Span &span = down[size_t(t)];
            const double weight = std::min(span.to, y + 1.0) - std::max(span.from, double(y));
            if (weight > 0)
                addWeighted(sums[t & 1].data(), row.data(), sw, float(weight));
        }
        // Target rows that end within this source row are complete: each column
        // takes its whole pixels and its shares of the two at its edges.
        while (ty < th && (down[size_t(ty)].to <= y + 1.0 || y == sh - 1)) {
            const Span &span = down[size_t(ty)];
            std::vector<float> &sum = sums[ty & 1];
            uchar *out = work->image.scanLine(ty);
            const float area = float((span.to - span.from) * scale);
            for (int t = 0; t < tw; ++t) {
                const Column &c = columns[size_t(t)];
                float total = 0.0f;
                for (int x = c.whole; x < c.end; ++x)
                    total += sum[size_t(x)];
                if (c.left > 0)
                    total += c.left * sum[size_t(c.whole) - 1];
                if (c.right > 0)
                    total += c.right * sum[size_t(c.end)];
                out[t] = uchar(std::clamp(total / area + 0.5f, 0.0f, 255.0f));
            }
            std::fill(sum.begin(), sum.end(), 0.0f);
            ++ty;
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return std::move(work->image);
}

// The size a PNG file's header gives (its signature and first chunk, IHDR, are
// checked); empty when the file is missing, short or not a PNG.
QSize pngSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (head.size() < 24 || !head.startsWith(QByteArray(signature, 8)) || head.mid(12, 4) != "IHDR")
        return {};
    const auto number = [&head](int at) {
        const auto *bytes = reinterpret_cast<const uchar *>(head.constData()) + at;
        return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | bytes[3];
    };
    const quint32 width = number(16), height = number(20);
    if (width == 0 || height == 0 || width > 65535 || height > 65535)
        return {};
    return QSize(int(width), int(height));
}

// The picture in `path`, whose header said `expected`, brought to `target` (device
// pixels); null when the file cannot be read whole or is no longer that picture.
// Safe on any thread: it touches no widget.
QImage reducedPicture(const QString &path, QSize expected, QSize target)
{
    QImage shrunk = readGreyShrunk(path, expected, target);
    if (shrunk.isNull()) {
        // Enlarged, interlaced or otherwise unusual: the general way, which refuses a
        // file cut short or no longer that picture as well.
        const QImage whole = QImageReader(path, "png").read();
        if (whole.size() == expected)
            shrunk = whole.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return shrunk;
}

} // namespace

SchematicView::SchematicView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

SchematicView::~SchematicView()
{
    dropPending();
}

QSize SchematicView::fittedSize(const QSize &picture) const
{
    return picture.scaled(size() - QSize(4, 4), Qt::KeepAspectRatio);
}

QSize SchematicView::targetSize(const QSize &picture, qreal *ratio) const
{
    const QSize fitted = fittedSize(picture);
    // A view not laid out yet still reads the whole file, to know that it can.
    *ratio = fitted.isEmpty() ? 1.0 : devicePixelRatioF();
    return fitted.isEmpty() ? picture.scaled(QSize(64, 64), Qt::KeepAspectRatio) : fitted * *ratio;
}

QPixmap SchematicView::scaledPicture(const QString &path, QSize *pictureSize) const
{
    // The picture is read afresh at the size shown; it is not kept at full size.
    const QSize size = pngSize(path);
    if (size.isEmpty())
        return {};
    qreal ratio = 1.0;
    const QImage shrunk = reducedPicture(path, size, targetSize(size, &ratio));
    if (shrunk.isNull())
        return {};
    *pictureSize = size;
    QPixmap pixmap = QPixmap::fromImage(shrunk);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

bool SchematicView::loadPicture(const QString &path)
{
    dropPending();
    const QSize size = pngSize(path);
    if (size.isEmpty() || fittedSize(size).isEmpty()) {
        // No picture, or a view not laid out yet: read at once.
        const QPixmap scaled = scaledPicture(path, &m_pictureSize);
        if (scaled.isNull()) {
            clear();
            return false;
        }
        m_path = path;
        m_scaled = scaled;
        update();
        return true;
    }
    // The rest of the file is read on another thread, started once the work under
    // way is done: at start-up, once the window is on the screen and laid out, so
    // that the reading neither holds up its showing nor is made for a size the
    // view no longer has. The first paint takes the result.
    m_path = path;
    m_pictureSize = size;
    m_scaled = QPixmap();
    m_readQueued = true;
    QMetaObject::invokeMethod(this, &SchematicView::startReading, Qt::QueuedConnection);
    update();
    return true;
}

void SchematicView::startReading()
{
    if (!m_readQueued)
        return;
    m_readQueued = false;
    const QString path = m_path;
    const QSize size = m_pictureSize;
    const QSize target = targetSize(size, &m_pendingRatio);
    m_pending = std::async(std::launch::async, [this, path, size, target] {
        QImage shrunk = reducedPicture(path, size, target);
        // Taken at once even while the view is hidden (behind the parts list), so
        // that a picture that failed is noted as missing straight away. The view
        // waits for this thread before it goes, so it is still there to post to.
        QMetaObject::invokeMethod(this, [this] { takeReadyPicture(); }, Qt::QueuedConnection);
        return shrunk;
    });
}

void SchematicView::finishLoading()
{
    startReading();
    if (!m_pending.valid())
        return;
    const QImage shrunk = m_pending.get();
    if (shrunk.isNull()) {
        clear();
        emit pictureFailed();
        return;
    }
    m_scaled = QPixmap::fromImage(shrunk);
    m_scaled.setDevicePixelRatio(m_pendingRatio);
}

void SchematicView::takeReadyPicture()
{
    // A later picture may have taken the place of the one that was ready.
    if (m_pending.valid() && m_pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finishLoading();
}

void SchematicView::dropPending()
{
    m_readQueued = false;
    if (m_pending.valid())
        m_pending.wait();
    m_pending = std::future<QImage>();
}

QImage SchematicView::picture() const
{
    // The full picture, for the printed page.
    return m_path.isEmpty() ? QImage() : QImageReader(m_path, "png").read();
}

void SchematicView::clear()
{
    dropPending();
    m_path.clear();
    m_pictureSize = QSize();
    m_scaled = QPixmap();
    update();
}

void SchematicView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    finishLoading();
    if (m_path.isEmpty())
        return;
    // Scaled smoothly once per size, at the screen's pixel density.
    const qreal ratio = devicePixelRatioF();
    const QSize fitted = fittedSize(m_pictureSize);
    if (fitted.isEmpty())
        return;
    if (m_scaled.isNull() || m_scaled.deviceIndependentSize().toSize() != fitted
        || m_scaled.devicePixelRatio() != ratio) {
        QSize size;
        m_scaled = scaledPicture(m_path, &size);
        if (m_scaled.isNull())
            return;  // the file went away since it was loaded
    }
    painter.drawPixmap(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), m_scaled);
}
