#include "editors/SpawnMemo.h"

#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "PlainBlanks.h"
#include "spawnline/SpawnFile.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The folder of the file chosen last, while the program runs.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

QString chooseWithDialog(QWidget* parent, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(parent, SpawnMemo::tr("Вставить из файла"), startFolder,
                                        SpawnMemo::tr("Текстовые файлы (*.txt);;Все файлы (*)"));
}

SpawnMemo::FileChooser& fileChooser()
{
    static SpawnMemo::FileChooser chooser = chooseWithDialog;
    return chooser;
}

// The first local file among the dropped or pasted URLs; empty when there is none.
QString localFileOf(const QMimeData* source)
{
    if (!source || !source->hasUrls())
        return QString();
    for (const QUrl& url : source->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

SpawnMemo::SpawnMemo(QWidget* parent) : QPlainTextEdit(parent) {}

QMenu* SpawnMemo::createSpawnContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    auto* insert = new QAction(tr("Вставить из файла..."), menu);
    insert->setObjectName(u"InsertFromFile"_s);
    insert->setEnabled(!isReadOnly());
    connect(insert, &QAction::triggered, this,
            [this] { guarded(this, [this] { insertFromFile(); }); });
    QAction* before = nullptr;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->objectName() == u"edit-paste"_s && i + 1 < actions.size())
            before = actions.at(i + 1);
    }
    menu->insertAction(before, insert);
    return menu;
}

void SpawnMemo::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createSpawnContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool SpawnMemo::insertFile(const QString& path)
{
    const spawnline::SpawnFileText file = spawnline::readSpawnFile(path);
    if (!file.refusal.isEmpty()) {
        showWarningBox(this, file.refusal);
        return false;
    }
    // The file's lines stay lines: they start on a line of their own and end with a break
    // when something follows them.
    QTextCursor cursor = textCursor();
    QString text = withPlainBlanks(file.text);
    if (!cursor.atBlockStart() && !text.isEmpty())
        text.prepend(u'\n');
    if (!cursor.atBlockEnd() && !text.endsWith(u'\n'))
        text.append(u'\n');
    insertPlainText(text); // one undo step, as a paste
    ensureCursorVisible();
    return true;
}

void SpawnMemo::insertFromFile()
{
    const QString path = fileChooser()(this, startFolder());
    if (path.isEmpty())
        return;
    lastFolder() = QFileInfo(path).absolutePath();
    insertFile(path);
}

SpawnMemo::FileChooser SpawnMemo::setFileChooser(FileChooser chooser)
{
    FileChooser previous = fileChooser();
    fileChooser() = chooser ? std::move(chooser) : FileChooser(chooseWithDialog);
    return previous;
}

QString SpawnMemo::startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString game = spawnline::gameUserFilesFolder();
    return game.isEmpty() ? QDir::homePath() : game;
}

bool SpawnMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return !localFileOf(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void SpawnMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A dropped file brings its lines, not its name.
    const QString file = localFileOf(source);
    if (!file.isEmpty()) {
        guarded(this, [this, &file] { insertFile(file); });
        return;
    }
    // Qt's own paste first builds a separate document from the text and then copies it in
    // block by block, which doubles the time of a large paste. Inserting the plain text at the
    // cursor breaks lines at CR LF, LF and CR alike, replaces the selection and records a
    // single undo step, as that paste does.
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(withPlainBlanks(source->text()));
    ensureCursorVisible();
}
