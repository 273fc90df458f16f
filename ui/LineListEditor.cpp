#include "LineListEditor.h"

#include "Fonts.h"
#include "SpawnLines.h"
#include "ui_LineListEditor.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

LineListEditor::LineListEditor(const LineListEditorLayout& layout, QWidget* parent)
    : QDialog(parent), ui(new Ui::LineListEditor), m_statement(layout.statement)
{
    ui->setupUi(this);
    setObjectName(layout.objectName);
    setWindowTitle(layout.caption);
    // A fixed window with the close box and system menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(designedFont(u"Tahoma"_s, 11));
    setFixedSize(430, 300);
    // Top-left corner of the screen, not centred over the main window.
    move(0, 0);

    ui->Spawn->resize(layout.memoSize);
    ui->Button1->move(layout.buttonPos);
    if (layout.buttonFirstInTabOrder)
        setTabOrder(ui->Button1, ui->Spawn);
    else
        setTabOrder(ui->Spawn, ui->Button1);
    ui->Button1->setFocus();

    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

LineListEditor::~LineListEditor()
{
    delete ui;
}

qint32 LineListEditor::edit(QStringList& list)
{
    if (!list.isEmpty())
        ui->Spawn->setPlainText(textForm(list));
    exec();
    // How the window closed does not matter: every way stores what passes the filter.
    list = filterSpawnLines(ui->Spawn->toPlainText(), m_statement);
    return qint32(list.size());
}

void LineListEditor::keyPressEvent(QKeyEvent* event)
{
    // There is no Cancel button, so Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
