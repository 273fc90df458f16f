#pragma once

#include "ScriptInput.h"
#include "SpawnData.h"

#include <functional>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QObject;
struct TypedField;

namespace Ui {
class TMain_Form;
}

// The main window's form as a record and back. The chat colour lives in its dialog and the
// spawn data in the window, which add them.

// Every value of the form the script reads, taken from the controls as they stand now:
// texts as typed (also in disabled fields), check boxes, the mode and the server.
ScriptInput formInput(const Ui::TMain_Form& ui, quint32 chatColor);

// Puts every value of `input` but the chat colour into the controls; each check box's and
// radio button's rule runs as it does for a click whenever its state changes. The mode is set
// last; a check box's rule enables its field in either mode, so the caller runs the mode's
// rule again afterwards.
void showInput(Ui::TMain_Form& ui, const ScriptInput& input);

// The control that holds the typed field `field`.
QLineEdit* typedControl(const Ui::TMain_Form& ui, const TypedField& field);

// The counts beside the edit buttons, for the lines stored in `spawn`.
void showCounts(Ui::TMain_Form& ui, const SpawnData& spawn);

// A count label shows `count`, sized to it.
void showCount(QLabel* label, qint32 count);

// Labels grow and shrink with their text, whatever face stands in for the designed one.
void fitToText(QLabel* label);

// Calls `changed` after every change of a value the form holds: a text, a check box, the
// mode, the number of teams, the server. The chat colour and the spawn data change only in
// their own dialogs, whose handlers say so themselves.
void whenFormChanges(Ui::TMain_Form& ui, QObject* context, const std::function<void()>& changed);
