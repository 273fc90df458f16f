#pragma once

#include "Quoted.h" // labels are cited in quotes

#include <QString>

// How the main window labels the control named `field` (its object name), for warnings that
// tell the user where to look: "Camera_X" is "Камера X", "FC_Money" is "Дать денег игроку".
// In the language of the translation installed, if any. An unknown name comes back as it is.
QString fieldLabel(const QString& field);

struct TypedField;
// The caption of a typed field, in the language of the translation installed, if any.
QString typedFieldLabel(const TypedField& field);

// The three stored spawn lists.
enum class SpawnList
{
    Classes,
    Vehicles,
    Pickups
};

// The object name of the button that opens the list's editor, where a warning about its
// lines sends the user: "Classi_Button", "Veicoli_Button", "Armi_Button".
QString spawnListButton(SpawnList list);

// The list's lines as a warning names them, with the label of its count:
// the vehicle lines ("Тачки").
QString citedSpawnList(SpawnList list);
