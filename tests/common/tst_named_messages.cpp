// The named-message registry and its overlay by a translation catalogue.
#include "common/module_catalogue.h"
#include "common/named_messages.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// A catalogue that knows two messages, looked up the way a .qm file is.
class TwoMessageCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        const QString key = QStringLiteral("%1|%2|%3").arg(QLatin1String(context),
                                                          QString::fromUtf8(sourceText),
                                                          QLatin1String(disambiguation));
        if (key == QStringLiteral("module_01|Half wave rectifier|message01"))
            return QStringLiteral("Egyutas egyenirányító");
        if (key == QStringLiteral("frmmain|Bad value, fix it|message15"))
            return QStringLiteral("Hibás érték");
        return QString();
    }
};

} // namespace

class TestNamedMessages : public QObject {
    Q_OBJECT

private slots:
    void identifiersAreUniqueAndWellFormed()
    {
        QSet<QString> seen;
        const QRegularExpression form(QStringLiteral("^[a-z_0-9]+\\.message\\d\\d$"));
        for (const NamedMessageDefault &entry : NamedMessageRegistry()) {
            const QString id = QLatin1String(entry.unit) + QLatin1Char('.') + QLatin1String(entry.number);
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            QVERIFY2(!seen.contains(id), qPrintable(id));
            seen.insert(id);
            QVERIFY(!QString::fromUtf8(entry.text).isEmpty());
        }
    }

    void defaultsAreEnglish()
    {
        QCOMPARE(NamedMessage(QStringLiteral("frmmain.message15")), QStringLiteral("Bad value, fix it"));
        QCOMPARE(NamedMessage(QStringLiteral("module_08.message02")),
                 QStringLiteral("D1|Uz|V|Zener voltage"));
        QCOMPARE(NamedMessage(QStringLiteral("untcommonproc.message01")),
                 QStringLiteral("Cannot read the users's configuration file!"));
        QVERIFY(NamedMessage(QStringLiteral("frmmain.message99")).isEmpty());
    }

    // Every module text is a named message, numbered title first.
    void modulesTakeTheirTextsFromTheRegistry()
    {
        InitializeModules();
        LoadModuleCatalogue();
        QCOMPARE(ModuleCatalogue.Titles[8], NamedMessage(QStringLiteral("module_09.message01")));
        QCOMPARE(ModuleCatalogue.ElementParameterLabels[8][4],
                 NamedMessage(QStringLiteral("module_09.message06")));
        QCOMPARE(ModuleCatalogue.InitialValueLabels[8][0],
                 NamedMessage(QStringLiteral("module_09.message07")));
        QCOMPARE(ModuleCatalogue.CalculatedValueLabels[8][1],
                 NamedMessage(QStringLiteral("module_09.message12")));
        QCOMPARE(ModuleCatalogue.Messages[8][1], NamedMessage(QStringLiteral("module_09.message14")));
    }

    void catalogueOverridesWhatItTranslates()
    {
        TwoMessageCatalogue catalogue;
        QCOMPARE(ApplyMessageCatalogue(catalogue), 2);
        QCOMPARE(NamedMessage(QStringLiteral("frmmain.message15")), QStringLiteral("Hibás érték"));
        QCOMPARE(NamedMessage(QStringLiteral("frmmain.message25")), QStringLiteral("Read error!"));

        InitializeModules();
        LoadModuleCatalogue();
        QCOMPARE(ModuleCatalogue.Titles[0], QStringLiteral("Egyutas egyenirányító"));
        QCOMPARE(ModuleCatalogue.Titles[1], QStringLiteral("Full wave rectifier"));

        RestoreDefaultMessages();
        QCOMPARE(NamedMessage(QStringLiteral("frmmain.message15")), QStringLiteral("Bad value, fix it"));
    }
};

QTEST_GUILESS_MAIN(TestNamedMessages)
#include "tst_named_messages.moc"
