#pragma once

#include <QPlainTextEdit>

class QMimeData;

// The memo of the spawn-point editors, where whole lists of lines are pasted: pasted text
// goes in as plain text in one step, so that a paste of hundreds of thousands of lines
// leaves the window answering within a second and is undone with one Ctrl+Z.
class SpawnMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit SpawnMemo(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
