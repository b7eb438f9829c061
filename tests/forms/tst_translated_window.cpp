// The window in the user's language: the catalogue chosen from the locale at
// start-up translates the menus, the messages and the module titles, and the
// module list sorts the translated titles.
#include "common/message_catalogue.h"
#include "common/module_catalogue.h"
#include "common/named_messages.h"
#include "window_fixture.h"

#include <QCollator>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

class TestTranslatedWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { newHome(); }
    void cleanup()
    {
        closeWindow();
        if (QTranslator *catalogue = InstallUserMessageCatalogue())
            QCoreApplication::removeTranslator(catalogue);
        RestoreDefaultMessages();
    }

    void startsInTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("calculate");
        QTest::addColumn<QString>("language");

        QTest::newRow("Hungarian") << QByteArray("hu_HU.UTF-8") << "&Fájl" << "Számítás! (F3)" << "hu";
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "&Datei" << "" << "de";
    }

    void startsInTheUsersLanguage()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, fileMenu);
        QFETCH(QString, calculate);
        QFETCH(QString, language);

        qputenv("LC_ALL", locale);
        QVERIFY(InstallUserMessageCatalogue());
        InitializeModules();
        start();

        QCOMPARE(child<QMenu>("MenuItem1")->title(), fileMenu);
        if (!calculate.isEmpty())
            QCOMPARE(child<QPushButton>("Button1")->text(), calculate);
        QVERIFY(child<QPushButton>("Button1")->text() != QStringLiteral("Calculate! (F3)"));

        // Every title in the list is translated, and the list is in the
        // language's alphabetical order.
        auto *list = child<QComboBox>("ComboBox1");
        QStringList titles;
        for (int i = 0; i < list->count(); ++i)
            titles << list->itemText(i);
        QCOMPARE(titles.size(), ModuleCount);
        QVERIFY(!titles.contains(QStringLiteral("Half wave rectifier")));
        QCollator collator{QLocale(language)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList sorted = titles;
        std::sort(sorted.begin(), sorted.end(), collator);
        QCOMPARE(titles, sorted);

        // Messages come from the catalogue too (a buffered rectifier divides by 0).
        select(ModuleCatalogue.Titles[3]);
        child<QPushButton>("Button1")->click();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY(!m_dialogs->asked.first().contains(QStringLiteral("Calculation error")));
        QVERIFY(m_dialogs->asked.first().startsWith(QStringLiteral("message: ")));
        qunsetenv("LC_ALL");
    }
};

QTEST_MAIN(TestTranslatedWindow)
#include "tst_translated_window.moc"
