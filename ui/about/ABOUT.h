#pragma once

// ABOUT: the About box, TAboutBox, opened from the help menu.

#include <memory>
#include <QDialog>

namespace Ui {
class TAboutBox;
}

// The About box: logo, version, author and web site. Built for one showing and freed after.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent* event) override;
    // A change of language retranslates the window at once.
    void changeEvent(QEvent* event) override;

private:
    void completeLabels();

    std::unique_ptr<Ui::TAboutBox> ui;
};
