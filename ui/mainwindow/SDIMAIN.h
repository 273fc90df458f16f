#pragma once

// SDIMAIN (single-document main form): the main window, TMain_Form.

#include "project/ProjectFile.h"
#include "ScriptInput.h"
#include "SpawnData.h"

#include <functional>
#include <memory>
#include <optional>
#include <QMainWindow>
#include <QString>

class QCloseEvent;
class QColor;
class QColorDialog;
class QEvent;
class QFileDialog;
class QLabel;
class RecentProjects;
class ServerCommands;

namespace Ui {
class TMain_Form;
}

// The main window: every single-value input of the script, the spawn data the editors fill,
// the commands of its menu and the rules that keep its fields consistent.
class TMain_Form : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain_Form(QWidget* parent = nullptr);
    ~TMain_Form() override;

    // The colour literal of a colour value, as written into the script.
    Q_INVOKABLE QString TColorToHex(quint32 color) const;

    // The stored spawn lines and teams; the editors and tests reach them here.
    SpawnData& spawnData() { return m_spawn; }
    const SpawnData& spawnData() const { return m_spawn; }

    // The colour held by FC_Chat_Color_Dialog, red in the low byte.
    quint32 chatColor() const;

    // The name last confirmed in the save dialog, without the appended ".pwn"; empty before
    // the first confirmation.
    QString lastScriptName() const { return m_lastScriptName; }

    // Opens the project file `path` in the window, as the open command does once its file is
    // chosen: a file it refuses leaves the form as it was and shows a warning naming the file
    // and the reason. Asks nothing; the program's command line opens a project this way.
    void openProject(const QString& path);

    // The project file the form was last saved to or opened from; empty before that.
    QString projectPath() const { return m_projectPath; }

protected:
    // Closing the window in any way asks before a changed form is thrown away.
    void closeEvent(QCloseEvent* event) override;
    // A change of language retranslates the window at once.
    void changeEvent(QEvent* event) override;

private:
    // Commands. The handlers are tied to their controls in connectHandlers. Crea (create) is
    // the Generate button; Classi, Veicoli, Armi are the classes, vehicles and pickups.
    void FileNew1Execute();
    void FileExit1Execute();
    void CreaClick();
    void FilePreview1Execute();
    void Classi_ButtonClick();
    void Veicoli_ButtonClick();
    void Armi_ButtonClick();

    // Project commands.
    void FileOpenProject1Execute();
    void FileSaveProject1Execute();
    void FileSaveProjectAs1Execute();
    void openRecentProject(const QString& path);

    // Help commands.
    void HelpExecute();
    void DeathmatchExecute();
    void TeammatchExecute();
    void UpdateExecute();
    void HelpAbout1Execute();

    // The server menu: the choice is remembered at once.
    void ServerGroupTriggered();
    // The language menu: the choice applies to every window and is remembered at once.
    void LanguageGroupTriggered();

    // Field rules. FC_ (first connection) is what a player gets on connecting, Kill_ what a
    // killer gets, TKill_ (team kill) what a killer of a teammate loses.
    void FC_Chat_CheckClick();
    void FC_Screen_CheckClick();
    void FC_Money_CheckClick();
    void Interior_ID_CheckClick();
    void Kill_Money_CheckClick();
    void Kill_Score_CheckClick();
    void TKill_Money_CheckClick();
    void TKill_Score_CheckClick();
    void DM_RadioClick();
    void TM_RadioClick();
    void FC_Chat_ColorClick();
    // The number fields' key filters: "solo float" lets only decimal numbers through, "solo
    // interi positivi" only positive whole numbers.
    void SoloFloat(QObject* sender, char16_t& key);
    void SoloInteriPositivi(QObject* sender, char16_t& key);

    void setUpWindow();
    void setUpMenu();
    void setUpServerChoice();
    void setUpServerCommands();
    void setUpLanguageChoice();
    // Puts the texts of the current language into the window: the layout's and those set here.
    void retranslate();
    // Gives each menu item the texts of the action it shows, unless it has its own.
    void showMenuItemTexts();
    void setUpFields();
    void connectHandlers();

    // The server chosen in the server menu.
    ScriptTarget serverTarget() const;
    // Every value the script writer reads, taken from the controls as they stand now.
    ScriptInput scriptInput() const;
    // The whole form with the spawn data, as a project file holds it.
    Project project() const;
    // The same, with the script's values already read.
    Project project(const ScriptInput& input) const;
    // Puts a project into the form and the spawn data; the field rules follow.
    void showProject(const Project& project);
    // Starts over on `project`, which counts as saved in `path` (empty: in no file yet).
    void startProject(const Project& project, const QString& path);
    // True when the form differs from what was last saved, opened or generated.
    bool formChanged() const;
    // Shows the project's name and the modified mark in the title.
    void showProjectState();
    // Before the form is put aside: when it changed, asks whether to save it. False when the
    // user cancelled or the save did not happen; the form then stays as it is.
    bool keepsWork();
    // Saves the form as a project: to its file, or to a name the user gives when `askName`
    // or when it has none yet. False when the user cancelled the name.
    bool saveProjectFile(bool askName);
    // Shows the save dialog, opened in `folder` when one is given, with a name made from the
    // gamemode's name proposed there; the confirmed name, or nullopt when the user cancelled.
    std::optional<QString> askScriptName(const QString& folder = QString());
    QFileDialog* saveDialog();
    QColorDialog* chatColorDialog();
    QColor currentChatColor() const;
    // A script's file name, asked for once the advice is accepted; nullopt: cancelled.
    using ScriptNameChoice = std::function<std::optional<QString>()>;
    // What generating, the preview's save and compiling do, through generateScriptFile():
    // the checks (the first that fails shows its warning), `checksPassed` (the preview), the
    // advice question (when there is advice), the name (by default from the save dialog),
    // the form read again, the atomic save. The file written, or nullopt when nothing was.
    std::optional<QString>
    generate(const ScriptNameChoice& chooseName = {},
             const std::function<bool(const ScriptInput&)>& checksPassed = {});
    // The script's text as the file would decode to it, lines joined by line breaks.
    QString scriptText() const;
    // Puts the focus in the control named `name`, with an edit's text selected, so that the
    // user can correct what a check refused; no control, no change.
    void goToField(const QString& name);
    void showChatColor(bool shown);

    std::unique_ptr<Ui::TMain_Form> ui;
    SpawnData m_spawn;
    QFileDialog* SaveDialog = nullptr;
    QColorDialog* FC_Chat_Color_Dialog = nullptr;
    QString m_lastScriptName;
    QString m_projectPath;
    Project m_savedProject; // as last saved, opened or generated
    RecentProjects* m_recentProjects = nullptr;
    ServerCommands* m_server = nullptr;
    // A menu item, the action it shows, and whether the layout gives it texts of its own.
    struct MenuItem
    {
        QAction* item;
        QAction* action;
        bool ownTexts;
    };
    QList<MenuItem> m_menuItems;
};
