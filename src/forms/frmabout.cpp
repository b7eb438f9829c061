#include "forms/frmabout.h"

#include "ui_frmabout.h"

#include "common/fixed_text.h"
#include "common/launcher.h"
#include "common/named_messages.h"
#include "common/program_info.h"
#include "common/user_settings.h"
#include "forms/dialog_seam.h"

namespace {


} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    // FormCreate: the title line carries the version; the links show their targets.
    ui->Label1->setText(ui->Label1->text() + ProgramVersion);
    ui->Label4->setText(FamilySite);
    ui->Label5->setText(ContactMail);
    ui->Label4->adjustSize();
    ui->Label5->adjustSize();
    ui->Button1->setFocus();
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Label4, &LinkLabel::clicked, this, &AboutBox::Label4Click);
    connect(ui->Label5, &LinkLabel::clicked, this, &AboutBox::Label5Click);
}

AboutBox::~AboutBox() = default;

QString AboutBox::TitleLine()
{
    // The source text of the form's Label1, translated as uic translates it.
    return QCoreApplication::translate("TForm2", "Voltsmith v") + ProgramVersion;
}

QString AboutBox::titleLine() const
{
    return ui->Label1->text();
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->Label4->setEnabled(!UserSettings.OffLineMode);
    ui->Label5->setEnabled(!UserSettings.OffLineMode);
    ui->Button1->setFocus();
}

void AboutBox::Label4Click()
{
    if (!OpenWithBrowser(UserSettings.Browser, ui->Label4->text().left(FixedTextLength)) && m_dialogs)
        m_dialogs->showMessage(this, NamedMessage(QStringLiteral("untcommonproc.message03")));
}

void AboutBox::Label5Click()
{
    if (!OpenWithMailer(UserSettings.Mailer, ui->Label5->text().left(FixedTextLength)) && m_dialogs)
        m_dialogs->showMessage(this, NamedMessage(QStringLiteral("untcommonproc.message04")));
}
