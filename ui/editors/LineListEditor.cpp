/*
 * Builds the shared spawn-line editor from a layout; edit() then prefills the memo, runs it
 * modally and replaces the caller's list with the filtered memo text. Caption and placeholder are
 * kept as untranslated source pointers so retranslate() can pass them through tr() again on every
 * language change.
 */
#include "editors/LineListEditor.h"

#include "spawnline/SpawnLines.h"
#include "ui_LineListEditor.h"

#include <QEvent>

LineListEditor::LineListEditor(const LineListEditorLayout& layout, QWidget* parent)
    : EditorWindow(QSize(430, 300), parent), ui(std::make_unique<Ui::LineListEditor>()),
      m_statement(layout.statement), m_caption(layout.caption), m_placeholder(layout.placeholder)
{
    ui->setupUi(this);
    setObjectName(layout.objectName);
    retranslate();

    ui->Spawn->resize(layout.memoSize);
    ui->Button1->move(layout.buttonPos);
    if (layout.buttonFirstInTabOrder)
        setTabOrder(ui->Button1, ui->Spawn);
    else
        setTabOrder(ui->Spawn, ui->Button1);
    // Focus starts on the OK button, whatever the tab order.
    ui->Button1->setFocus();

    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

LineListEditor::~LineListEditor() = default;

void LineListEditor::retranslate()
{
    setWindowTitle(tr(m_caption));
    ui->Spawn->setPlaceholderText(tr(m_placeholder));
}

void LineListEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    EditorWindow::changeEvent(event);
}

qint32 LineListEditor::edit(QStringList& list)
{
    // An empty list leaves the memo blank, so its placeholder shows.
    if (!list.isEmpty())
        ui->Spawn->setPlainText(spawnline::textForm(list));
    exec();
    // How the window closed does not matter: every way stores what passes the filter.
    list = spawnline::filterSpawnLines(ui->Spawn->toPlainText(), m_statement);
    return qint32(list.size());
}
