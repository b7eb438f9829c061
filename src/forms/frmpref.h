// The Preferences dialog: the browser and mailer commands, off-line mode and the
// saving of the recent-files history. Confirmed values take effect in memory at
// once; the settings file is written only by "Save settings".
#pragma once

#include <QDialog>

#include <memory>

class DialogSeam;

namespace Ui {
class TForm4;
}

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    void setDialogSeam(DialogSeam *dialogs) { m_dialogs = dialogs; }

signals:
    // The settings were set; the main window shows the new off-line state.
    void settingsApplied();

protected:
    void showEvent(QShowEvent *event) override;  // FormShow

private:
    void Button1Click();  // Set
    void Button2Click();  // Cancel
    void Button3Click();  // Default
    void Button4Click();  // pick the browser
    void Button5Click();  // pick the mailer
    void pickProgram(const char *titleId, class QLineEdit *field);

    std::unique_ptr<Ui::TForm4> ui;
    DialogSeam *m_dialogs = nullptr;
};
