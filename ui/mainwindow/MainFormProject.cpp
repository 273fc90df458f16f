// The main window's project commands: the form saved as a project file and opened again, the
// recent projects, and the question before a changed form is thrown away.

#include "common/ColorValue.h"
#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"
#include "mainwindow/ProjectDialogs.h"
#include "mainwindow/ProjectForm.h"
#include "mainwindow/RecentProjects.h"
#include "mainwindow/SDIMAIN.h"
#include "serverwindows/ServerCommands.h"
#include "ui_SDIMAIN.h"
#include "Version.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

Project TMain_Form::project() const
{
    return project(scriptInput());
}

Project TMain_Form::project(const ScriptInput& input) const
{
    return {input, m_spawn, ui->N_Team->value(), m_server ? m_server->folderPath() : QString()};
}

void TMain_Form::showProject(const Project& project)
{
    // The colour dialog is made only when the colour changes (New keeps it).
    if (project.input.chatColor != chatColor())
        chatColorDialog()->setCurrentColor(toQColor(project.input.chatColor));
    showInput(*ui, project.input);
    // A check box's rule enables its field in either mode; the mode's rule has the last word.
    if (project.input.mode == GameMode::Deathmatch)
        DM_RadioClick();
    else
        TM_RadioClick();
    showChatColor(ui->FC_Chat_Check->isChecked());
    ui->N_Team->setValue(project.N_Team);
    m_spawn = project.spawn;
    m_server->takeProjectFolder(project.serverFolder);
    showCounts(*ui, m_spawn);
}

void TMain_Form::startProject(const Project& project, const QString& path)
{
    showProject(project);
    m_projectPath = path;
    // Read back: the snapshot is what the form holds, however it took the project.
    m_savedProject = this->project();
    showProjectState();
}

bool TMain_Form::formChanged() const
{
    return !sameProject(project(), m_savedProject);
}

void TMain_Form::showProjectState()
{
    const QString name = QFileInfo(m_projectPath).fileName();
    // Without a project the title is the program's, as before anything was saved.
    setWindowTitle(name.isEmpty() ? appTitle() + u"[*]"_s : name + u"[*] \u2014 "_s + appTitle());
    setWindowModified(formChanged());
}

bool TMain_Form::keepsWork()
{
    if (!formChanged())
        return true;
    switch (askSaveChanges(this, QFileInfo(m_projectPath).fileName())) {
    case SaveChangesAnswer::Save:
        return saveProjectFile(false);
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

bool TMain_Form::saveProjectFile(bool askName)
{
    QString path = m_projectPath;
    if (askName || path.isEmpty()) {
        const QString start = path.isEmpty() ? m_recentProjects->lastFolder() : path;
        const std::optional<QString> chosen = askProjectSaveName(this, start);
        if (!chosen)
            return false;
        path = *chosen;
    }
    const Project saved = project();
    saveProject(path, saved); // throws when the file cannot be written: nothing changes here
    m_projectPath = path;
    m_savedProject = saved;
    m_recentProjects->add(path);
    showProjectState();
    return true;
}

void TMain_Form::openProject(const QString& path)
{
    guarded(this, [this, &path] {
        const OpenedProject opened = readProject(path);
        if (!opened.project) {
            showWarningBox(this, opened.refusal);
            return;
        }
        startProject(*opened.project, path);
        m_recentProjects->add(path);
    });
}

void TMain_Form::FileOpenProject1Execute()
{
    guarded(this, [this] {
        if (!keepsWork())
            return;
        const QString folder = m_projectPath.isEmpty() ? m_recentProjects->lastFolder()
                                                       : QFileInfo(m_projectPath).absolutePath();
        if (const std::optional<QString> chosen = askProjectToOpen(this, folder))
            openProject(*chosen);
    });
}

void TMain_Form::FileSaveProject1Execute()
{
    guarded(this, [this] { saveProjectFile(false); });
}

void TMain_Form::FileSaveProjectAs1Execute()
{
    guarded(this, [this] { saveProjectFile(true); });
}

void TMain_Form::openRecentProject(const QString& path)
{
    guarded(this, [this, &path] {
        if (keepsWork())
            openProject(path);
    });
}

void TMain_Form::closeEvent(QCloseEvent* event)
{
    // Stays open unless the question lets it close; an error in between keeps it open too.
    event->ignore();
    guarded(this, [this, event] {
        // The work first: a server stopped for nothing would be a loss too.
        if (keepsWork() && m_server->mayQuit())
            event->accept();
    });
}
