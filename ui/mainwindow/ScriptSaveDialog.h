#pragma once

#include <QFileDialog>

class QLabel;

// The save dialog of the generate command (object name "SaveDialog"): Qt's save-file dialog
// with the one name filter, opened large enough for its detail columns to read whole.
// Before it accepts a name whose script file (the name with ".pwn" appended) exists, it asks
// Qt's own replace question; "No" keeps it open. A typed name that servers or file systems
// handle badly gets a note under the name ("ScriptNameNote"), with a safer name.
class ScriptSaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit ScriptSaveDialog(QWidget* parent);

protected:
    void accept() override;
    void changeEvent(QEvent* event) override;

private:
    void showNameFilter();
    void showNameNote();
    void fitColumns();

    QLabel* m_nameNote = nullptr;
};
