#pragma once

#include "editors/EditorWindow.h"

#include <memory>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

class QEvent;
class QKeyEvent;

namespace Ui {
class LineListEditor;
}

// What sets the class, vehicle and pickup editors apart.
struct LineListEditorLayout
{
    QString objectName; // "DM_Box", "Vehicles_Box", "Weapons_Box"
    // The caption and the placeholder are source texts, marked with QT_TRANSLATE_NOOP in the
    // context "LineListEditor" and translated whenever the language changes.
    const char* caption;
    QStringView statement; // the spawn line filter's prefix
    QPoint buttonPos;
    QSize memoSize;
    bool buttonFirstInTabOrder;
    const char* placeholder; // shown greyed in the empty memo: what to paste there
};

// A modal window with one memo `Spawn` and the button `Button1` ("OK").
class LineListEditor : public EditorWindow
{
    Q_OBJECT

public:
    LineListEditor(const LineListEditorLayout& layout, QWidget* parent);
    ~LineListEditor() override;

    // One editing cycle on `list`: prefill the memo from it, show the window modally and,
    // however it closes, replace `list` with the memo's lines that pass the filter.
    // Returns the number of lines now in `list`.
    qint32 edit(QStringList& list);

protected:
    // A change of language retranslates the window at once.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::LineListEditor> ui;
    QStringView m_statement;
    const char* m_caption;
    const char* m_placeholder;
};

// Runs one editing cycle in a fresh `Editor` window, destroyed before returning (also when
// an error ends the cycle). Returns the new count.
template <typename Editor> qint32 editSpawnLines(QWidget* parent, QStringList& list)
{
    Editor editor(parent);
    return editor.edit(list);
}
