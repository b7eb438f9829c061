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
    bool loadPicture(const QString &path);
    void clear();
    const QImage &picture() const { return m_picture; }

    QSize sizeHint() const override { return {360, 300}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QPixmap m_scaled;  // m_picture fitted to the view, kept until the size changes
};
