// The program icon and the menu bar's overflow arrows are read by libpng instead
// of Qt's image reader (which would load every image-format plug-in at start-up);
// they must come out exactly as Qt's reader and Qt's own styles give them.
#include "forms/program_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void pngReaderAgreesWithQt_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("colour with alpha") << int(QImage::Format_ARGB32);
        QTest::newRow("colour") << int(QImage::Format_RGB32);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8);
        QTest::newRow("grey, 16 bits") << int(QImage::Format_Grayscale16);
        QTest::newRow("palette") << int(QImage::Format_Indexed8);
    }

    void pngReaderAgreesWithQt()
    {
        QFETCH(int, format);
        // Colours in every channel and every degree of transparency.
        QImage card(64, 48, QImage::Format_ARGB32);
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x)
                card.setPixel(x, y, qRgba(4 * x, 5 * y, 255 - 3 * x, (x * 4 + y) % 256));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("card.png"));
        QVERIFY(card.convertToFormat(QImage::Format(format)).save(path, "PNG"));
        const QImage read = ReadPngImage(path);
        QCOMPARE(read.format(), QImage::Format_ARGB32);
        QCOMPARE(read, QImage(path).convertToFormat(QImage::Format_ARGB32));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
        file.close();
        QVERIFY(ReadPngImage(path).isNull());
        QVERIFY(ReadPngImage(folder.filePath(QStringLiteral("missing.png"))).isNull());
    }

    void programIconHasItsDrawnSizes()
    {
        const QIcon icon = ProgramIcon();
        const QList<int> sizes{16, 24, 32, 48, 64, 128};
        QCOMPARE(icon.availableSizes().size(), sizes.size());
        for (int size : sizes) {
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
            const QString path =
                QStringLiteral(VOLTSMITH_SOURCE_DIR "/resources/icons/hicolor/%1x%1/apps/voltsmith.png").arg(size);
            QCOMPARE(icon.pixmap(QSize(size, size)).toImage(), QPixmap(path).toImage());
        }
    }

    // The style is the one asked for, and its overflow arrows are the pictures
    // that style itself gives, at every size and in both writing directions.
    void styleKeepsTheArrowsOfQtsStyles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("direction");
        for (const QString &key : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            for (int direction : {int(Qt::LeftToRight), int(Qt::RightToLeft)}) {
                const char *written = direction == Qt::LeftToRight ? "left to right" : "right to left";
                QTest::addRow("%s, across, %s", qPrintable(key), written)
                    << key << int(QStyle::SP_ToolBarHorizontalExtensionButton) << direction;
                QTest::addRow("%s, down, %s", qPrintable(key), written)
                    << key << int(QStyle::SP_ToolBarVerticalExtensionButton) << direction;
            }
        }
    }

    void styleKeepsTheArrowsOfQtsStyles()
    {
        QFETCH(QString, key);
        QFETCH(int, arrow);
        QFETCH(int, direction);
        ProgramStyle style(key);
        const std::unique_ptr<QStyle> qts(QStyleFactory::create(key));
        QVERIFY(qts);
        QCOMPARE(style.baseStyle()->name(), qts->name());

        QStyleOption option;
        option.direction = Qt::LayoutDirection(direction);
        const auto which = QStyle::StandardPixmap(arrow);
        const QIcon ours = style.standardIcon(which, &option);
        const QIcon theirs = qts->standardIcon(which, &option);
        QVERIFY(!theirs.availableSizes().isEmpty());
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
        for (const QSize &size : theirs.availableSizes())
            QCOMPARE(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage());

        // Without an option the application's direction decides, as in Qt's styles.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        const QSize largest = theirs.availableSizes().constLast();
        QCOMPARE(style.standardIcon(which).pixmap(largest).toImage(),
                 qts->standardIcon(which).pixmap(largest).toImage());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_program_icon.moc"
