#pragma once

#include <QByteArray>
#include <QString>

// Golden fixtures: files of expected bytes kept in the repository.
//
// compareWithGolden() compares `actual` with the fixture at `fixturePath`. On a mismatch it
// fails the running test at `file`:`line`, printing a unified diff of the two (CR shown as
// "\r"), and returns false. With the environment variable VANTRELO_REFRESH_GOLDENS=1 it
// rewrites the fixture from `actual` instead and passes: for a deliberate change of the
// output, to be reviewed with `git diff` before it is committed.
bool compareWithGolden(const QByteArray& actual, const QString& fixturePath, const char* file,
                       int line);

#define COMPARE_GOLDEN(actual, fixturePath)                                                        \
    do {                                                                                           \
        if (!compareWithGolden((actual), (fixturePath), __FILE__, __LINE__))                       \
            return;                                                                                \
    } while (false)
