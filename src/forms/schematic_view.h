// The schematic of the selected circuit: centred, scaled to fit with its
// proportions kept, drawn smoothly from the large source picture.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <future>

class SchematicView : public QWidget {
    Q_OBJECT

public:
    explicit SchematicView(QWidget *parent = nullptr);
    ~SchematicView() override;

    // Loads a PNG picture: false, with the view cleared, when the file is missing or
    // not a PNG. Only the size shown is kept in memory. The picture itself is read on
    // another thread, from when the event loop next runs, and taken when it is ready
    // (through the event loop), or by the next paint or finishLoading() if that comes
    // first; should it turn out unreadable
    // then (a file cut short), the view clears and says pictureFailed().
    bool loadPicture(const QString &path);
    // Waits for a picture being read and takes it.
    void finishLoading();
    void clear();
    // The picture at full size, read again from its file; null without one.
    QImage picture() const;
    // The file shown (empty without one) and the size it is drawn at.
    QString path() const { return m_path; }
    QSize shownSize() const { return m_scaled.deviceIndependentSize().toSize(); }

    QSize sizeHint() const override { return {360, 300}; }

signals:
    void pictureFailed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize fittedSize(const QSize &picture) const;
    // The size, in device pixels, to read a picture of size `picture` at, and the
    // pixel ratio it is then drawn with.
    QSize targetSize(const QSize &picture, qreal *ratio) const;
    // Starts reading the picture that loadPicture() left to be read, if it still is.
    void startReading();
    void dropPending();
    void takeReadyPicture();
    // The picture in `path` fitted to the view at its pixel density; null when
    // the file cannot be read whole.
    QPixmap scaledPicture(const QString &path, QSize *pictureSize) const;

    QString m_path;
    QSize m_pictureSize;
    QPixmap m_scaled;  // the picture fitted to the view, kept until the size changes
    bool m_readQueued = false;      // the picture is still to be read
    std::future<QImage> m_pending;  // the picture being read for the next paint
    qreal m_pendingRatio = 1.0;
};
