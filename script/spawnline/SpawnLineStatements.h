#pragma once

#include "spawnline/PawnTokens.h"

#include <optional>
#include <QHash>
#include <QString>
#include <QStringView>

namespace spawnline {

// The statements of a spawn line besides its spawn calls that the compiler warns of wherever
// the line stands in the callback: a "return" (the callback's own "return 1;" follows, so
// something always becomes unreachable), a declaration nothing after it reads, an expression
// that does nothing, a test of a constant; and an operator with no value after it, an error.
// Anything else is left to the compiler.
class SpawnLineStatements
{
public:
    explicit SpawnLineStatements(const Reader& r);

    // Why the statement of tokens [first, last), which is no spawn call, surely makes the
    // compiler warn; nullopt when it may compile clean.
    std::optional<QString> refusal(qsizetype first, qsizetype last);

private:
    std::optional<QString> unreadDeclaration(qsizetype first, qsizetype last);
    bool isReadAfter(qsizetype t);

    const Reader& m_r;
    // Each name's last token that reads it (not a plain assignment), built on first need so
    // that every declaration of a line is judged in one pass.
    std::optional<QHash<QStringView, qsizetype>> m_lastRead;
};

} // namespace spawnline
