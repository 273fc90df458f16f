#include "Preview.h"

#include "PawnHighlighter.h"
#include "ui_Preview.h"

TPreview_Box::TPreview_Box(const QString& script, QWidget* parent)
    : QDialog(parent), ui(new Ui::TPreview_Box)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    new PawnHighlighter(ui->Script_Memo->document());
    ui->Script_Memo->setPlainText(script);
    ui->Script_Memo->setFocus();

    connect(ui->Save_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Close_Button, &QPushButton::clicked, this, &QDialog::reject);
}

TPreview_Box::~TPreview_Box()
{
    delete ui;
}
