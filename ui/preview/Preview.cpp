/*
 * A dialog that shows a script with PAWN colouring. Save accepts it and Close rejects it. markLine
 * centres one line and shades it, offerNoSave removes the Save choice, and the title is rebuilt
 * after each language change.
 */
#include "preview/Preview.h"

#include "preview/PawnHighlighter.h"
#include "ui_Preview.h"
#include "Version.h"

#include <QEvent>
#include <QTextBlock>

using namespace Qt::StringLiterals;

TPreview_Box::TPreview_Box(const QString& script, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TPreview_Box>())
{
    ui->setupUi(this);
    showTitle();
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The document becomes the highlighter's parent and owns it; it is installed before the text
    // is set.
    new PawnHighlighter(ui->Script_Memo->document());
    ui->Script_Memo->setPlainText(script);
    ui->Script_Memo->setFocus();

    connect(ui->Save_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Close_Button, &QPushButton::clicked, this, &QDialog::reject);
}

TPreview_Box::~TPreview_Box() = default;

void TPreview_Box::markLine(int line)
{
    // Lines are counted from 1, and a number outside the document changes nothing. The new mark
    // replaces any earlier one and shades the whole row.
    QTextBlock block = ui->Script_Memo->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    ui->Script_Memo->setTextCursor(cursor);
    ui->Script_Memo->centerCursor();
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursor;
    mark.format.setBackground(QColor(255, 224, 160));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    ui->Script_Memo->setExtraSelections({mark});
}

void TPreview_Box::offerNoSave()
{
    ui->Save_Button->hide();
}

void TPreview_Box::showTitle()
{
    // The layout's title is only the designer's placeholder; the version comes from the build.
    setWindowTitle(appTitle() + u" \u2014 "_s + tr("предпросмотр"));
}

void TPreview_Box::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showTitle();
    }
    QDialog::changeEvent(event);
}
