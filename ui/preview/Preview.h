#pragma once

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class TPreview_Box;
}

// The preview: the script's text, read-only and coloured, with line numbers. "Сохранить..."
// accepts the window, "Закрыть" (or the close box, or Escape) rejects it. The window can be
// resized and keeps nothing between showings.
class TPreview_Box : public QDialog
{
    Q_OBJECT

public:
    TPreview_Box(const QString& script, QWidget* parent = nullptr);
    ~TPreview_Box() override;

    // Shows line `line` (from 1) in the middle of the view, with the cursor on it and its
    // whole width marked: where a compiler message points.
    void markLine(int line);
    // Without "Сохранить...": for showing a file that is already written.
    void offerNoSave();

protected:
    // A change of language retranslates the window at once.
    void changeEvent(QEvent* event) override;

private:
    void showTitle();

    std::unique_ptr<Ui::TPreview_Box> ui;
};
