// The main window's field rules: check boxes enable their fields, the radio buttons switch
// the mode, the key filters guard the number fields, the colour panel chooses the chat colour.

#include "common/ColorChoice.h"
#include "common/ColorPanel.h"
#include "common/HandlerGuard.h"
#include "mainwindow/FieldStyle.h"
#include "mainwindow/KeyFilters.h"
#include "mainwindow/SDIMAIN.h"
#include "ui_SDIMAIN.h"

#include <QColorDialog>

// A hidden chat colour shows the disabled-field grey, not the chat colour; showing it again
// restores currentChatColor().
void TMain_Form::showChatColor(bool shown)
{
    ui->FC_Chat_Color->setEnabled(shown);
    ui->FC_Chat_Color->setColor(shown ? currentChatColor() : inactiveFieldColor());
}

// One check box drives two controls, the chat text field and its colour panel.
void TMain_Form::FC_Chat_CheckClick()
{
    guarded(this, [this] {
        const bool checked = ui->FC_Chat_Check->isChecked();
        setFieldActive(ui->FC_Chat, checked);
        showChatColor(checked);
    });
}

// The screen box enables or disables both the text and the time field together.
void TMain_Form::FC_Screen_CheckClick()
{
    guarded(this, [this] {
        const bool checked = ui->FC_Screen_Check->isChecked();
        setFieldActive(ui->FC_Screen, checked);
        setFieldActive(ui->FC_Screen_Time, checked);
    });
}

void TMain_Form::FC_Money_CheckClick()
{
    guarded(this, [this] { setFieldActive(ui->FC_Money, ui->FC_Money_Check->isChecked()); });
}

void TMain_Form::Interior_ID_CheckClick()
{
    guarded(this, [this] { setFieldActive(ui->Interior_ID, ui->Interior_ID_Check->isChecked()); });
}

void TMain_Form::Kill_Money_CheckClick()
{
    guarded(this, [this] { setFieldActive(ui->Kill_Money, ui->Kill_Money_Check->isChecked()); });
}

void TMain_Form::Kill_Score_CheckClick()
{
    guarded(this, [this] { setFieldActive(ui->Kill_Score, ui->Kill_Score_Check->isChecked()); });
}

void TMain_Form::TKill_Money_CheckClick()
{
    guarded(this, [this] { setFieldActive(ui->TKill_Money, ui->TKill_Money_Check->isChecked()); });
}

void TMain_Form::TKill_Score_CheckClick()
{
    guarded(this, [this] { setFieldActive(ui->TKill_Score, ui->TKill_Score_Check->isChecked()); });
}

void TMain_Form::DM_RadioClick()
{
    guarded(this, [this] {
        // Does nothing unless DM_Radio is checked, so the mode is switched only toward the checked
        // radio.
        if (!ui->DM_Radio->isChecked())
            return;
        ui->NumeroClassi->show();
        ui->N_Team->hide();
        // The team count is hidden and also disabled in deathmatch.
        ui->N_Team->setEnabled(false);
        // The boxes keep their checked state; the script writer ignores them in this mode.
        ui->TKill_Money_Check->setEnabled(false);
        ui->TKill_Score_Check->setEnabled(false);
        setFieldActive(ui->TKill_Money, false);
        setFieldActive(ui->TKill_Score, false);
    });
}

void TMain_Form::TM_RadioClick()
{
    guarded(this, [this] {
        if (!ui->TM_Radio->isChecked())
            return;
        ui->NumeroClassi->hide();
        ui->N_Team->show();
        ui->N_Team->setEnabled(true);
        ui->TKill_Money_Check->setEnabled(true);
        ui->TKill_Score_Check->setEnabled(true);
        // A box left checked through deathmatch gets its field back here; a field whose box is
        // unchecked stays inactive.
        if (ui->TKill_Money_Check->isChecked())
            setFieldActive(ui->TKill_Money, true);
        if (ui->TKill_Score_Check->isChecked())
            setFieldActive(ui->TKill_Score, true);
    });
}

void TMain_Form::FC_Chat_ColorClick()
{
    guarded(this, [this] {
        // The chat colour changes only on a confirmation; the panel shows it either way.
        ui->FC_Chat_Color->setColor(chooseColor(chatColorDialog()));
        // Refreshes the title's modified mark after the choice.
        showProjectState();
    });
}

// Passed the typed character by reference. Typing 'a' (97) is not allowed, so the character
// becomes 0 with a beep and KeyPressFilter swallows the key; Ctrl+C (3) passes.
void TMain_Form::SoloFloat(QObject* /*sender*/, char16_t& key)
{
    guarded(this, [&key] {
        if (!soloFloatAllows(key))
            cancelCharacter(key);
    });
}

// Only Backspace and the digits pass; "-" and "." are cancelled with a beep.
void TMain_Form::SoloInteriPositivi(QObject* /*sender*/, char16_t& key)
{
    guarded(this, [&key] {
        if (!soloInteriPositiviAllows(key))
            cancelCharacter(key);
    });
}
