#include "Preview.h"

#include "PawnHighlighter.h"
#include "ui_Preview.h"
#include "Version.h"

using namespace Qt::StringLiterals;

TPreview_Box::TPreview_Box(const QString& script, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TPreview_Box>())
{
    ui->setupUi(this);
    // The layout's title is only the designer's placeholder; the version comes from the build.
    setWindowTitle(appTitle() + u" — предпросмотр"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    new PawnHighlighter(ui->Script_Memo->document());
    ui->Script_Memo->setPlainText(script);
    ui->Script_Memo->setFocus();

    connect(ui->Save_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Close_Button, &QPushButton::clicked, this, &QDialog::reject);
}

TPreview_Box::~TPreview_Box() = default;
