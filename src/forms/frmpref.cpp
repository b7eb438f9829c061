#include "forms/frmpref.h"

#include "ui_frmpref.h"

#include "common/file_filter.h"
#include "common/launcher.h"
#include "common/named_messages.h"
#include "common/user_settings.h"
#include "forms/dialog_seam.h"

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    connect(ui->Button1, &QPushButton::clicked, this, &PreferencesDialog::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &PreferencesDialog::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &PreferencesDialog::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &PreferencesDialog::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &PreferencesDialog::Button5Click);
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every showing starts from the settings; edits neither set nor cancelled are gone.
    ui->Edit1->setText(UserSettings.Browser);
    ui->Edit2->setText(UserSettings.Mailer);
    ui->CheckBox1->setChecked(UserSettings.OffLineMode);
    ui->CheckBox2->setChecked(UserSettings.SaveHistory);
    ui->Edit1->setFocus();
}

void PreferencesDialog::Button1Click()
{
    UserSettings.Browser = ui->Edit1->text().left(SettingsTextLimit);
    UserSettings.Mailer = ui->Edit2->text().left(SettingsTextLimit);
    UserSettings.SaveHistory = ui->CheckBox2->isChecked();
    UserSettings.OffLineMode = ui->CheckBox1->isChecked();
    emit settingsApplied();
    hide();
}

void PreferencesDialog::Button2Click()
{
    hide();
}

void PreferencesDialog::Button3Click()
{
    ui->Edit1->setText(DefaultBrowserCommand());
    ui->Edit2->setText(DefaultMailerCommand());
    ui->CheckBox1->setChecked(false);
    ui->CheckBox2->setChecked(true);
}

void PreferencesDialog::Button4Click()
{
    pickProgram("frmpref.message01", ui->Edit1);
}

void PreferencesDialog::Button5Click()
{
    pickProgram("frmpref.message02", ui->Edit2);
}

void PreferencesDialog::pickProgram(const char *titleId, QLineEdit *field)
{
    if (!m_dialogs)
        return;
    FileDialogSetup setup;
    setup.title = NamedMessage(QLatin1String(titleId));
    setup.folder = QStringLiteral("/");
    setup.filters = DialogFilters(NamedMessage(QStringLiteral("frmpref.message04")));
    // The field is a command line: a picked path with blanks or quotes is quoted
    // so that the launcher reads it back as one word.
    const QString chosen = m_dialogs->askOpenFileName(this, setup);
    if (!chosen.isEmpty())
        field->setText(QuotedCommandWord(chosen));
}
