#pragma once

#include <QIcon>

// The application's aeroplane mark in every size it is drawn at (16 to 256 pixels), for the
// windows and the taskbar.
QIcon appIcon();
