// The About box: the program's title line, the family, the author, and two
// links, the family's homepage (browser) and the contact address (mailer).
#pragma once

#include <QDialog>

#include <memory>

class DialogSeam;

namespace Ui {
class TForm2;
}

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);
    ~AboutBox() override;

    // "Voltsmith v0.2.1", composed when the box is created.
    QString titleLine() const;
    // The same line without an About box: "Voltsmith v" in the user's language
    // and the version.
    static QString TitleLine();
    void setDialogSeam(DialogSeam *dialogs) { m_dialogs = dialogs; }

    // The contact address, opened in the mailer (tests click it).
    void Label5Click();

protected:
    void showEvent(QShowEvent *event) override;  // FormShow

private:
    void Label4Click();  // the family's homepage

    std::unique_ptr<Ui::TForm2> ui;
    DialogSeam *m_dialogs = nullptr;
};
