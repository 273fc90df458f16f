#include "about/ABOUT.h"

#include "common/Fonts.h"
#include "common/ScreenCentre.h"
#include "common/Site.h"
#include "ui_ABOUT.h"
#include "Version.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

using namespace Qt::StringLiterals;

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setFont(designedFont(u"MS Sans Serif"_s, 11));
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::ButtonText, Qt::black);
    setPalette(black);

    completeLabels();
    setFixedSize(size());

    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    ui->OKButton->setFocus();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::completeLabels()
{
    // The version and the site are build settings, so their labels are completed here rather
    // than in the layout.
    ui->Label2->setText(ui->Label2->text() + appVersion());
    ui->Label1->setText(ui->Label1->text() + siteRoot());
    // The labels fit their text in whatever face stands in for the designed one.
    for (QLabel* label : {ui->Label2, ui->ProductName, ui->Label1})
        label->adjustSize();
}

void TAboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        completeLabels();
    }
    QDialog::changeEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // The native window, and so the frame, exists by now.
    centreOnScreen(this);
    QDialog::showEvent(event);
}
