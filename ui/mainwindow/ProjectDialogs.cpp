/*
 * Builds Qt's file dialog for the two project commands, opening and saving, and returns the path
 * the user confirmed. Each public function sets the accept mode, the file mode and where the
 * dialog starts, then hands the dialog to askProjectFile. That function names the dialog, filters
 * it to project files and runs it modally.
 */
#include "mainwindow/ProjectDialogs.h"

#include "project/ProjectFile.h"

#include <QCoreApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> askProjectFile(QFileDialog& dialog)
{
    dialog.setObjectName(u"ProjectDialog"_s);
    dialog.setNameFilter(QCoreApplication::translate("ProjectDialogs", "Vantrelo Projects (*.%1)")
                             .arg(QStringView(kProjectSuffix)));
    // An accepted dialog with no selected file counts as a cancel, so callers never receive an
    // empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> askProjectToOpen(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return askProjectFile(dialog);
}

std::optional<QString> askProjectSaveName(QWidget* parent, const QString& current)
{
    QFileDialog dialog(parent, QString(), current);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromUtf16(kProjectSuffix));
    return askProjectFile(dialog);
}
