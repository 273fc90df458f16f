#include "SDIMAIN.h"

#include "ABOUT.h"
#include "AppIcon.h"
#include "Armi.h"
#include "ColorChoice.h"
#include "ColorLiteral.h"
#include "ColorValue.h"
#include "DM.h"
#include "FieldStyle.h"
#include "Fonts.h"
#include "HandlerGuard.h"
#include "KeyFilters.h"
#include "MessageBoxes.h"
#include "Preview.h"
#include "ScriptAdvice.h"
#include "ScriptFile.h"
#include "ScriptSaveDialog.h"
#include "ScriptWriter.h"
#include "ServerSetting.h"
#include "Site.h"
#include "TM.h"
#include "ui_SDIMAIN.h"
#include "Veicoli.h"
#include "Version.h"
#include "WebPages.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientWidth = 453;
constexpr int kClientHeight = 590;
constexpr QPoint kDesignedPlace(177, 140);
// The chat colour until the user chooses one, also while its dialog does not exist yet.
constexpr Qt::GlobalColor kFirstChatColor = Qt::black;

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// A menu item that shows an action takes whatever it does not set itself from the action
// and runs it. The item only displays the shortcut: the window's action owns the key, so it
// is never claimed twice.
void showAction(QAction* item, QAction* action)
{
    if (item->text().isEmpty())
        item->setText(action->text());
    if (item->icon().isNull())
        item->setIcon(action->icon());
    if (item->statusTip().isEmpty() && !action->statusTip().isEmpty()) {
        item->setToolTip(action->toolTip());
        item->setStatusTip(action->statusTip());
    }
    item->setShortcut(action->shortcut());
    item->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

// A page of the program's help on the maker's site, for this version; `section` is an anchor
// ("#dm") or none.
QString helpPage(const QString& section = QString())
{
    return siteRoot() + u"/dorvak/index.php?action=vantrelo&v="_s + appVersion() + section;
}

// The advice question: every point, then whether to save anyway.
QString adviceQuestion(const QStringList& advice)
{
    QString text = u"Please check before saving:"_s;
    for (const QString& point : advice)
        text += u"\n\n\u2022 "_s + point;
    return text + u"\n\nSave the script anyway?"_s;
}

// The Russian captions are wider than the Latin ones the layout was drawn for; a narrow face
// keeps them whole at the designed places (e.g. "Название:" clear of NomeGM). "System" exists
// on Windows only. Elsewhere, asking for it (or for a list of faces) has fontconfig sort every
// installed face for substitutes before the window shows, a thirteenth of the start-up's work;
// so there the narrow face that is drawn anyway (fonts-liberation, which the package depends
// on) is asked for alone. A character it lacks still comes from another face when first shown.
QFont windowFont()
{
#ifdef Q_OS_WIN
    QFont font = designedFont(u"System"_s, 13);
    QStringList families = font.families();
    families.insert(1, u"Liberation Sans Narrow"_s);
    font.setFamilies(families);
#else
    QFont font(u"Liberation Sans Narrow"_s);
    font.setPixelSize(13);
#endif
    return font;
}

// Labels grow and shrink with their text, whatever face stands in for the designed one.
void fitToText(QLabel* label)
{
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace

TMain_Form::TMain_Form(QWidget* parent)
    : QMainWindow(parent, kWindowFlags), ui(std::make_unique<Ui::TMain_Form>())
{
    setObjectName(u"Main_Form"_s);
    // Set before the controls exist, so that they are made with it rather than each
    // measured and laid out again when it changes.
    setFont(windowFont());
    ui->setupUi(this);
    setUpWindow();
    setUpMenu();
    setUpServerChoice();
    setUpFields();
    connectHandlers();
}

TMain_Form::~TMain_Form() = default;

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

// --- Set-up -------------------------------------------------------------------------------

void TMain_Form::setUpWindow()
{
    setWindowTitle(appTitle()); // the layout's title is only the designer's placeholder
    setWindowIcon(appIcon());
    // Drop-down menus are windows of their own and do not inherit the window's font.
    for (QMenu* menu : {ui->File1, ui->Server1, ui->Help1})
        menu->setFont(font());
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>())
        fitToText(label);

    // The designed client area lies below the menu bar; the user can't resize the window.
    ui->centralwidget->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight + ui->MainMenu1->heightForWidth(kClientWidth));
    move(kDesignedPlace);
}

void TMain_Form::setUpMenu()
{
    const std::pair<QAction*, QAction*> items[] = {
        {ui->FileNewItem, ui->FileNew1},
        {ui->FileSaveItem, ui->FileSave1},
        {ui->FilePreviewItem, ui->FilePreview1},
        {ui->FileExitItem, ui->FileExit1},
        {ui->OnlineHelp1, ui->Help},
        {ui->utorial1, ui->Deathmatch},
        {ui->eammatch1, ui->Teammatch},
        {ui->Checkforupdate1, ui->Update},
        {ui->HelpAboutItem, ui->HelpAbout1},
    };
    for (const auto& [item, action] : items)
        showAction(item, action);
    // A menu's hint belongs to its entry in the menu bar.
    for (QMenu* menu : {ui->File1, ui->Help1}) {
        menu->menuAction()->setToolTip(menu->toolTip());
        menu->menuAction()->setStatusTip(menu->statusTip());
    }
}

void TMain_Form::setUpServerChoice()
{
    const ScriptTarget remembered = rememberedServer();
    ui->ServerOpenMp->setChecked(remembered == ScriptTarget::OpenMp);
    ui->ServerSamp037->setChecked(remembered == ScriptTarget::Samp037);
}

void TMain_Form::setUpFields()
{
    // The layout enables or disables each field; its background follows from that.
    for (QLineEdit* field :
         {ui->FC_Chat, ui->FC_Screen, ui->FC_Screen_Time, ui->FC_Money, ui->Interior_ID,
          ui->Kill_Money, ui->Kill_Score, ui->TKill_Money, ui->TKill_Score})
        setFieldActive(field, field->isEnabled());
    // The team count keeps the normal field colour also while it is hidden and disabled.
    setFieldBackground(ui->N_Team, activeFieldColor());
    showChatColor(false);

    auto* coordinates =
        new KeyPressFilter([this](QObject* field, char16_t& key) { SoloFloat(field, key); }, this);
    for (QLineEdit* field : {ui->Camera_X, ui->Camera_Y, ui->Camera_Z, ui->Player_X, ui->Player_Y,
                             ui->Player_Z, ui->Player_R}) {
        coordinates->attachTo(field);
        showStartWhenUnfocused(field);
    }
    showStartWhenUnfocused(ui->FC_Screen_Time);

    auto* wholeNumbers = new KeyPressFilter(
        [this](QObject* field, char16_t& key) { SoloInteriPositivi(field, key); }, this);
    wholeNumbers->attachTo(ui->N_Team);
    for (QLineEdit* field : {ui->FC_Money, ui->FC_Screen_Time, ui->Interior_ID, ui->Kill_Money,
                             ui->Kill_Score, ui->TKill_Money, ui->TKill_Score})
        wholeNumbers->attachTo(field);
}

void TMain_Form::connectHandlers()
{
    connect(ui->Crea, &QPushButton::clicked, this, &TMain_Form::CreaClick);
    connect(ui->Classi_Button, &QPushButton::clicked, this, &TMain_Form::Classi_ButtonClick);
    connect(ui->Veicoli_Button, &QPushButton::clicked, this, &TMain_Form::Veicoli_ButtonClick);
    connect(ui->Armi_Button, &QPushButton::clicked, this, &TMain_Form::Armi_ButtonClick);

    connect(ui->FileNew1, &QAction::triggered, this, &TMain_Form::FileNew1Execute);
    connect(ui->FileSave1, &QAction::triggered, this, &TMain_Form::CreaClick);
    connect(ui->FilePreview1, &QAction::triggered, this, &TMain_Form::FilePreview1Execute);
    connect(ui->FileExit1, &QAction::triggered, this, &TMain_Form::FileExit1Execute);
    connect(ui->HelpAbout1, &QAction::triggered, this, &TMain_Form::HelpAbout1Execute);
    connect(ui->Deathmatch, &QAction::triggered, this, &TMain_Form::DeathmatchExecute);
    connect(ui->Teammatch, &QAction::triggered, this, &TMain_Form::TeammatchExecute);
    connect(ui->Update, &QAction::triggered, this, &TMain_Form::UpdateExecute);
    connect(ui->Help, &QAction::triggered, this, &TMain_Form::HelpExecute);
    connect(ui->ServerGroup, &QActionGroup::triggered, this, &TMain_Form::ServerGroupTriggered);

    // A check box's rule runs on every change of its state, also when a command makes it.
    connect(ui->FC_Chat_Check, &QCheckBox::toggled, this, &TMain_Form::FC_Chat_CheckClick);
    connect(ui->FC_Screen_Check, &QCheckBox::toggled, this, &TMain_Form::FC_Screen_CheckClick);
    connect(ui->FC_Money_Check, &QCheckBox::toggled, this, &TMain_Form::FC_Money_CheckClick);
    connect(ui->Interior_ID_Check, &QCheckBox::toggled, this, &TMain_Form::Interior_ID_CheckClick);
    connect(ui->Kill_Money_Check, &QCheckBox::toggled, this, &TMain_Form::Kill_Money_CheckClick);
    connect(ui->Kill_Score_Check, &QCheckBox::toggled, this, &TMain_Form::Kill_Score_CheckClick);
    connect(ui->TKill_Money_Check, &QCheckBox::toggled, this, &TMain_Form::TKill_Money_CheckClick);
    connect(ui->TKill_Score_Check, &QCheckBox::toggled, this, &TMain_Form::TKill_Score_CheckClick);
    // The mode rules look at their own button and act only when it became checked.
    connect(ui->DM_Radio, &QRadioButton::toggled, this, &TMain_Form::DM_RadioClick);
    connect(ui->TM_Radio, &QRadioButton::toggled, this, &TMain_Form::TM_RadioClick);
    connect(ui->FC_Chat_Color, &ColorPanel::clicked, this, &TMain_Form::FC_Chat_ColorClick);
}

// --- Reading the window -------------------------------------------------------------------

ScriptTarget TMain_Form::serverTarget() const
{
    return ui->ServerOpenMp->isChecked() ? ScriptTarget::OpenMp : ScriptTarget::Samp037;
}

ScriptInput TMain_Form::scriptInput() const
{
    ScriptInput in;
    in.target = serverTarget();
    in.NomeGM = ui->NomeGM->text();
    in.mode = ui->DM_Radio->isChecked() ? GameMode::Deathmatch : GameMode::TeamMatch;
    in.Show_Radar = ui->Show_Radar->isChecked();
    in.Show_Name = ui->Show_Name->isChecked();

    in.FC_Chat_Check = ui->FC_Chat_Check->isChecked();
    in.FC_Chat = ui->FC_Chat->text();
    in.chatColor = chatColor();
    in.FC_Screen_Check = ui->FC_Screen_Check->isChecked();
    in.FC_Screen = ui->FC_Screen->text();
    in.FC_Screen_Time = ui->FC_Screen_Time->text();
    in.FC_Money_Check = ui->FC_Money_Check->isChecked();
    in.FC_Money = ui->FC_Money->text();

    in.Camera_X = ui->Camera_X->text();
    in.Camera_Y = ui->Camera_Y->text();
    in.Camera_Z = ui->Camera_Z->text();
    in.Player_X = ui->Player_X->text();
    in.Player_Y = ui->Player_Y->text();
    in.Player_Z = ui->Player_Z->text();
    in.Player_R = ui->Player_R->text();
    in.Interior_ID_Check = ui->Interior_ID_Check->isChecked();
    in.Interior_ID = ui->Interior_ID->text();

    in.Kill_Money_Check = ui->Kill_Money_Check->isChecked();
    in.Kill_Money = ui->Kill_Money->text();
    in.Kill_Score_Check = ui->Kill_Score_Check->isChecked();
    in.Kill_Score = ui->Kill_Score->text();

    in.TKill_Money_Check = ui->TKill_Money_Check->isChecked();
    in.TKill_Money = ui->TKill_Money->text();
    in.TKill_Score_Check = ui->TKill_Score_Check->isChecked();
    in.TKill_Score = ui->TKill_Score->text();
    return in;
}

std::optional<QString> TMain_Form::askScriptName()
{
    QFileDialog* dialog = saveDialog();
    if (!m_lastScriptName.isEmpty())
        dialog->selectFile(m_lastScriptName);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    m_lastScriptName = chosen.constFirst();
    return m_lastScriptName;
}

bool TMain_Form::checksPass()
{
    if (const std::optional<FailedCheck> failed = findFailedCheck(scriptInput(), m_spawn)) {
        showWarningBox(this, failed->message);
        goToField(failed->field);
        return false;
    }
    return true;
}

void TMain_Form::adviseAndSave()
{
    const QStringList advice = scriptAdvice(scriptInput(), m_spawn);
    if (!advice.isEmpty() && !askQuestionBox(this, u"Advice"_s, adviceQuestion(advice)))
        return; // back to the window: nothing is written
    const std::optional<QString> name = askScriptName();
    if (!name)
        return; // cancelled: nothing is written
    // Read again: the script holds what the window shows once the name is confirmed.
    const ScriptInput input = scriptInput();
    saveScript(targetFileName(*name), [&](ScriptSink& out) { writeScript(input, m_spawn, out); });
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

void TMain_Form::showChatColor(bool shown)
{
    ui->FC_Chat_Color->setEnabled(shown);
    ui->FC_Chat_Color->setColor(shown ? currentChatColor() : inactiveFieldColor());
}

void TMain_Form::setCount(QLabel* label, qint32 count)
{
    label->setText(QString::number(count));
    fitToText(label);
}

// --- Commands -----------------------------------------------------------------------------

void TMain_Form::FileNew1Execute()
{
    guarded(this, [this] {
        ui->NomeGM->clear();
        ui->Show_Name->setChecked(false);
        ui->Show_Radar->setChecked(false);
        // The deathmatch rule, which this runs, shows NumeroClassi and hides N_Team again.
        ui->DM_Radio->setChecked(true);
        ui->TM_Radio->setChecked(false);
        setCount(ui->NumeroClassi, 0);
        ui->N_Team->setValue(1);
        setCount(ui->NumeroVeicoli, 0);
        setCount(ui->NumeroArmi, 0);

        for (QCheckBox* box : {ui->FC_Chat_Check, ui->FC_Screen_Check, ui->FC_Money_Check})
            box->setChecked(false);
        const auto firstConnection = {ui->FC_Chat, ui->FC_Screen, ui->FC_Screen_Time, ui->FC_Money};
        for (QLineEdit* field : firstConnection)
            field->clear();
        for (QLineEdit* field : firstConnection)
            setFieldActive(field, false);
        showChatColor(false); // the chat colour itself is kept

        for (QLineEdit* field : {ui->Camera_X, ui->Camera_Y, ui->Camera_Z, ui->Player_X,
                                 ui->Player_Y, ui->Player_Z, ui->Player_R})
            field->clear();

        const std::pair<QCheckBox*, QLineEdit*> checkedFields[] = {
            {ui->Interior_ID_Check, ui->Interior_ID}, {ui->Kill_Money_Check, ui->Kill_Money},
            {ui->Kill_Score_Check, ui->Kill_Score},   {ui->TKill_Money_Check, ui->TKill_Money},
            {ui->TKill_Score_Check, ui->TKill_Score},
        };
        for (const auto& [box, field] : checkedFields) {
            box->setChecked(false);
            field->clear();
            setFieldActive(field, false);
        }
        ui->TKill_Money_Check->setEnabled(false);
        ui->TKill_Score_Check->setEnabled(false);

        m_spawn.reset();
    });
}

void TMain_Form::FileExit1Execute()
{
    guarded(this, [this] { close(); });
}

void TMain_Form::CreaClick()
{
    guarded(this, [this] {
        if (checksPass())
            adviseAndSave();
    });
}

void TMain_Form::FilePreview1Execute()
{
    guarded(this, [this] {
        if (!checksPass())
            return;
        // A fresh window for every showing, gone when the handler ends.
        TPreview_Box preview(scriptText(), this);
        if (preview.exec() == QDialog::Accepted)
            adviseAndSave();
    });
}

void TMain_Form::Classi_ButtonClick()
{
    guarded(this, [this] {
        if (ui->DM_Radio->isChecked()) {
            m_spawn.Classi_Count = editSpawnLines<TDM_Box>(this, m_spawn.Classi_List);
            setCount(ui->NumeroClassi, m_spawn.Classi_Count);
        }
        if (ui->TM_Radio->isChecked())
            openTeamEditor(this, ui->N_Team->text(), m_spawn);
    });
}

void TMain_Form::Veicoli_ButtonClick()
{
    guarded(this, [this] {
        m_spawn.Veicoli_Count = editSpawnLines<TVehicles_Box>(this, m_spawn.Veicoli_List);
        setCount(ui->NumeroVeicoli, m_spawn.Veicoli_Count);
    });
}

void TMain_Form::Armi_ButtonClick()
{
    guarded(this, [this] {
        m_spawn.Armi_Count = editSpawnLines<TWeapons_Box>(this, m_spawn.Armi_List);
        setCount(ui->NumeroArmi, m_spawn.Armi_Count);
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

// --- Field rules --------------------------------------------------------------------------

void TMain_Form::FC_Chat_CheckClick()
{
    guarded(this, [this] {
        const bool checked = ui->FC_Chat_Check->isChecked();
        setFieldActive(ui->FC_Chat, checked);
        showChatColor(checked);
    });
}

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
        if (!ui->DM_Radio->isChecked())
            return;
        ui->NumeroClassi->show();
        ui->N_Team->hide();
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
    });
}

void TMain_Form::SoloFloat(QObject* /*sender*/, char16_t& key)
{
    guarded(this, [&key] {
        if (!soloFloatAllows(key))
            cancelCharacter(key);
    });
}

void TMain_Form::SoloInteriPositivi(QObject* /*sender*/, char16_t& key)
{
    guarded(this, [&key] {
        if (!soloInteriPositiviAllows(key))
            cancelCharacter(key);
    });
}
