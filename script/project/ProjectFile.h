#pragma once

#include "ScriptInput.h"
#include "SpawnData.h"

#include <optional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <span>

// Everything the main window holds of one gamemode: the values the script writer reads (the
// server and the chat colour among them), the spawn data and the number typed in N_Team
// (the number of teams).
struct Project
{
    ScriptInput input;
    SpawnData spawn;
    qint32 N_Team = 1;
    // The game server's folder the script is compiled and run in; empty when none is chosen.
    QString serverFolder;
};

// The form's check boxes: the name of the control that holds each (how the window finds it)
// and where the project file keeps it (a path as TypedField::key). The texts are the typed
// fields (TypedFields.h).
struct ProjectCheck
{
    QLatin1StringView control;
    QLatin1StringView key;
    bool ScriptInput::*value;
};
std::span<const ProjectCheck> projectChecks();

// True when the two are saved as the same project file: every value, the stored lines, the
// team count and the stored teams. Counts that the stored lines imply are not compared.
bool sameProject(const Project& a, const Project& b);

// The extension of a project file, without its dot, and the largest file that is opened.
inline constexpr char16_t kProjectSuffix[] = u"vantrelo";
inline constexpr qint64 kProjectFileLimit = 256 * 1024 * 1024;

// The project as a file holds it: an indented UTF-8 JSON document whose first members are
// "format": "vantrelo-project" and "version": 2, then the form's values grouped as the form
// shows them ("gamemode", "onConnect", ... "teams").
QByteArray projectDocument(const Project& project);

// What opening a project file gave: the project, or the warning that names the file and
// says why it was refused.
struct OpenedProject
{
    std::optional<Project> project;
    QString refusal;
};

// Reads a project document of version 2, or of version 1 through its old keys; `path` only
// names the file in a refusal. Unknown keys are ignored and a missing key takes its start-up
// value. Malformed JSON, another format, a
// newer version, a value of the wrong type or out of range, and a stored line that no editor
// would keep (another statement, a line break) refuse the whole document.
OpenedProject parseProject(const QByteArray& document, const QString& path);

// parseProject() of the file at `path`, refusing a file it cannot read or one larger than
// kProjectFileLimit.
OpenedProject readProject(const QString& path);

// Writes the project to `path` atomically: afterwards the file holds either its old content
// or the whole project. Throws AppError "Cannot create file "<path>". <reason>" when the file
// cannot be created or replaced and "Stream write error" when writing fails.
void saveProject(const QString& path, const Project& project);
