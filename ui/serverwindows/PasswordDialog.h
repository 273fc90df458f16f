#pragma once

#include <memory>
#include <QDialog>

namespace Ui {
class PasswordDialog;
}

// Offers an rcon password: says why one is needed, shows the password in a read-only field
// with "Copy" (to the clipboard), and asks to go on with it. OK (the default, captioned
// `acceptText`) accepts; Cancel and Escape reject.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordDialog(QWidget* parent, const QString& reason, const QString& password,
                   const QString& acceptText);
    ~PasswordDialog() override;

private:
    void CopyButtonClick();

    std::unique_ptr<Ui::PasswordDialog> ui;
};
