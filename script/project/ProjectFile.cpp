#include "project/ProjectFile.h"

#include "AppError.h"
#include "project/JsonMembers.h"
#include "spawnline/SpawnLines.h"
#include "TypedFields.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kFormatKey = "format"_L1;
constexpr auto kFormat = "vantrelo-project"_L1;
constexpr auto kVersionKey = "version"_L1;
constexpr int kVersion = 1;
constexpr auto kWindowKey = "window"_L1;
// Optional: a file from before the server folder existed, or one without it, opens as before.
constexpr auto kServerFolderKey = "serverFolder"_L1;

// The range of N_Team and of the team count the team editor takes from it.
constexpr int kMostTeams = 999;

constexpr ProjectCheck kChecks[] = {
    {"Show_Name"_L1, &ScriptInput::Show_Name},
    {"Show_Radar"_L1, &ScriptInput::Show_Radar},
    {"FC_Chat_Check"_L1, &ScriptInput::FC_Chat_Check},
    {"FC_Screen_Check"_L1, &ScriptInput::FC_Screen_Check},
    {"FC_Money_Check"_L1, &ScriptInput::FC_Money_Check},
    {"Interior_ID_Check"_L1, &ScriptInput::Interior_ID_Check},
    {"Kill_Money_Check"_L1, &ScriptInput::Kill_Money_Check},
    {"Kill_Score_Check"_L1, &ScriptInput::Kill_Score_Check},
    {"TKill_Money_Check"_L1, &ScriptInput::TKill_Money_Check},
    {"TKill_Score_Check"_L1, &ScriptInput::TKill_Score_Check},
};

struct LineList
{
    QLatin1StringView key;
    QStringList SpawnData::*member;
    QStringView statement;
};

constexpr LineList kLineLists[] = {
    {"Classi_List"_L1, &SpawnData::Classi_List, SpawnStatement::Class},
    {"Veicoli_List"_L1, &SpawnData::Veicoli_List, SpawnStatement::Vehicle},
    {"Armi_List"_L1, &SpawnData::Armi_List, SpawnStatement::Pickup},
};

constexpr NamedValue<ScriptTarget> kServers[] = {
    {ScriptTarget::Samp037, "samp"_L1},
    {ScriptTarget::OpenMp, "openmp"_L1},
};

constexpr NamedValue<GameMode> kModes[] = {
    {GameMode::Deathmatch, "deathmatch"_L1},
    {GameMode::TeamMatch, "teammatch"_L1},
};

template <typename Value, std::size_t N>
QString nameOf(const NamedValue<Value> (&names)[N], Value value)
{
    const auto* found = std::find_if(std::begin(names), std::end(names),
                                     [value](const auto& named) { return named.value == value; });
    return found == std::end(names) ? QString() : QString(found->name);
}

constexpr auto kTeamsKey = "Teams"_L1;
constexpr auto kTeamNameKey = "name"_L1;
constexpr auto kTeamColorKey = "color"_L1;
constexpr auto kTeamClassesKey = "classes"_L1;

// The colour as "#rrggbb"; the value keeps red in its low byte.
QString colorName(quint32 value)
{
    const quint32 rgb = ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
    return u"#%1"_s.arg(rgb, 6, 16, QChar(u'0'));
}

// How many teams are stored whole: the editor stores the three sequences together.
qsizetype storedTeams(const SpawnData& spawn)
{
    return std::min({spawn.Team_Names.size(), spawn.Team_Spawns.size(), spawn.Team_Colors.size()});
}

QJsonObject windowObject(const Project& project)
{
    const ScriptInput& in = project.input;
    QJsonObject window;
    window.insert("server"_L1, nameOf(kServers, in.target));
    window.insert("mode"_L1, nameOf(kModes, in.mode));
    for (const TypedField& field : typedFields())
        window.insert(field.name, in.*field.text);
    for (const ProjectCheck& field : kChecks)
        window.insert(field.control, in.*field.value);
    window.insert("FC_Chat_Color"_L1, colorName(in.chatColor));
    window.insert("N_Team"_L1, project.N_Team);

    const SpawnData& spawn = project.spawn;
    for (const LineList& list : kLineLists)
        window.insert(list.key, QJsonArray::fromStringList(spawn.*list.member));
    window.insert("Team_Count"_L1, spawn.Team_Count);
    QJsonArray teams;
    for (qsizetype i = 0, n = storedTeams(spawn); i < n; ++i) {
        teams.append(QJsonObject{
            {kTeamNameKey, spawn.Team_Names.at(i)},
            {kTeamColorKey, colorName(spawn.Team_Colors.at(i))},
            {kTeamClassesKey, QJsonArray::fromStringList(spawn.Team_Spawns.at(i))},
        });
    }
    window.insert(kTeamsKey, teams);
    return window;
}

Project readWindow(const JsonMembers& window)
{
    Project project;
    ScriptInput& in = project.input;
    in.target = window.choice("server"_L1, kServers, in.target);
    in.mode = window.choice("mode"_L1, kModes, in.mode);
    for (const TypedField& field : typedFields())
        in.*field.text = window.text(field.name, in.*field.text);
    for (const ProjectCheck& field : kChecks)
        in.*field.value = window.flag(field.control, in.*field.value);
    in.chatColor = window.color("FC_Chat_Color"_L1, in.chatColor);
    project.N_Team = window.number("N_Team"_L1, 1, kMostTeams, project.N_Team);

    SpawnData& spawn = project.spawn;
    for (const LineList& list : kLineLists)
        spawn.*list.member = window.lines(list.key, list.statement);
    spawn.Classi_Count = qint32(spawn.Classi_List.size());
    spawn.Veicoli_Count = qint32(spawn.Veicoli_List.size());
    spawn.Armi_Count = qint32(spawn.Armi_List.size());
    spawn.Team_Count = window.number("Team_Count"_L1, 0, kMostTeams, spawn.Team_Count);
    const QJsonArray teams = window.objects(kTeamsKey);
    for (qsizetype i = 0; i < teams.size(); ++i) {
        const JsonMembers team(teams.at(i).toObject(), u"team %1: "_s.arg(i + 1));
        spawn.Team_Names << team.text(kTeamNameKey, QString());
        spawn.Team_Colors << team.color(kTeamColorKey, 0);
        spawn.Team_Spawns << team.lines(kTeamClassesKey, SpawnStatement::Class);
    }
    return project;
}

Project readDocument(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw ProjectRefusal{u"It is not valid JSON: %1 at character %2."_s.arg(
            error.errorString(), QString::number(error.offset))};
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(kFormatKey).toString() != kFormat)
        throw ProjectRefusal{u"It is not a Vantrelo project."_s};
    const QJsonValue versionValue = top.value(kVersionKey);
    const double version = versionValue.toDouble(0.0);
    if (!versionValue.isDouble() || version < 1 || version != std::floor(version))
        throw ProjectRefusal{u"Its \"version\" should be a whole number from 1."_s};
    if (version > kVersion)
        throw ProjectRefusal{
            u"It was saved by a newer Vantrelo (project version %1); this one opens "
            u"version %2."_s.arg(version, 0, 'f', 0)
                .arg(kVersion)};
    const QJsonValue window = top.value(kWindowKey);
    if (!window.isUndefined() && !window.isObject())
        throw ProjectRefusal{u"\"window\" should be an object."_s};
    Project project = readWindow(JsonMembers(window.toObject(), QString()));
    project.serverFolder = JsonMembers(top, QString()).text(kServerFolderKey, QString());
    return project;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

OpenedProject refused(const QString& path, const QString& reason)
{
    return {std::nullopt, u"Cannot open project \"%1\". %2"_s.arg(nativePath(path), reason)};
}

} // namespace

std::span<const ProjectCheck> projectChecks()
{
    return kChecks;
}

bool sameProject(const Project& a, const Project& b)
{
    const SpawnData& x = a.spawn;
    const SpawnData& y = b.spawn;
    const qsizetype teams = storedTeams(x);
    return a.input == b.input && a.N_Team == b.N_Team && a.serverFolder == b.serverFolder &&
           x.Classi_List == y.Classi_List && x.Veicoli_List == y.Veicoli_List &&
           x.Armi_List == y.Armi_List && x.Team_Count == y.Team_Count && teams == storedTeams(y) &&
           x.Team_Names.first(teams) == y.Team_Names.first(teams) &&
           x.Team_Colors.first(teams) == y.Team_Colors.first(teams) &&
           x.Team_Spawns.first(teams) == y.Team_Spawns.first(teams);
}

QByteArray projectDocument(const Project& project)
{
    // QJsonObject orders its members by name: "format", "serverFolder", "version", "window".
    QJsonObject top{
        {kFormatKey, kFormat},
        {kVersionKey, kVersion},
        {kWindowKey, windowObject(project)},
    };
    if (!project.serverFolder.isEmpty())
        top.insert(kServerFolderKey, project.serverFolder);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

OpenedProject parseProject(const QByteArray& document, const QString& path)
{
    try {
        return {readDocument(document), QString()};
    } catch (const ProjectRefusal& refusal) {
        return refused(path, refusal.reason);
    }
}

OpenedProject readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(path, file.errorString() + u'.');
    // Read one byte beyond the limit: a file that grows meanwhile is still caught.
    const QByteArray bytes =
        file.size() > kProjectFileLimit ? QByteArray() : file.read(kProjectFileLimit + 1);
    if (file.size() > kProjectFileLimit || bytes.size() > kProjectFileLimit)
        return refused(path, u"It is larger than %1 MiB."_s.arg(kProjectFileLimit >> 20));
    if (file.error() != QFileDevice::NoError)
        return refused(path, file.errorString() + u'.');
    return parseProject(bytes, path);
}

void saveProject(const QString& path, const Project& project)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(
            u"Cannot create file \"%1\". %2"_s.arg(nativePath(path), file.errorString()));
    // Until commit() the old file stays as it is; leaving without it drops the new one.
    const QByteArray bytes = projectDocument(project);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw AppError(u"Stream write error"_s);
    }
}
