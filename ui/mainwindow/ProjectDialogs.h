#pragma once

#include <optional>
#include <QString>

class QWidget;

// The file dialogs of the project commands (object name "ProjectDialog"): Qt's own, offering
// the project files ("*.vantrelo") of `folder` (its current directory when empty). Each
// returns the confirmed file, or nullopt when the user cancelled.

// Choosing an existing project to open.
std::optional<QString> askProjectToOpen(QWidget* parent, const QString& folder);

// Naming the file a project is saved to, starting from `current` (a file or a folder). A
// name without an extension gets ".vantrelo"; an existing file is replaced only after Qt's
// own question.
std::optional<QString> askProjectSaveName(QWidget* parent, const QString& current);
