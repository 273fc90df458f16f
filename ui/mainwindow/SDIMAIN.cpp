#include "mainwindow/SDIMAIN.h"

#include "about/ABOUT.h"
#include "ColorLiteral.h"
#include "common/ColorValue.h"
#include "common/HandlerGuard.h"
#include "common/Language.h"
#include "common/MessageBoxes.h"
#include "common/Site.h"
#include "editors/Armi.h"
#include "editors/DM.h"
#include "editors/TM.h"
#include "editors/Veicoli.h"
#include "mainwindow/ProjectForm.h"
#include "mainwindow/ScriptSaveDialog.h"
#include "mainwindow/WebPages.h"
#include "preview/Preview.h"
#include "ScriptAdvice.h"
#include "ScriptChecks.h"
#include "ScriptFile.h"
#include "ScriptGeneration.h"
#include "ScriptName.h"
#include "ScriptWriter.h"
#include "serverwindows/ServerSetting.h"
#include "ui_SDIMAIN.h"
#include "Version.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The chat colour until the user chooses one, also while its dialog does not exist yet.
constexpr Qt::GlobalColor kFirstChatColor = Qt::black;

// A page of the program's help on the maker's site, for this version; `section` is an anchor
// ("#dm") or none.
QString helpPage(const QString& section = QString())
{
    return siteRoot() + u"/dorvak/index.php?action=vantrelo&v="_s + appVersion() + section;
}

// The advice question: every point, then whether to save anyway.
QString adviceQuestion(const QStringList& advice)
{
    QString text = TMain_Form::tr("Please check before saving:");
    for (const QString& point : advice)
        text += u"\n\n\u2022 "_s + point;
    return text + u"\n\n"_s + TMain_Form::tr("Save the script anyway?");
}

} // namespace

QString TMain_Form::TColorToHex(quint32 color) const
{
    return ::TColorToHex(color);
}

quint32 TMain_Form::chatColor() const
{
    return toColorValue(currentChatColor());
}

// Both dialogs are made the first time they are needed, which keeps them out of start-up,
// and are kept from then on with their name, folder, size and colour.
QFileDialog* TMain_Form::saveDialog()
{
    if (!SaveDialog)
        SaveDialog = new ScriptSaveDialog(this);
    return SaveDialog;
}

QColorDialog* TMain_Form::chatColorDialog()
{
    if (!FC_Chat_Color_Dialog) {
        FC_Chat_Color_Dialog = new QColorDialog(kFirstChatColor, this);
        FC_Chat_Color_Dialog->setObjectName(u"FC_Chat_Color_Dialog"_s);
    }
    return FC_Chat_Color_Dialog;
}

QColor TMain_Form::currentChatColor() const
{
    return FC_Chat_Color_Dialog ? FC_Chat_Color_Dialog->currentColor() : QColor(kFirstChatColor);
}

// --- Reading the window -------------------------------------------------------------------

ScriptTarget TMain_Form::serverTarget() const
{
    return ui->ServerOpenMp->isChecked() ? ScriptTarget::OpenMp : ScriptTarget::Samp037;
}

ScriptInput TMain_Form::scriptInput() const
{
    return formInput(*ui, chatColor());
}

std::optional<QString> TMain_Form::askScriptName(const QString& folder)
{
    QFileDialog* dialog = saveDialog();
    if (!folder.isEmpty()) {
        // The name becomes the server's mode: one made from the gamemode's name is safe.
        dialog->setDirectory(folder);
        dialog->selectFile(proposedScriptName(ui->NomeGM->text()));
    } else if (!m_lastScriptName.isEmpty()) {
        dialog->selectFile(m_lastScriptName);
    }
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    m_lastScriptName = chosen.constFirst();
    return m_lastScriptName;
}

std::optional<QString>
TMain_Form::generate(const ScriptNameChoice& chooseName,
                     const std::function<bool(const ScriptInput&)>& checksPassed)
{
    const ScriptInput input = scriptInput();
    GenerationSteps steps;
    if (checksPassed)
        steps.checksPassed = [&] {
            return checksPassed(input);
        };
    steps.goOnAfterAdvice = [this](const QStringList& advice) {
        return askQuestionBox(this, tr("Advice"), adviceQuestion(advice));
    };
    ScriptInput written = input;
    steps.choosePath = [&](ScriptInput& current) -> std::optional<QString> {
        const std::optional<QString> name = chooseName ? chooseName() : askScriptName();
        if (!name)
            return std::nullopt;
        // The script holds what the window shows once the name is confirmed.
        current = scriptInput();
        written = current;
        return targetFileName(*name);
    };
    const GenerationResult result = generateScriptFile(input, m_spawn, steps);
    if (result.failed) {
        showWarningBox(this, result.failed->message);
        goToField(result.failed->field);
    }
    if (result.outcome != GenerationResult::Outcome::Written)
        return std::nullopt;
    // The script keeps the work: the form counts as saved, though not as a project.
    m_savedProject = project(written);
    showProjectState();
    return result.path;
}

QString TMain_Form::scriptText() const
{
    return buildScript(scriptInput(), m_spawn).join(u'\n');
}

void TMain_Form::goToField(const QString& name)
{
    auto* field = name.isEmpty() ? nullptr : ui->centralwidget->findChild<QWidget*>(name);
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

// --- Commands -----------------------------------------------------------------------------

void TMain_Form::FileNew1Execute()
{
    guarded(this, [this] {
        if (!keepsWork())
            return;
        // The start-up form; New keeps the chosen server and the chat colour.
        Project fresh;
        fresh.input.target = serverTarget();
        fresh.input.chatColor = chatColor();
        startProject(fresh, QString());
    });
}

void TMain_Form::FileExit1Execute()
{
    guarded(this, [this] { close(); });
}

void TMain_Form::CreaClick()
{
    guarded(this, [this] { generate(); });
}

void TMain_Form::FilePreview1Execute()
{
    guarded(this, [this] {
        // Its "Сохранить..." goes on to the advice; a fresh window for every showing, gone
        // when it is answered.
        generate({}, [this](const ScriptInput& input) {
            TPreview_Box preview(buildScript(input, m_spawn).join(u'\n'), this);
            return preview.exec() == QDialog::Accepted;
        });
    });
}

void TMain_Form::Classi_ButtonClick()
{
    guarded(this, [this] {
        if (ui->DM_Radio->isChecked()) {
            m_spawn.Classi_Count = editSpawnLines<TDM_Box>(this, m_spawn.Classi_List);
            showCount(ui->NumeroClassi, m_spawn.Classi_Count);
        }
        if (ui->TM_Radio->isChecked())
            openTeamEditor(this, ui->N_Team->text(), m_spawn);
        showProjectState();
    });
}

void TMain_Form::Veicoli_ButtonClick()
{
    guarded(this, [this] {
        m_spawn.Veicoli_Count = editSpawnLines<TVehicles_Box>(this, m_spawn.Veicoli_List);
        showCount(ui->NumeroVeicoli, m_spawn.Veicoli_Count);
        showProjectState();
    });
}

void TMain_Form::Armi_ButtonClick()
{
    guarded(this, [this] {
        m_spawn.Armi_Count = editSpawnLines<TWeapons_Box>(this, m_spawn.Armi_List);
        showCount(ui->NumeroArmi, m_spawn.Armi_Count);
        showProjectState();
    });
}

// --- Help ---------------------------------------------------------------------------------

void TMain_Form::HelpExecute()
{
    guarded(this, [] { openWebPage(helpPage()); });
}

void TMain_Form::DeathmatchExecute()
{
    guarded(this, [] { openWebPage(helpPage(u"#dm"_s)); });
}

void TMain_Form::TeammatchExecute()
{
    guarded(this, [] { openWebPage(helpPage(u"#tm"_s)); });
}

void TMain_Form::UpdateExecute()
{
    guarded(this, [] { openWebPage(siteRoot() + u"/dorvak/index.php?action=samp#vantrelo"_s); });
}

void TMain_Form::HelpAbout1Execute()
{
    // A fresh box for every showing, gone when the handler ends, also on an error.
    guarded(this, [this] {
        TAboutBox box(this);
        box.exec();
    });
}

// --- Server -------------------------------------------------------------------------------

void TMain_Form::ServerGroupTriggered()
{
    guarded(this, [this] { rememberServer(serverTarget()); });
}

void TMain_Form::LanguageGroupTriggered()
{
    guarded(this, [this] {
        const Language chosen =
            ui->LanguageEnglish->isChecked() ? Language::English : Language::Russian;
        rememberLanguage(chosen);
        if (chosen != appliedLanguage())
            applyLanguage(chosen);
    });
}
