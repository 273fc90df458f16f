#include "mainwindow/ScriptSaveDialog.h"

#include "ScriptFile.h"
#include "ScriptName.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

enum Column
{
    Name,
    Size,
    Type,
    Date
};

// The name a typed text gives the script: its last part, without ".pwn".
QString typedScriptName(const QString& typed)
{
    QString name = QFileInfo(QDir::fromNativeSeparators(typed)).fileName();
    if (name.endsWith(u".pwn"_s, Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

void ScriptSaveDialog::showNameFilter()
{
    setNameFilter(tr("PAWN Scripts (*.pwn)"));
}

void ScriptSaveDialog::changeEvent(QEvent* event)
{
    QFileDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        showNameFilter();
        showNameNote();
    }
}

ScriptSaveDialog::ScriptSaveDialog(QWidget* parent) : QFileDialog(parent)
{
    setObjectName(u"SaveDialog"_s);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    showNameFilter();
    // Qt's own check would look at the name as typed, not at the file the script goes to;
    // accept() asks about that one instead.
    setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog on every platform: a platform's dialog (Windows', GTK's) has closed by
    // the time accept() runs, so a "No" to that question could not return to it.
    setOption(QFileDialog::DontUseNativeDialog);

    auto* view = findChild<QTreeView*>(u"treeView"_s);
    // Room for a long name beside the widest size, type and date this locale writes; the
    // columns then follow what each folder holds.
    const QFontMetrics metrics = view->fontMetrics();
    const QLocale locale = QLocale::system();
    const QString widest[] = {
        QString(40, u'n'),
        locale.formattedDataSize(qint64(1023.9 * 1024 * 1024)),
        QString(24, u'n'),
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    int columns = 0;
    for (int column : {Name, Size, Type, Date}) {
        const int width =
            metrics.horizontalAdvance(widest[column]) + 3 * metrics.averageCharWidth();
        view->header()->resizeSection(column, width);
        columns += width;
    }
    const QSize shown = sizeHint().expandedTo({columns + (width() - view->viewport()->width()) +
                                                   view->verticalScrollBar()->sizeHint().width(),
                                               metrics.height() * 30});
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(shown.boundedTo(screen->availableSize()));

    if (auto* files = qobject_cast<QFileSystemModel*>(view->model()))
        connect(files, &QFileSystemModel::directoryLoaded, this, &ScriptSaveDialog::fitColumns);

    // Under everything else, across the dialog's width: a note, never a refusal.
    m_nameNote = new QLabel(this);
    m_nameNote->setObjectName(u"ScriptNameNote"_s);
    m_nameNote->setWordWrap(true);
    m_nameNote->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_nameNote, grid->rowCount(), 0, 1, grid->columnCount());
    if (auto* name = findChild<QLineEdit*>(u"fileNameEdit"_s))
        connect(name, &QLineEdit::textChanged, this, &ScriptSaveDialog::showNameNote);
}

void ScriptSaveDialog::showNameNote()
{
    if (!m_nameNote)
        return; // a language change before the note exists
    const auto* name = findChild<QLineEdit*>(u"fileNameEdit"_s);
    const QString note = name ? scriptNameNote(typedScriptName(name->text())) : QString();
    m_nameNote->setText(note);
    m_nameNote->setVisible(!note.isEmpty());
}

void ScriptSaveDialog::fitColumns()
{
    auto* view = findChild<QTreeView*>(u"treeView"_s);
    for (int column : {Size, Type, Date})
        view->resizeColumnToContents(column);
}

void ScriptSaveDialog::accept()
{
    // A typed path selects each folder on its way in the lists, and the selection outranks
    // the typed name unless the name field had the focus all along (a dialog answered the
    // moment it opens need not have it): the typed path is what was meant.
    if (auto* name = findChild<QLineEdit*>(u"fileNameEdit"_s);
        name && name->text().contains(u'/')) {
        if (auto* view = findChild<QTreeView*>(u"treeView"_s))
            view->selectionModel()->clearSelection();
    }
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir()) {
        const QFileInfo target(targetFileName(chosen.constFirst()));
        // The same question, in the same words and language, as Qt's own file dialog.
        if (target.exists() && !target.isDir() &&
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(target.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::No)
            return;
    }
    QFileDialog::accept();
}
