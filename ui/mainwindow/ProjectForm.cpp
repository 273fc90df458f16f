/*
 * Converts between the main window's controls and a ScriptInput record, and keeps count labels
 * sized to their text. Typed fields and check boxes are found by the names their tables give.
 * formInput, showInput and whenFormChanges all walk the same typedFields() and projectChecks()
 * lists, reading or writing the record through member pointers. The server and the mode are read
 * from and set on their own controls. whenFormChanges ties every such control's change signal to
 * one callback.
 */
#include "mainwindow/ProjectForm.h"

#include "project/ProjectFile.h"
#include "TypedFields.h"
#include "ui_SDIMAIN.h"

namespace {

// The control of the form named `name`.
template <typename Control> Control* control(const Ui::TMain_Form& ui, QLatin1StringView name)
{
    // findChild returns null when no control of that type has the name, and every caller
    // dereferences the result, so each name in the tables must match a control in the layout.
    return ui.centralwidget->findChild<Control*>(QString(name), Qt::FindChildrenRecursively);
}

} // namespace

QLineEdit* typedControl(const Ui::TMain_Form& ui, const TypedField& field)
{
    return control<QLineEdit>(ui, field.name);
}

ScriptInput formInput(const Ui::TMain_Form& ui, quint32 chatColor)
{
    ScriptInput in;
    // Each choice is read from a single control: an unchecked OpenMp item means Samp037, and an
    // unchecked DM_Radio means team match.
    in.target = ui.ServerOpenMp->isChecked() ? ScriptTarget::OpenMp : ScriptTarget::Samp037;
    in.mode = ui.DM_Radio->isChecked() ? GameMode::Deathmatch : GameMode::TeamMatch;
    for (const TypedField& field : typedFields())
        in.*field.text = typedControl(ui, field)->text();
    for (const ProjectCheck& check : projectChecks())
        in.*check.value = control<QCheckBox>(ui, check.control)->isChecked();
    in.chatColor = chatColor;
    return in;
}

void showInput(Ui::TMain_Form& ui, const ScriptInput& input)
{
    (input.target == ScriptTarget::OpenMp ? ui.ServerOpenMp : ui.ServerSamp037)->setChecked(true);
    for (const TypedField& field : typedFields())
        typedControl(ui, field)->setText(input.*field.text);
    for (const ProjectCheck& check : projectChecks())
        control<QCheckBox>(ui, check.control)->setChecked(input.*check.value);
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
    // Only the width follows the text; the height stays as laid out.
    label->resize(label->sizeHint().width(), label->height());
}

void whenFormChanges(Ui::TMain_Form& ui, QObject* context, const std::function<void()>& changed)
{
    for (const TypedField& field : typedFields())
        QObject::connect(typedControl(ui, field), &QLineEdit::textChanged, context, changed);
    for (const ProjectCheck& check : projectChecks())
        QObject::connect(control<QCheckBox>(ui, check.control), &QCheckBox::toggled, context,
                         changed);
    QObject::connect(ui.DM_Radio, &QRadioButton::toggled, context, changed);
    QObject::connect(ui.N_Team, &QSpinBox::valueChanged, context, changed);
    QObject::connect(ui.ServerOpenMp, &QAction::toggled, context, changed);
}
