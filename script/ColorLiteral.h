#pragma once

#include <QString>
#include <QtGlobal>

// The colour literal written into the script: "0x", red, green and blue as two upper-case
// hex digits each (red from bits 0-7, green 8-15, blue 16-23), then "AA". Bits 24-31 are
// ignored. Black gives "0x000000AA", pure red (255) "0xFF0000AA".
QString TColorToHex(quint32 color);
