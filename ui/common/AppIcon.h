#pragma once

#include <QIcon>

// The application's aeroplane mark for the windows and the taskbar, in the sizes a window
// shows (16 to 64 pixels; the installed icon theme holds the larger ones). The same icon
// every time, so each size is decoded at most once.
QIcon appIcon();
