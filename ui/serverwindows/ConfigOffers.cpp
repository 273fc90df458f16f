/*
 * Turns problems of a server's configuration into offers: each public method finds the
 * configuration in use for the folder, reads it, works out a ConfigEdit or a password state, and
 * either asks through a question box or PasswordDialog or acts at once. Accepted changes are
 * written through saveConfigWithBackup, or writeNewConfig for a new file, and reported through the
 * host's showStatus. readyToStart chains the two checks a start needs: a configuration, created on
 * offer when absent, and an rcon password other than the default.
 */
#include "serverwindows/ConfigOffers.h"

#include "AppError.h"
#include "common/MessageBoxes.h"
#include "gameserver/ServerKind.h"
#include "serverwindows/PasswordDialog.h"
#include "serverwindows/ServerSetting.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

ConfigOffers::ConfigOffers(ConfigOffersHost host) : m_host(std::move(host)) {}

ConfigEdit ConfigOffers::modeEdit(const ConfigInUse& config, const QString& mode) const
{
    // Reading is outside the try: its AppError passes through unchanged, while one from
    // setFirstMode is rethrown naming the mode and the file.
    const QByteArray bytes = readServerConfig(config.path);
    try {
        return setFirstMode(config.format, bytes, mode);
    } catch (const AppError& error) {
        throw AppError(tr("\"%1\" cannot be made the mode in \"%2\": %3")
                           .arg(mode, shown(config.path), error.message()));
    }
}

void ConfigOffers::makeMode(const QString& configFile, const ConfigEdit& edit, const QString& mode)
{
    // The status names only the file, not its full path, together with the .bak copy beside it.
    saveConfigWithBackup(configFile, edit.content);
    const QString file = QFileInfo(configFile).fileName();
    m_host.showStatus(tr("%1: режим сервера \u2014 %2 (копия: %3.bak)").arg(file, mode, file));
}

void ConfigOffers::offerMode(const ServerFolder& folder, const QString& mode)
{
    // The per-folder opt-out is checked before any file is read, so a folder with the question off
    // never has its configuration read here.
    if (modeQuestionOff(folder.root))
        return;
    const std::optional<ConfigInUse> config = configInUse(folder.target, folder.root);
    if (!config)
        return;
    const ConfigEdit edit = modeEdit(*config, mode);
    // Nothing is asked when the configuration already makes `mode` the first one.
    if (edit.unchanged)
        return;
    const QString file = QFileInfo(config->path).fileName();
    // An empty lineBefore means the edit adds a line rather than replacing one, so the question
    // shows only the new line.
    const QString question =
        edit.lineBefore.isEmpty()
            ? tr("Make \"%1\" the mode the server loads? This line is added to %2:\n\n%3")
                  .arg(mode, file, edit.lineAfter)
            : tr("Make \"%1\" the mode the server loads? In %2 the line\n\n%3\n\nbecomes\n\n%4")
                  .arg(mode, file, edit.lineBefore, edit.lineAfter);
    bool stopAsking = false;
    const bool yes = askQuestionBoxWithCheckBox(m_host.window, tr("Режим сервера"), question,
                                                tr("Do not ask for this folder"), &stopAsking,
                                                DefaultAnswer::Yes);
    // The checkbox is honoured whether the answer was Yes or No.
    if (stopAsking)
        turnModeQuestionOff(folder.root);
    if (yes)
        makeMode(config->path, edit, mode);
}

void ConfigOffers::makeModeNow(const ServerFolder& folder, const QString& mode)
{
    const std::optional<ConfigInUse> config = configInUse(folder.target, folder.root);
    // With no configuration the mode goes into a new one, through the same offer a start makes.
    if (!config) {
        offerNewConfig(folder, mode);
        return;
    }
    const ConfigEdit edit = modeEdit(*config, mode);
    if (edit.unchanged) {
        m_host.showStatus(tr("%1 is the server's mode already").arg(mode));
        return;
    }
    makeMode(config->path, edit, mode);
}

bool ConfigOffers::offerNewConfig(const ServerFolder& folder, const QString& mode)
{
    const ServerKind& kind = serverKind(folder.target);
    // A new configuration needs a mode to name; without a compiled script nothing is offered and
    // false is returned.
    if (mode.isEmpty()) {
        m_host.showStatus(
            tr("The server folder has no %1: compile the script to make one").arg(kind.configFile));
        return false;
    }
    const QString password = generateRconPassword();
    // The content is built before the dialog with the same password the dialog shows, so what is
    // written is what the user saw; a host without gamemodeName gives an empty server name.
    const QByteArray content =
        minimalConfig(folder.target, mode, password, kDefaultServerPort,
                      m_host.gamemodeName ? m_host.gamemodeName() : QString());
    PasswordDialog dialog(
        m_host.window,
        tr("The server folder has no %1, and the server cannot run without it. Vantrelo can "
           "create it with \"%2\" as the mode, the port %3, the gamemode's name as the "
           "server's name and this new rcon password:")
            .arg(kind.configFile, mode)
            .arg(kDefaultServerPort),
        password, tr("Create %1").arg(kind.configFile));
    dialog.setWindowTitle(tr("Server configuration"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after the user accepts; a rejected dialog leaves the folder untouched.
    writeNewConfig(folder.configFile, content);
    m_host.showStatus(tr("%1 created: the mode %2, the port %3 and a new rcon password")
                          .arg(kind.configFile, mode)
                          .arg(kDefaultServerPort));
    return true;
}

bool ConfigOffers::offerPassword(const ConfigInUse& config, RconPasswordState state)
{
    const QString file = QFileInfo(config.path).fileName();
    const QString reason =
        state == RconPasswordState::Default
            ? tr("The server refuses to start while its rcon password is the default "
                 "\"changeme\". Vantrelo can write this new password into %1 (the previous "
                 "file is kept as %1.bak):")
                  .arg(file)
            : tr("%1 sets no rcon password, and the server refuses to start without one. "
                 "Vantrelo can write this new password into it (the previous file is kept as "
                 "%1.bak):")
                  .arg(file);
    // A fresh password for each offer; the file is read again only after acceptance, so the edit
    // applies to its content at that moment.
    const QString password = generateRconPassword();
    PasswordDialog dialog(m_host.window, reason, password, tr("Set this password"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const ConfigEdit edit = setRconPassword(config.format, readServerConfig(config.path), password);
    saveConfigWithBackup(config.path, edit.content);
    // The password itself stays in the file and the dialog: the status bar is seen by others.
    m_host.showStatus(tr("%1: the rcon password is set (copy: %1.bak)").arg(file));
    return true;
}

void ConfigOffers::offerRconPassword(const ServerFolder& folder, const QString& mode)
{
    const std::optional<ConfigInUse> config = configInUse(folder.target, folder.root);
    if (!config) {
        offerNewConfig(folder, mode);
        return;
    }
    const RconPasswordState state =
        rconPasswordState(config->format, readServerConfig(config->path));
    // A password of its own needs nothing; any other state goes to the offer, whose text tells the
    // default password from a missing one.
    if (state == RconPasswordState::Set) {
        m_host.showStatus(tr("%1 sets an rcon password of its own already")
                              .arg(QFileInfo(config->path).fileName()));
        return;
    }
    offerPassword(*config, state);
}

bool ConfigOffers::readyToStart(const ServerFolder& folder, const QString& mode)
{
    std::optional<ConfigInUse> config = configInUse(folder.target, folder.root);
    if (!config) {
        if (!offerNewConfig(folder, mode))
            return false;
        // Looked up again after writing: the new file must be found like any other, or the start
        // is abandoned.
        config = configInUse(folder.target, folder.root);
        if (!config)
            return false;
    }
    RconPasswordState state = RconPasswordState::Set;
    try {
        state = rconPasswordState(config->format, readServerConfig(config->path));
    } catch (const AppError& error) {
        // A configuration the server cannot read runs it on defaults it refuses.
        showWarningBox(m_host.window, tr("The server was not started: \"%1\" cannot be read. %2.")
                                          .arg(shown(config->path), error.message()));
        return false;
    }
    // Short-circuits: a set password starts at once; otherwise the start goes on only if the user
    // accepts the new password and it is written.
    return state == RconPasswordState::Set || offerPassword(*config, state);
}
