// The schematics are the same picture in every language, so they carry no words:
// every text in a figure is a quantity symbol the grids use, a part designator, a
// pin name or a value with its unit.
#include "common/module_catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every text element of an SVG figure.
QStringList figureTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    }
    return texts;
}

// The symbols the grids show: every field of a label but the unit and the
// description ("V1|Ui|V|ignition voltage" gives V1 and Ui), and the quantity of a
// limit without its "min" or "max" (Uinmin gives Uin).
QSet<QString> gridSymbols()
{
    QSet<QString> symbols;
    for (int m = 0; m < ModuleCount; ++m) {
        for (const auto *rows : {&ModuleCatalogue.ElementParameterLabels[m],
                                 &ModuleCatalogue.InitialValueLabels[m],
                                 &ModuleCatalogue.CalculatedValueLabels[m]}) {
            for (const QString &label : *rows) {
                const QStringList fields = label.split(QLatin1Char('|'));
                for (int i = 0; i + 2 < fields.size(); ++i) {
                    symbols << fields[i];
                    if (fields[i].endsWith(QLatin1String("min")) || fields[i].endsWith(QLatin1String("max")))
                        symbols << fields[i].chopped(3);
                }
            }
        }
    }
    return symbols;
}

} // namespace

class TestFigures : public QObject {
    Q_OBJECT
    QSet<QString> m_symbols;

private slots:
    void initTestCase()
    {
        InitializeModules();
        LoadModuleCatalogue();
        m_symbols = gridSymbols();
        QVERIFY(m_symbols.contains(QStringLiteral("Uout")));
    }

    void figureCarriesNoWords_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("drawsLoad");
        for (int m = 0; m < ModuleCount; ++m) {
            // The voltage regulator's figure ends at its output terminals.
            QTest::addRow("module_%02d", m + 1) << m << (m != 9);
        }
    }

    void figureCarriesNoWords()
    {
        QFETCH(int, module);
        QFETCH(bool, drawsLoad);

        const QString path = QStringLiteral(VOLTSMITH_FIGURES_DIR "/module_%1.svg")
                                 .arg(module + 1, 2, 10, QLatin1Char('0'));
        const QStringList texts = figureTexts(path);
        QVERIFY2(!texts.isEmpty(), qPrintable(path));

        // One designator style: a letter and a number (T1, D2, C1, R2), a lone
        // letter where the grids use it, RL for the load, Rb for a ballast resistor.
        static const QRegularExpression designator(QStringLiteral("^([CDRTV][0-9]*|RL|Rb)$"));
        static const QRegularExpression valueOrUnit(QStringLiteral("^([0-9]+|V|Hz|\\+)$"));
        static const QSet<QString> pins{"LM317", "IN", "OUT", "ADJ"};
        static const QRegularExpression separators(QStringLiteral("[\\s,:…]+"));

        QStringList words;
        bool load = false;
        for (const QString &text : texts) {
            for (const QString &token : text.split(separators, Qt::SkipEmptyParts)) {
                load = load || token == QLatin1String("RL");
                if (!m_symbols.contains(token) && !designator.match(token).hasMatch()
                    && !valueOrUnit.match(token).hasMatch() && !pins.contains(token))
                    words << token;
            }
        }
        QVERIFY2(words.isEmpty(), qPrintable(QStringLiteral("words: ") + words.join(QLatin1Char(' '))));
        QCOMPARE(load, drawsLoad);
    }
};

QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
