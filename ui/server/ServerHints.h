#pragma once

#include <QString>

// The one-line hint for the commonest mistake a server's output shows (no mode loaded, a
// mode not found, the default rcon_password), naming the fix; empty when it shows none.
// The first of them in the output wins.
QString serverHint(const QString& output);
