#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window whose frame has `frameSize` opens: beside the main window's frame
// `mainFrame`, to its right or else to its left, with their tops level; where neither side
// has room, over it, centred across it. Always wholly within `available` (the screen less
// its task bars): a window larger than that is shrunk to fit, and one beside a main window
// that reaches past an edge is moved back inside. The frame's place and size.
QRect placeBeside(QSize frameSize, const QRect& mainFrame, const QRect& available);

// Places the top-level `window` by placeBeside() beside the window of its parent when it is
// first shown; after that it stays where the user puts it.
void placeBesideParentWhenFirstShown(QWidget* window);
