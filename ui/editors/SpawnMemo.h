#pragma once

#include <functional>
#include <QPlainTextEdit>
#include <QString>

class QMenu;
class QMimeData;

// The memo of the spawn-point editors, where whole lists of lines are pasted: pasted text
// goes in as plain text in one step, so that a paste of hundreds of thousands of lines
// leaves the window answering within a second and is undone with one Ctrl+Z.
//
// Lines also come from files, such as the game's savedpositions.txt: through "Вставить из
// файла..." in the context menu, or by dropping a file onto the memo. The editor's filter
// works on them when the window closes, as on pasted text.
//
// Whichever way text comes in, its Unicode spaces and control characters enter as plain
// blanks and its zero-width characters are left out (withPlainBlanks()), still as one undo
// step: the compiler reads no other blank.
class SpawnMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit SpawnMemo(QWidget* parent = nullptr);

    // The standard context menu with "Вставить из файла..." (object name "InsertFromFile")
    // after Paste. The caller owns it.
    QMenu* createSpawnContextMenu();

    // Inserts the lines of the file at `path` at the cursor as one undo step, on lines of
    // their own; a file that is not text or too large gets a warning naming it, and nothing
    // is inserted. True when the lines were inserted.
    bool insertFile(const QString& path);

    // Asks for a file to insert, starting in the last folder chosen while the program runs,
    // else the game's user-files folder where it exists, else the home folder.
    void insertFromFile();

    // How insertFromFile() asks for the file (a file dialog by default); the chosen path, or
    // empty on cancel. Tests replace it; an empty function restores the dialog. Returns the
    // previous one.
    using FileChooser = std::function<QString(QWidget* parent, const QString& startFolder)>;
    static FileChooser setFileChooser(FileChooser chooser);

    // The folder the open dialog starts in.
    static QString startFolder();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
