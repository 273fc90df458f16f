#pragma once

#include "ScriptInput.h"
#include "SpawnData.h"

#include <QList>
#include <QString>

// An input with its spawn data and the golden script it is written as, in
// tests/fixtures/script/: the writer's tests build each script from it, the window's tests
// generate each from a window that shows it.
struct GoldenCase
{
    const char* name;
    QString fixture; // the file's name in tests/fixtures/script/
    ScriptInput input;
    SpawnData spawn;
};

// Every golden script of tests/fixtures/script/ with its input.
QList<GoldenCase> goldenCases();
