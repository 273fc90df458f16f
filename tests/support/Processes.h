#pragma once

#include <QtGlobal>

// Whether the process with the id `pid` is still running, whoever started it: a test asks
// this to prove that nothing it started was left behind.
bool processRunning(qint64 pid);
