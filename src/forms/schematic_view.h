// The schematic of the selected circuit: centred, scaled to fit with its
// proportions kept, drawn smoothly from the large source picture.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class SchematicView : public QWidget {
    Q_OBJECT

public:
    explicit SchematicView(QWidget *parent = nullptr);

    // Loads a PNG picture; on any failure the view is cleared and false returned.
    // Only the size shown is kept in memory.
    bool loadPicture(const QString &path);
    void clear();
    // The picture at full size, read again from its file; null without one.
    QImage picture() const;
    // The file shown (empty without one) and the size it is drawn at.
    QString path() const { return m_path; }
    QSize shownSize() const { return m_scaled.deviceIndependentSize().toSize(); }

    QSize sizeHint() const override { return {360, 300}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize fittedSize(const QSize &picture) const;
    // The picture in `path` fitted to the view at its pixel density; null when
    // the file cannot be read whole.
    QPixmap scaledPicture(const QString &path, QSize *pictureSize) const;

    QString m_path;
    QSize m_pictureSize;
    QPixmap m_scaled;  // the picture fitted to the view, kept until the size changes
};
