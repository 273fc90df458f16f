#include "LineListEditor.h"

#include "SpawnLines.h"
#include "ui_LineListEditor.h"

LineListEditor::LineListEditor(const LineListEditorLayout& layout, QWidget* parent)
    : EditorWindow(QSize(430, 300), parent), ui(std::make_unique<Ui::LineListEditor>()),
      m_statement(layout.statement)
{
    ui->setupUi(this);
    setObjectName(layout.objectName);
    setWindowTitle(layout.caption);

    ui->Spawn->resize(layout.memoSize);
    ui->Spawn->setPlaceholderText(layout.placeholder);
    ui->Button1->move(layout.buttonPos);
    if (layout.buttonFirstInTabOrder)
        setTabOrder(ui->Button1, ui->Spawn);
    else
        setTabOrder(ui->Spawn, ui->Button1);
    ui->Button1->setFocus();

    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

LineListEditor::~LineListEditor() = default;

qint32 LineListEditor::edit(QStringList& list)
{
    if (!list.isEmpty())
        ui->Spawn->setPlainText(textForm(list));
    exec();
    // How the window closed does not matter: every way stores what passes the filter.
    list = filterSpawnLines(ui->Spawn->toPlainText(), m_statement);
    return qint32(list.size());
}
