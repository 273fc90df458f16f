#pragma once

#include "gameserver/ServerConfig.h"
#include "gameserver/ServerFolder.h"

#include <functional>
#include <QCoreApplication>
#include <QString>

class QWidget;

// What the configuration's offers need of the server menu.
struct ConfigOffersHost
{
    QWidget* window = nullptr;                      // the questions' parent
    std::function<void(const QString&)> showStatus; // says what was done
    std::function<QString()> gamemodeName;          // a new configuration names the server so
};

// The offers that put a server's configuration right before it runs: the compiled script as
// its mode, an rcon password of its own, a configuration where there is none. Each changes
// only what it names, keeps the previous file as .bak, and says what it did in the status
// bar. `mode` is the compiled script's name, empty while none is compiled. Errors are thrown
// as AppError for the caller's guard.
class ConfigOffers
{
    // The texts belong to the server menu's commands, whose offers these are.
    Q_DECLARE_TR_FUNCTIONS(ServerCommands)

public:
    explicit ConfigOffers(ConfigOffersHost host);

    // After a compile: asks, Yes on Enter, to make `mode` the server's first mode while the
    // configuration names another, unless the user turned the question off for the folder.
    void offerMode(const ServerFolder& folder, const QString& mode);
    // Makes `mode` the server's first mode without asking (a hint's button asked already).
    void makeModeNow(const ServerFolder& folder, const QString& mode);
    // Offers a minimal configuration where the server has none; never replaces a file. True
    // when one was written.
    bool offerNewConfig(const ServerFolder& folder, const QString& mode);
    // Offers a new rcon password while the configuration keeps the default one or none.
    void offerRconPassword(const ServerFolder& folder, const QString& mode);
    // Before a start: a configuration that the server can read, with an rcon password of its
    // own, offering what is missing. False when the server would refuse to start.
    bool readyToStart(const ServerFolder& folder, const QString& mode);

private:
    ConfigEdit modeEdit(const ConfigInUse& config, const QString& mode) const;
    void makeMode(const QString& configFile, const ConfigEdit& edit, const QString& mode);
    bool offerPassword(const ConfigInUse& config, RconPasswordState state);

    ConfigOffersHost m_host;
};
