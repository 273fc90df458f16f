#pragma once

class QWidget;

// Moves a top-level window so that its frame is centred on the screen it is shown on. Qt
// centres a dialog over its parent instead; call this from showEvent, once the frame size
// is known.
void centreOnScreen(QWidget* window);
