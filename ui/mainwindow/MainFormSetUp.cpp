// The main window's construction: its frame, menu, fields and the handlers tied to them.

#include "common/AppIcon.h"
#include "common/ColorPanel.h"
#include "common/Fonts.h"
#include "common/Language.h"
#include "mainwindow/FieldPaste.h"
#include "mainwindow/FieldStyle.h"
#include "mainwindow/KeyFilters.h"
#include "mainwindow/ProjectForm.h"
#include "mainwindow/RawPositionPaste.h"
#include "mainwindow/RecentProjects.h"
#include "mainwindow/SDIMAIN.h"
#include "serverwindows/ServerCommands.h"
#include "serverwindows/ServerSetting.h"
#include "TypedFields.h"
#include "ui_SDIMAIN.h"
#include "Version.h"

#include <algorithm>
#include <QActionGroup>
#include <QEvent>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientWidth = 453;
constexpr int kClientHeight = 590;
constexpr QPoint kDesignedPlace(177, 140);

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The window's typed fields for which `wanted` holds, top to bottom.
template <typename Wanted>
QList<QLineEdit*> typedFieldsWhere(const Ui::TMain_Form& ui, Wanted wanted)
{
    QList<QLineEdit*> fields;
    for (const TypedField& field : typedFields()) {
        if (wanted(field))
            fields << typedControl(ui, field);
    }
    return fields;
}

// The window's typed fields of the kinds `kinds`, top to bottom.
QList<QLineEdit*> typedFieldsOf(const Ui::TMain_Form& ui, std::initializer_list<FieldKind> kinds)
{
    return typedFieldsWhere(ui, [kinds](const TypedField& field) {
        return std::find(kinds.begin(), kinds.end(), field.kind) != kinds.end();
    });
}

// A menu item that shows an action takes whatever it does not set itself from the action
// and runs it. Only the window's action holds the key: an item holding it as well, in any
// context, claims it a second time (its menu counts as the menu bar's, and the menu bar has
// the focus while the menus are worked from the keyboard), and Qt then runs neither but
// warns "Ambiguous shortcut overload". The item shows the key in its text instead; its texts
// follow in showActionTexts.
void showAction(QAction* item, QAction* action)
{
    if (item->icon().isNull())
        item->setIcon(action->icon());
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

// The item's texts, in the current language: its own from the layout, or else the action's.
// The layout gives an item all of its texts or none. After a tab, the action's key, which a
// menu shows in its column of keys.
void showActionTexts(QAction* item, QAction* action, bool ownTexts)
{
    QString text = ownTexts ? item->text().section(u'\t', 0, 0) : action->text();
    if (!action->shortcut().isEmpty())
        text += u'\t' + action->shortcut().toString(QKeySequence::NativeText);
    item->setText(text);
    if (ownTexts)
        return;
    if (!action->statusTip().isEmpty()) {
        item->setToolTip(action->toolTip());
        item->setStatusTip(action->statusTip());
    }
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
    setUpServerCommands();
    setUpLanguageChoice();
    setUpFields();
    connectHandlers();
    // The start-up form counts as saved: closing it untouched asks nothing.
    m_savedProject = project();
    showProjectState();
}

TMain_Form::~TMain_Form() = default;

void TMain_Form::setUpWindow()
{
    setWindowTitle(appTitle()); // the layout's title is only the designer's placeholder
    setWindowIcon(appIcon());
    // Drop-down menus are windows of their own and do not inherit the window's font.
    for (QMenu* menu : {ui->File1, ui->RecentProjects1, ui->Server1, ui->Language1, ui->Help1})
        menu->setFont(font());
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>())
        fitToText(label);

    // The designed client area lies between the menu bar and the status bar, where the server
    // commands report; the user can't resize the window.
    statusBar()->setFont(font());
    statusBar()->setSizeGripEnabled(false);
    ui->centralwidget->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight + ui->MainMenu1->heightForWidth(kClientWidth) +
                                   statusBar()->sizeHint().height());
    move(kDesignedPlace);
}

void TMain_Form::setUpMenu()
{
    const std::pair<QAction*, QAction*> items[] = {
        {ui->FileNewItem, ui->FileNew1},
        {ui->FileOpenProjectItem, ui->FileOpenProject1},
        {ui->FileSaveProjectItem, ui->FileSaveProject1},
        {ui->FileSaveProjectAsItem, ui->FileSaveProjectAs1},
        {ui->FileSaveItem, ui->FileSave1},
        {ui->FilePreviewItem, ui->FilePreview1},
        {ui->FileExitItem, ui->FileExit1},
        {ui->OnlineHelp1, ui->Help},
        {ui->utorial1, ui->Deathmatch},
        {ui->eammatch1, ui->Teammatch},
        {ui->Checkforupdate1, ui->Update},
        {ui->HelpAboutItem, ui->HelpAbout1},
    };
    for (const auto& [item, action] : items) {
        showAction(item, action);
        m_menuItems.append({item, action, !item->text().isEmpty()});
    }
    showMenuItemTexts();
    m_recentProjects = new RecentProjects(
        ui->RecentProjects1, [this](const QString& path) { openRecentProject(path); }, this);
}

void TMain_Form::setUpServerChoice()
{
    const ScriptTarget remembered = rememberedServer();
    ui->ServerOpenMp->setChecked(remembered == ScriptTarget::OpenMp);
    ui->ServerSamp037->setChecked(remembered == ScriptTarget::Samp037);
}

void TMain_Form::setUpServerCommands()
{
    ServerCommandsHost host;
    host.target = [this] {
        return serverTarget();
    };
    host.switchTarget = [this](ScriptTarget target) {
        (target == ScriptTarget::OpenMp ? ui->ServerOpenMp : ui->ServerSamp037)->setChecked(true);
        rememberServer(target);
    };
    host.writeScript = [this](const ScriptNameChoice& chooseName) {
        return generate(chooseName);
    };
    host.askScriptName = [this](const QString& folder) {
        return askScriptName(folder);
    };
    host.scriptText = [this] {
        return scriptText();
    };
    host.projectChanged = [this] {
        showProjectState();
    };
    host.gamemodeName = [this] {
        return scriptInput().NomeGM;
    };
    m_server = new ServerCommands(this, std::move(host));
    connect(ui->ServerFolder1, &QAction::triggered, m_server, &ServerCommands::chooseFolder);
    connect(ui->ServerCompiler1, &QAction::triggered, m_server, &ServerCommands::chooseCompiler);
    connect(ui->ServerCompile1, &QAction::triggered, m_server, &ServerCommands::compile);
    connect(ui->ServerRun1, &QAction::triggered, m_server, &ServerCommands::runServer);
    connect(ui->ServerStop1, &QAction::triggered, m_server, &ServerCommands::stopServer);
    // The folder and the compiler may change on disk, or the language: read afresh each time.
    connect(ui->Server1, &QMenu::aboutToShow, m_server, &ServerCommands::showState);
    m_server->showIn({ui->ServerFolderShown, ui->ServerCompilerShown, ui->ServerStop1});
}

void TMain_Form::showMenuItemTexts()
{
    for (const MenuItem& shown : std::as_const(m_menuItems))
        showActionTexts(shown.item, shown.action, shown.ownTexts);
    // A menu's hint belongs to its entry in the menu bar.
    for (QMenu* menu : {ui->File1, ui->Help1}) {
        menu->menuAction()->setToolTip(menu->toolTip());
        menu->menuAction()->setStatusTip(menu->statusTip());
    }
}

void TMain_Form::setUpLanguageChoice()
{
    const Language applied = appliedLanguage();
    ui->LanguageEnglish->setChecked(applied == Language::English);
    ui->LanguageRussian->setChecked(applied == Language::Russian);
}

void TMain_Form::retranslate()
{
    ui->retranslateUi(this);
    showMenuItemTexts();
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>())
        fitToText(label);
    showProjectState();
    setUpLanguageChoice();
}

void TMain_Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TMain_Form::setUpFields()
{
    // The layout enables or disables each field that has a check box; its background follows
    // from that.
    for (QLineEdit* field :
         typedFieldsWhere(*ui, [](const TypedField& typed) { return typed.box != nullptr; }))
        setFieldActive(field, field->isEnabled());
    // The team count keeps the normal field colour also while it is hidden and disabled.
    setFieldBackground(ui->N_Team, activeFieldColor());
    showChatColor(false);

    // A raw position from the game (/rs) pasted whole fills its row of fields; into any
    // number field, pasted Unicode blanks come as plain ones. Attached before the key
    // filters, which thus see typed keys first.
    new RawPositionPaste({ui->Player_X, ui->Player_Y, ui->Player_Z, ui->Player_R}, this);
    new RawPositionPaste({ui->Camera_X, ui->Camera_Y, ui->Camera_Z}, this);
    new FieldPaste(typedFieldsOf(*ui, {FieldKind::WholeNumber, FieldKind::Seconds}), this);
    auto* coordinates =
        new KeyPressFilter([this](QObject* field, char16_t& key) { SoloFloat(field, key); }, this);
    for (QLineEdit* field : typedFieldsOf(*ui, {FieldKind::Coordinate})) {
        coordinates->attachTo(field);
        showStartWhenUnfocused(field);
    }
    for (QLineEdit* field : typedFieldsOf(*ui, {FieldKind::Seconds}))
        showStartWhenUnfocused(field);

    auto* wholeNumbers = new KeyPressFilter(
        [this](QObject* field, char16_t& key) { SoloInteriPositivi(field, key); }, this);
    wholeNumbers->attachTo(ui->N_Team);
    for (QLineEdit* field : typedFieldsOf(*ui, {FieldKind::WholeNumber, FieldKind::Seconds}))
        wholeNumbers->attachTo(field);
}

void TMain_Form::connectHandlers()
{
    connect(ui->Crea, &QPushButton::clicked, this, &TMain_Form::CreaClick);
    connect(ui->Classi_Button, &QPushButton::clicked, this, &TMain_Form::Classi_ButtonClick);
    connect(ui->Veicoli_Button, &QPushButton::clicked, this, &TMain_Form::Veicoli_ButtonClick);
    connect(ui->Armi_Button, &QPushButton::clicked, this, &TMain_Form::Armi_ButtonClick);

    connect(ui->FileNew1, &QAction::triggered, this, &TMain_Form::FileNew1Execute);
    connect(ui->FileOpenProject1, &QAction::triggered, this, &TMain_Form::FileOpenProject1Execute);
    connect(ui->FileSaveProject1, &QAction::triggered, this, &TMain_Form::FileSaveProject1Execute);
    connect(ui->FileSaveProjectAs1, &QAction::triggered, this,
            &TMain_Form::FileSaveProjectAs1Execute);
    connect(ui->FileSave1, &QAction::triggered, this, &TMain_Form::CreaClick);
    connect(ui->FilePreview1, &QAction::triggered, this, &TMain_Form::FilePreview1Execute);
    connect(ui->FileExit1, &QAction::triggered, this, &TMain_Form::FileExit1Execute);
    connect(ui->HelpAbout1, &QAction::triggered, this, &TMain_Form::HelpAbout1Execute);
    connect(ui->Deathmatch, &QAction::triggered, this, &TMain_Form::DeathmatchExecute);
    connect(ui->Teammatch, &QAction::triggered, this, &TMain_Form::TeammatchExecute);
    connect(ui->Update, &QAction::triggered, this, &TMain_Form::UpdateExecute);
    connect(ui->Help, &QAction::triggered, this, &TMain_Form::HelpExecute);
    connect(ui->ServerGroup, &QActionGroup::triggered, this, &TMain_Form::ServerGroupTriggered);
    connect(ui->LanguageGroup, &QActionGroup::triggered, this, &TMain_Form::LanguageGroupTriggered);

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
    // The title's modified mark follows every change of the form.
    whenFormChanges(*ui, this, [this] { showProjectState(); });
}
