// What window tests share: a main window started as the program starts it, in a
// home folder of its own, with scripted dialogs, and the moves a user makes.
#pragma once

#include "common/user_settings.h"
#include "forms/frmmain.h"
#include "forms/value_grid.h"
#include "scripted_dialogs.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class WindowFixture {
protected:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr;
    QString m_versionSite = QStringLiteral("http://127.0.0.1:9");

    // Call from init(): a fresh home folder and settings as before any start.
    void newHome()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_home->path().toLocal8Bit());
        UserSettings = UserSettingsRecord{};
    }

    // Call from cleanup(): fails the test if a dialog came that had no answer.
    void closeWindow()
    {
        if (m_dialogs)
            QCOMPARE(m_dialogs->unexpected, QStringList());
        m_window.reset();
        m_dialogs = nullptr;
    }

    QString homePath(const QString &relative) const { return m_home->path() + QLatin1Char('/') + relative; }
    QString configFile(const QString &name) const { return homePath("Application data/Brasswork/" + name); }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template <typename T>
    T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    ValueGrid *grid(const char *name) const { return child<ValueGrid>(name); }
    QString marker() const { return child<QLabel>("MarkerPanel")->text(); }

    // A window as the program starts it; `settings` becomes voltsmith.ini first.
    void start(const QStringList &arguments = {"voltsmith"}, const QByteArray &settings = {})
    {
        if (!settings.isEmpty())
            writeFile(configFile("voltsmith.ini"), settings);
        m_window = std::make_unique<MainWindow>();
        auto dialogs = std::make_unique<ScriptedDialogs>();
        m_dialogs = dialogs.get();
        m_window->setDialogSeam(std::move(dialogs));
        m_window->setCommandLine(arguments);
        // Nothing leaves this machine: the version check asks a port where no
        // server listens unless a test starts one there.
        m_window->setVersionSite(m_versionSite);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void select(const QString &title)
    {
        auto *list = child<QComboBox>("ComboBox1");
        const int index = list->findText(title);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
    }

    // Types into a value cell as a user does: open the editor, type, press Enter.
    void type(ValueGrid *target, int row, int column, const QString &text)
    {
        target->setFocus();
        target->setCurrentCell(row, column);
        target->editItem(target->item(row, column));
        const QModelIndex index = target->model()->index(row, column);
        QWidget *editor = target->indexWidget(index);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits an Enter on the next turn of the event loop.
        QTRY_VERIFY(!target->indexWidget(index));
    }

    static QStringList column(ValueGrid *target, int col)
    {
        QStringList texts;
        for (int row = 0; row < target->rowCount(); ++row)
            texts << target->cellText(col, row);
        return texts;
    }
};
