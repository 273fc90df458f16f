/*
 * Fills the dialog's reason and password from the constructor and relabels OK; the copy button
 * puts the field's text on the clipboard.
 */
#include "serverwindows/PasswordDialog.h"

#include "ui_PasswordDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

PasswordDialog::PasswordDialog(QWidget* parent, const QString& reason, const QString& password,
                               const QString& acceptText)
    : QDialog(parent), ui(std::make_unique<Ui::PasswordDialog>())
{
    ui->setupUi(this);
    ui->PasswordReason->setText(reason);
    ui->PasswordField->setText(password);
    QPushButton* accept = ui->PasswordButtons->button(QDialogButtonBox::Ok);
    accept->setText(acceptText);
    // Default and focused, so Enter accepts at once.
    accept->setDefault(true);
    accept->setFocus();
    connect(ui->CopyButton, &QPushButton::clicked, this, &PasswordDialog::CopyButtonClick);
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::CopyButtonClick()
{
    QGuiApplication::clipboard()->setText(ui->PasswordField->text());
    // The caption changes to confirm the copy and is not set back.
    ui->CopyButton->setText(tr("Copied"));
}
