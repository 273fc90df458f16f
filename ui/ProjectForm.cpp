#include "ProjectForm.h"

#include "ui_SDIMAIN.h"

namespace {

struct TextControl
{
    QLineEdit* Ui::TMain_Form::*control;
    QString ScriptInput::*value;
};

constexpr TextControl kTexts[] = {
    {&Ui::TMain_Form::NomeGM, &ScriptInput::NomeGM},
    {&Ui::TMain_Form::FC_Chat, &ScriptInput::FC_Chat},
    {&Ui::TMain_Form::FC_Screen, &ScriptInput::FC_Screen},
    {&Ui::TMain_Form::FC_Screen_Time, &ScriptInput::FC_Screen_Time},
    {&Ui::TMain_Form::FC_Money, &ScriptInput::FC_Money},
    {&Ui::TMain_Form::Camera_X, &ScriptInput::Camera_X},
    {&Ui::TMain_Form::Camera_Y, &ScriptInput::Camera_Y},
    {&Ui::TMain_Form::Camera_Z, &ScriptInput::Camera_Z},
    {&Ui::TMain_Form::Player_X, &ScriptInput::Player_X},
    {&Ui::TMain_Form::Player_Y, &ScriptInput::Player_Y},
    {&Ui::TMain_Form::Player_Z, &ScriptInput::Player_Z},
    {&Ui::TMain_Form::Player_R, &ScriptInput::Player_R},
    {&Ui::TMain_Form::Interior_ID, &ScriptInput::Interior_ID},
    {&Ui::TMain_Form::Kill_Money, &ScriptInput::Kill_Money},
    {&Ui::TMain_Form::Kill_Score, &ScriptInput::Kill_Score},
    {&Ui::TMain_Form::TKill_Money, &ScriptInput::TKill_Money},
    {&Ui::TMain_Form::TKill_Score, &ScriptInput::TKill_Score},
};

struct CheckControl
{
    QCheckBox* Ui::TMain_Form::*control;
    bool ScriptInput::*value;
};

constexpr CheckControl kChecks[] = {
    {&Ui::TMain_Form::Show_Name, &ScriptInput::Show_Name},
    {&Ui::TMain_Form::Show_Radar, &ScriptInput::Show_Radar},
    {&Ui::TMain_Form::FC_Chat_Check, &ScriptInput::FC_Chat_Check},
    {&Ui::TMain_Form::FC_Screen_Check, &ScriptInput::FC_Screen_Check},
    {&Ui::TMain_Form::FC_Money_Check, &ScriptInput::FC_Money_Check},
    {&Ui::TMain_Form::Interior_ID_Check, &ScriptInput::Interior_ID_Check},
    {&Ui::TMain_Form::Kill_Money_Check, &ScriptInput::Kill_Money_Check},
    {&Ui::TMain_Form::Kill_Score_Check, &ScriptInput::Kill_Score_Check},
    {&Ui::TMain_Form::TKill_Money_Check, &ScriptInput::TKill_Money_Check},
    {&Ui::TMain_Form::TKill_Score_Check, &ScriptInput::TKill_Score_Check},
};

} // namespace

ScriptInput formInput(const Ui::TMain_Form& ui, quint32 chatColor)
{
    ScriptInput in;
    in.target = ui.ServerOpenMp->isChecked() ? ScriptTarget::OpenMp : ScriptTarget::Samp037;
    in.mode = ui.DM_Radio->isChecked() ? GameMode::Deathmatch : GameMode::TeamMatch;
    for (const TextControl& text : kTexts)
        in.*text.value = (ui.*text.control)->text();
    for (const CheckControl& check : kChecks)
        in.*check.value = (ui.*check.control)->isChecked();
    in.chatColor = chatColor;
    return in;
}

void showInput(Ui::TMain_Form& ui, const ScriptInput& input)
{
    (input.target == ScriptTarget::OpenMp ? ui.ServerOpenMp : ui.ServerSamp037)->setChecked(true);
    for (const TextControl& text : kTexts)
        (ui.*text.control)->setText(input.*text.value);
    for (const CheckControl& check : kChecks)
        (ui.*check.control)->setChecked(input.*check.value);
    // The checked one of the two is never unchecked directly: checking the other does it.
    (input.mode == GameMode::Deathmatch ? ui.DM_Radio : ui.TM_Radio)->setChecked(true);
}

void showCounts(Ui::TMain_Form& ui, const SpawnData& spawn)
{
    showCount(ui.NumeroClassi, spawn.Classi_Count);
    showCount(ui.NumeroVeicoli, spawn.Veicoli_Count);
    showCount(ui.NumeroArmi, spawn.Armi_Count);
}

void showCount(QLabel* label, qint32 count)
{
    label->setText(QString::number(count));
    fitToText(label);
}

void fitToText(QLabel* label)
{
    label->resize(label->sizeHint().width(), label->height());
}

void whenFormChanges(Ui::TMain_Form& ui, QObject* context, const std::function<void()>& changed)
{
    for (const TextControl& text : kTexts)
        QObject::connect(ui.*text.control, &QLineEdit::textChanged, context, changed);
    for (const CheckControl& check : kChecks)
        QObject::connect(ui.*check.control, &QCheckBox::toggled, context, changed);
    QObject::connect(ui.DM_Radio, &QRadioButton::toggled, context, changed);
    QObject::connect(ui.N_Team, &QSpinBox::valueChanged, context, changed);
    QObject::connect(ui.ServerOpenMp, &QAction::toggled, context, changed);
}
