/*
 * Turns a Project into the versioned JSON project document and back. Saving builds an OrderedJson
 * through writeForm, so members appear in the form's order, and writes it with QSaveFile. Opening
 * reads at most kProjectFileLimit bytes, parses the JSON and checks format and version. readForm
 * then takes every value through JsonMembers, with DocumentKeys mapping each version 2 key to
 * where version 1 kept it. Any refusal thrown while reading is caught in parseProject and becomes
 * a message, so a caller gets either a whole project or none.
 */
#include "project/ProjectFile.h"

#include "AppError.h"
#include "gameserver/ServerKind.h"
#include "project/JsonMembers.h"
#include "project/OrderedJson.h"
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
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kFormatKey = "format"_L1;
constexpr auto kFormat = "vantrelo-project"_L1;
constexpr auto kVersionKey = "version"_L1;
// Written into every saved document; readDocument opens versions 1 up to this number and refuses a
// larger one with its own message.
constexpr int kVersion = 2;

// The keys of the values that are neither a typed field nor a check box.
constexpr auto kServerKey = "gamemode.server"_L1;
// Optional: a project without a chosen folder writes none.
constexpr auto kServerFolderKey = "gamemode.serverFolder"_L1;
constexpr auto kModeKey = "gamemode.mode"_L1;
constexpr auto kTeamCountKey = "gamemode.teamCount"_L1; // N_Team
constexpr auto kChatColourKey = "onConnect.chat.colour"_L1;
constexpr auto kTeamsEditedKey = "teamsEdited"_L1; // Team_Count
constexpr auto kTeamsKey = "teams"_L1;
constexpr auto kTeamNameKey = "name"_L1;
constexpr auto kTeamColourKey = "colour"_L1;
constexpr auto kTeamClassesKey = "classes"_L1;

// The range of N_Team and of the team count the team editor takes from it.
constexpr int kMostTeams = 999;

// Each row pairs a name with its document key and the ScriptInput member. writeForm and readForm
// go through every row, and checkOf finds a typed field's row by the member pointer.
constexpr ProjectCheck kChecks[] = {
    {"Show_Name"_L1, "gamemode.showNameTags"_L1, &ScriptInput::Show_Name},
    {"Show_Radar"_L1, "gamemode.showMarkers"_L1, &ScriptInput::Show_Radar},
    {"FC_Chat_Check"_L1, "onConnect.chat.enabled"_L1, &ScriptInput::FC_Chat_Check},
    {"FC_Screen_Check"_L1, "onConnect.screen.enabled"_L1, &ScriptInput::FC_Screen_Check},
    {"FC_Money_Check"_L1, "onConnect.money.enabled"_L1, &ScriptInput::FC_Money_Check},
    {"Interior_ID_Check"_L1, "classSelection.interior.enabled"_L1, &ScriptInput::Interior_ID_Check},
    {"Kill_Money_Check"_L1, "onKill.money.enabled"_L1, &ScriptInput::Kill_Money_Check},
    {"Kill_Score_Check"_L1, "onKill.score.enabled"_L1, &ScriptInput::Kill_Score_Check},
    {"TKill_Money_Check"_L1, "teamKill.money.enabled"_L1, &ScriptInput::TKill_Money_Check},
    {"TKill_Score_Check"_L1, "teamKill.score.enabled"_L1, &ScriptInput::TKill_Score_Check},
};

struct LineList
{
    QLatin1StringView key;
    QStringList SpawnData::*member;
    QStringView statement;
};

// Each list of spawn lines with the statement each stored line must begin with; readForm refuses a
// list holding any other line.
constexpr LineList kLineLists[] = {
    {"classes"_L1, &SpawnData::Classi_List, spawnline::kClassStatement},
    {"vehicles"_L1, &SpawnData::Veicoli_List, spawnline::kVehicleStatement},
    {"pickups"_L1, &SpawnData::Armi_List, spawnline::kPickupStatement},
};

// A key of version 2 and where version 1 kept the same value.
struct RenamedKey
{
    QLatin1StringView key;
    QLatin1StringView version1;
};

// Version 1 kept the window's values flat under "window", each by its control's name, and
// the server folder at the top. Frozen: these are old files' names, not the controls'.
constexpr RenamedKey kVersion1Keys[] = {
    {"gamemode.name"_L1, "window.NomeGM"_L1},
    {kServerKey, "window.server"_L1},
    {kServerFolderKey, "serverFolder"_L1},
    {kModeKey, "window.mode"_L1},
    {kTeamCountKey, "window.N_Team"_L1},
    {"gamemode.showNameTags"_L1, "window.Show_Name"_L1},
    {"gamemode.showMarkers"_L1, "window.Show_Radar"_L1},
    {"onConnect.chat.enabled"_L1, "window.FC_Chat_Check"_L1},
    {"onConnect.chat.text"_L1, "window.FC_Chat"_L1},
    {kChatColourKey, "window.FC_Chat_Color"_L1},
    {"onConnect.screen.enabled"_L1, "window.FC_Screen_Check"_L1},
    {"onConnect.screen.text"_L1, "window.FC_Screen"_L1},
    {"onConnect.screen.seconds"_L1, "window.FC_Screen_Time"_L1},
    {"onConnect.money.enabled"_L1, "window.FC_Money_Check"_L1},
    {"onConnect.money.amount"_L1, "window.FC_Money"_L1},
    {"classSelection.camera.x"_L1, "window.Camera_X"_L1},
    {"classSelection.camera.y"_L1, "window.Camera_Y"_L1},
    {"classSelection.camera.z"_L1, "window.Camera_Z"_L1},
    {"classSelection.player.x"_L1, "window.Player_X"_L1},
    {"classSelection.player.y"_L1, "window.Player_Y"_L1},
    {"classSelection.player.z"_L1, "window.Player_Z"_L1},
    {"classSelection.player.angle"_L1, "window.Player_R"_L1},
    {"classSelection.interior.enabled"_L1, "window.Interior_ID_Check"_L1},
    {"classSelection.interior.id"_L1, "window.Interior_ID"_L1},
    {"onKill.money.enabled"_L1, "window.Kill_Money_Check"_L1},
    {"onKill.money.amount"_L1, "window.Kill_Money"_L1},
    {"onKill.score.enabled"_L1, "window.Kill_Score_Check"_L1},
    {"onKill.score.amount"_L1, "window.Kill_Score"_L1},
    {"teamKill.money.enabled"_L1, "window.TKill_Money_Check"_L1},
    {"teamKill.money.amount"_L1, "window.TKill_Money"_L1},
    {"teamKill.score.enabled"_L1, "window.TKill_Score_Check"_L1},
    {"teamKill.score.amount"_L1, "window.TKill_Score"_L1},
    {"classes"_L1, "window.Classi_List"_L1},
    {"vehicles"_L1, "window.Veicoli_List"_L1},
    {"pickups"_L1, "window.Armi_List"_L1},
    {kTeamsEditedKey, "window.Team_Count"_L1},
    {kTeamsKey, "window.Teams"_L1},
};
// Version 1 spelt a team's colour "color"; a team's name and classes kept their keys.
constexpr RenamedKey kVersion1TeamKeys[] = {
    {kTeamColourKey, "color"_L1},
};

// Where a document of one version keeps each value: a key of version 2 as that version spells
// it.
struct DocumentKeys
{
    std::span<const RenamedKey> renamed;     // the document's top; empty: as version 2
    std::span<const RenamedKey> teamRenamed; // a team's members

    // A key not listed is spelt the same in both versions. This is why kVersion2Keys, with empty
    // spans, maps every key to itself.
    static QLatin1StringView find(std::span<const RenamedKey> renamed, QLatin1StringView key)
    {
        const auto found = std::find_if(renamed.begin(), renamed.end(),
                                        [key](const RenamedKey& r) { return r.key == key; });
        return found == renamed.end() ? key : found->version1;
    }
    QLatin1StringView operator()(QLatin1StringView key) const { return find(renamed, key); }
    QLatin1StringView team(QLatin1StringView key) const { return find(teamRenamed, key); }
};

constexpr DocumentKeys kVersion2Keys{};
constexpr DocumentKeys kVersion1{kVersion1Keys, kVersion1TeamKeys};

// The servers as project files name them, from the server kinds' table.
std::span<const NamedValue<ScriptTarget>> serverNames()
{
    // Built once, on the first call, from the server kinds' table, so a new kind's projectValue is
    // read and written without a change here.
    static const std::vector<NamedValue<ScriptTarget>> names = [] {
        std::vector<NamedValue<ScriptTarget>> all;
        for (const ServerKind& kind : serverKinds())
            all.push_back({kind.target, kind.projectValue});
        return all;
    }();
    return names;
}

constexpr NamedValue<GameMode> kModes[] = {
    {GameMode::Deathmatch, "deathmatch"_L1},
    {GameMode::TeamMatch, "teammatch"_L1},
};

template <typename Value> QString nameOf(std::span<const NamedValue<Value>> names, Value value)
{
    const auto found = std::find_if(names.begin(), names.end(),
                                    [value](const auto& named) { return named.value == value; });
    // An empty name for a value not in the table.
    return found == names.end() ? QString() : QString(found->name);
}

// The colour as "#rrggbb"; the value keeps red in its low byte.
QString colorName(quint32 value)
{
    // The inverse of JsonMembers::color. Value 0xFF (red) gives rgb 0xFF0000 and "#ff0000"; value
    // 0xFF0000 (blue) gives rgb 0xFF, which the width of 6 pads with '0' to "#0000ff".
    const quint32 rgb = ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
    return u"#%1"_s.arg(rgb, 6, 16, QChar(u'0'));
}

// How many teams are stored whole: the editor stores the three sequences together.
qsizetype storedTeams(const SpawnData& spawn)
{
    // With 3 names, 2 class lists and 3 colours, 2 teams are written and compared; the third name
    // and colour are left out.
    return std::min({spawn.Team_Names.size(), spawn.Team_Spawns.size(), spawn.Team_Colors.size()});
}

const ProjectCheck& checkOf(bool ScriptInput::*box)
{
    // The search result is dereferenced unchecked, so every box a typed field names must have a
    // row in kChecks.
    return *std::find_if(std::begin(kChecks), std::end(kChecks),
                         [box](const ProjectCheck& check) { return check.value == box; });
}

// The members come in the form's order: each text after the check box that has it written,
// so that a group reads "enabled" first.
void writeForm(OrderedJson& document, const Project& project)
{
    const ScriptInput& in = project.input;
    for (const TypedField& field : typedFields()) {
        // The box is set before its text. The kChecks loop below sets it again, which finds the
        // existing member and leaves it in place; that loop also adds, at their own spots, the
        // checks that no typed field has.
        if (field.box)
            document.set(checkOf(field.box).key, in.*field.box);
        document.set(field.key, in.*field.text);
    }
    document.set(kServerKey, nameOf(serverNames(), in.target));
    // A missing folder reads back as empty text, so leaving it out loses nothing.
    if (!project.serverFolder.isEmpty())
        document.set(kServerFolderKey, project.serverFolder);
    document.set(kModeKey, nameOf(std::span<const NamedValue<GameMode>>(kModes), in.mode));
    document.set(kTeamCountKey, project.N_Team);
    for (const ProjectCheck& check : kChecks)
        document.set(check.key, in.*check.value);
    document.set(kChatColourKey, colorName(in.chatColor));

    const SpawnData& spawn = project.spawn;
    for (const LineList& list : kLineLists)
        document.set(list.key, QJsonArray::fromStringList(spawn.*list.member));
    document.set(kTeamsEditedKey, spawn.Team_Count);
    // Teams are written only as far as all three team lists reach.
    std::vector<OrderedJson> teams(std::size_t(storedTeams(spawn)));
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const auto at = qsizetype(i);
        teams[i].set(kTeamNameKey, spawn.Team_Names.at(at));
        teams[i].set(kTeamColourKey, colorName(spawn.Team_Colors.at(at)));
        teams[i].set(kTeamClassesKey, QJsonArray::fromStringList(spawn.Team_Spawns.at(at)));
    }
    document.setObjects(kTeamsKey, std::move(teams));
}

Project readForm(const JsonMembers& document, const DocumentKeys& keys)
{
    Project project;
    ScriptInput& in = project.input;
    // Starting from a default Project, every missing key keeps its default; keys() turns each
    // version 2 key into the spelling of the document's version.
    in.target = document.choice(keys(kServerKey), serverNames(), in.target);
    in.mode =
        document.choice(keys(kModeKey), std::span<const NamedValue<GameMode>>(kModes), in.mode);
    for (const TypedField& field : typedFields())
        in.*field.text = document.text(keys(field.key), in.*field.text);
    for (const ProjectCheck& check : kChecks)
        in.*check.value = document.flag(keys(check.key), in.*check.value);
    in.chatColor = document.color(keys(kChatColourKey), in.chatColor);
    // N_Team must be 1 to 999, while the edited team count below may also be 0.
    project.N_Team = document.number(keys(kTeamCountKey), 1, kMostTeams, project.N_Team);
    project.serverFolder = document.text(keys(kServerFolderKey), QString());

    SpawnData& spawn = project.spawn;
    for (const LineList& list : kLineLists)
        spawn.*list.member = document.lines(keys(list.key), list.statement);
    // The counts are not stored but taken from the lists just read, so they always agree with
    // them.
    spawn.Classi_Count = qint32(spawn.Classi_List.size());
    spawn.Veicoli_Count = qint32(spawn.Veicoli_List.size());
    spawn.Armi_Count = qint32(spawn.Armi_List.size());
    spawn.Team_Count = document.number(keys(kTeamsEditedKey), 0, kMostTeams, spawn.Team_Count);
    const QJsonArray teams = document.objects(keys(kTeamsKey));
    for (qsizetype i = 0; i < teams.size(); ++i) {
        // The team number in refusals counts from 1: the first element is "team 1: ".
        const JsonMembers team(teams.at(i).toObject(), u"team %1: "_s.arg(i + 1));
        // Each team appends to all three lists, so they keep equal length. A missing name reads as
        // empty, a missing colour as 0 (black) and missing classes as an empty list.
        spawn.Team_Names << team.text(keys.team(kTeamNameKey), QString());
        spawn.Team_Colors << team.color(keys.team(kTeamColourKey), 0);
        spawn.Team_Spawns << team.lines(keys.team(kTeamClassesKey), spawnline::kClassStatement);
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
    // object() gives an empty object for an array document, so such a document fails the format
    // test as well as isObject.
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(kFormatKey).toString() != kFormat)
        throw ProjectRefusal{u"It is not a Vantrelo project."_s};
    const QJsonValue versionValue = top.value(kVersionKey);
    const double version = versionValue.toDouble(0.0);
    // 0 and 1.5 are refused here; a whole number above kVersion, such as 3, is refused below.
    if (!versionValue.isDouble() || version < 1 || version != std::floor(version))
        throw ProjectRefusal{u"Its \"version\" should be a whole number from 1."_s};
    if (version > kVersion)
        throw ProjectRefusal{
            // With no decimals the version prints as "3", not "3.0".
            u"It was saved by a newer Vantrelo (project version %1); this one opens "
            u"version %2."_s.arg(version, 0, 'f', 0)
                .arg(kVersion)};
    // Version 1 documents are read through the renamed keys, version 2 through its own.
    return readForm(JsonMembers(top, QString()), version == 1 ? kVersion1 : kVersion2Keys);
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
    // Compares only what a document keeps: the counts derived from the lists are left out, and
    // teams are compared only up to the whole ones. teams == storedTeams(y) comes before the
    // first(teams) calls and && stops at it, so y always has that many entries.
    return a.input == b.input && a.N_Team == b.N_Team && a.serverFolder == b.serverFolder &&
           x.Classi_List == y.Classi_List && x.Veicoli_List == y.Veicoli_List &&
           x.Armi_List == y.Armi_List && x.Team_Count == y.Team_Count && teams == storedTeams(y) &&
           x.Team_Names.first(teams) == y.Team_Names.first(teams) &&
           x.Team_Colors.first(teams) == y.Team_Colors.first(teams) &&
           x.Team_Spawns.first(teams) == y.Team_Spawns.first(teams);
}

QByteArray projectDocument(const Project& project)
{
    OrderedJson document;
    // Format and version are set first, so they lead the document.
    document.set(kFormatKey, kFormat);
    document.set(kVersionKey, kVersion);
    writeForm(document, project);
    return document.toJson();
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
    // The open error text names the cause; the full stop ends the sentence that follows the path.
    if (!file.open(QIODevice::ReadOnly))
        return refused(path, file.errorString() + u'.');
    // Read one byte beyond the limit: a file that grows meanwhile is still caught.
    const QByteArray bytes =
        file.size() > kProjectFileLimit ? QByteArray() : file.read(kProjectFileLimit + 1);
    // The size test is repeated because bytes is empty, not oversized, when the file was over the
    // limit from the start and so was not read at all.
    if (file.size() > kProjectFileLimit || bytes.size() > kProjectFileLimit)
        return refused(path, u"It is larger than %1 MiB."_s.arg(kProjectFileLimit >> 20));
    // Tested after the size checks, so a file that is both too large and unreadable reports its
    // size.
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
    // A short write or a failed commit cancels the new file and throws, so the old file is kept.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw AppError(u"Stream write error"_s);
    }
}
