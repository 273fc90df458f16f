#pragma once

#include <QString>

// A check that stops generation: the warning to show and the object name of the main
// window's control to put the focus in afterwards (empty when no single control is to blame).
struct FailedCheck
{
    QString message;
    QString field;
};
