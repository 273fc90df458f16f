#pragma once

#include "ScriptTarget.h"

#include <optional>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A server-like folder in a temporary directory, for the tests that compile or run a
// server: the server program (an empty file), its configuration, gamemodes/ and the editor's
// folder (qawno/ for open.mp, pawno/ for SA-MP) holding a compiler and include/.
class ServerLayout
{
public:
    // `compiler` is linked in as <editor>/pawncc, with the libpawnc.so found beside it;
    // `includeDir` as <editor>/include. Either may be empty: then there is none.
    ServerLayout(ScriptTarget target, const QString& compiler, const QString& includeDir);

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }
    QString gamemodes() const;
    QString compiler() const;   // <editor>/pawncc, whether it exists or not
    QString includeDir() const; // <editor>/include, whether it exists or not
    QString configFile() const;

private:
    QTemporaryDir m_dir;
    QString m_editor;
    ScriptTarget m_target;
    bool m_valid = false;
};

// The real PAWN compiler named by PAWNCC, and the include folder of `target` named by
// PAWN_INCLUDE_SAMP or PAWN_INCLUDE_OMP; empty when not set.
QString realCompiler();
QString realIncludeDir(ScriptTarget target);

// The target whose include line a script holds (#include <a_samp> or <open.mp>), reading its
// bytes; none when it holds neither.
std::optional<ScriptTarget> scriptTargetOf(const QByteArray& script);
