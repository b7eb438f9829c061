// The schematic panel reads its picture row by row at the size it shows it:
// every kind of PNG comes out as the smooth reduction of the whole picture, a
// file cut short is refused like a missing one, and the printed page still
// gets the picture at full size.
#include "forms/schematic_view.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A grey test card: a black left half, a white right half, a mid-grey band
// across and a one-pixel white line in the black; 400 × 300.
QImage testCard()
{
    QImage card(400, 300, QImage::Format_RGB32);
    card.fill(Qt::black);
    for (int y = 0; y < 300; ++y) {
        for (int x = 200; x < 400; ++x)
            card.setPixel(x, y, qRgb(255, 255, 255));
        card.setPixel(50, y, qRgb(255, 255, 255));
    }
    for (int y = 120; y < 180; ++y) {
        for (int x = 0; x < 400; ++x)
            card.setPixel(x, y, qRgb(128, 128, 128));
    }
    return card;
}

} // namespace

class TestSchematicView : public QObject {
    Q_OBJECT

private slots:
    void readsEveryKindAtTheSizeShown_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("grey, 8 bits") << int(QImage::Format_Grayscale8);
        QTest::newRow("grey, 16 bits") << int(QImage::Format_Grayscale16);
        QTest::newRow("colour") << int(QImage::Format_RGB32);
        QTest::newRow("colour with alpha") << int(QImage::Format_ARGB32);
        QTest::newRow("palette") << int(QImage::Format_Indexed8);
        QTest::newRow("one bit") << int(QImage::Format_Mono);
    }

    void readsEveryKindAtTheSizeShown()
    {
        QFETCH(int, format);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("card.png"));
        const QImage card = testCard();
        QVERIFY(card.convertToFormat(QImage::Format(format)).save(path, "PNG"));
        const QImage expected = QImage(path).convertToFormat(QImage::Format_Grayscale8);

        SchematicView view;
        view.resize(204, 154);  // the picture fits as 200 × 150, half its size
        QVERIFY(view.loadPicture(path));
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        // Each shown pixel is the mean of its 2 × 2 source pixels.
        const QRect picture(2, 2, 200, 150);
        int worst = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int mean = (qGray(expected.pixel(2 * x, 2 * y)) + qGray(expected.pixel(2 * x + 1, 2 * y))
                                  + qGray(expected.pixel(2 * x, 2 * y + 1)) + qGray(expected.pixel(2 * x + 1, 2 * y + 1))
                                  + 2) / 4;
                worst = qMax(worst, qAbs(qGray(shown.pixel(picture.x() + x, picture.y() + y)) - mean));
            }
        }
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("off by %1").arg(worst)));
        // The thin line survives as a half-bright column.
        QCOMPARE(qGray(shown.pixel(2 + 25, 2 + 20)), 128);
        // The page gets the whole picture.
        QCOMPARE(view.picture().size(), QSize(400, 300));
    }

    // A file cut short within its picture is found out on the reading thread: the
    // view clears and says so. One cut within its header, or missing, is refused at once.
    void fileCutShortIsRefused()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("card.png"));
        QVERIFY(testCard().save(path, "PNG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
        file.close();

        SchematicView view;
        view.resize(204, 154);
        QSignalSpy failed(&view, &SchematicView::pictureFailed);
        view.loadPicture(path);
        view.finishLoading();
        QCOMPARE(failed.count(), 1);
        QVERIFY(view.path().isEmpty());
        QVERIFY(view.picture().isNull());

        // A view that is not shown (never painted) learns it all the same.
        SchematicView hidden;
        hidden.resize(204, 154);
        QSignalSpy hiddenFailed(&hidden, &SchematicView::pictureFailed);
        hidden.loadPicture(path);
        QTRY_COMPARE(hiddenFailed.count(), 1);
        QVERIFY(hidden.path().isEmpty());

        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(20));
        file.close();
        QVERIFY(!view.loadPicture(path));
        QVERIFY(!view.loadPicture(folder.filePath(QStringLiteral("missing.png"))));
        QCOMPARE(failed.count(), 1);
    }

    // A picture read while the window goes on is the one painted, and a second one
    // asked for before the first was painted replaces it.
    void pictureReadOnTheSideIsPainted()
    {
        QTemporaryDir folder;
        const QString dark = folder.filePath(QStringLiteral("dark.png")),
                      light = folder.filePath(QStringLiteral("light.png"));
        QImage card(400, 300, QImage::Format_Grayscale8);
        card.fill(0);
        QVERIFY(card.save(dark, "PNG"));
        card.fill(255);
        QVERIFY(card.save(light, "PNG"));

        SchematicView view;
        view.resize(204, 154);
        QVERIFY(view.loadPicture(dark));
        QVERIFY(view.loadPicture(light));
        const QImage shown = view.grab().toImage();
        QCOMPARE(qGray(shown.pixel(100, 75)), 255);
        QCOMPARE(view.shownSize(), QSize(200, 150));
        QCOMPARE(view.path(), light);
    }

    // The window loads its first picture while it is still being laid out: the
    // picture is read at the size the view has once the window goes on, not at the
    // one it had when asked, so the first paint has nothing left to read.
    void pictureIsReadAtTheSizeTheViewEndsUpWith()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("card.png"));
        QVERIFY(testCard().convertToFormat(QImage::Format_Grayscale8).save(path, "PNG"));
        SchematicView view;
        view.resize(204, 154);
        QVERIFY(view.loadPicture(path));
        view.resize(304, 229);
        QTRY_COMPARE(view.shownSize(), QSize(300, 225));
    }

    // A panel larger than the picture enlarges it the general way.
    void largerPanelEnlarges()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("card.png"));
        QVERIFY(testCard().convertToFormat(QImage::Format_Grayscale8).save(path, "PNG"));
        SchematicView view;
        view.resize(804, 604);
        QVERIFY(view.loadPicture(path));
        const QImage shown = view.grab().toImage();
        QCOMPARE(qGray(shown.pixel(2 + 40, 2 + 100)), 0);
        QCOMPARE(qGray(shown.pixel(2 + 700, 2 + 100)), 255);
    }
};

QTEST_MAIN(TestSchematicView)
#include "tst_schematic_view.moc"
