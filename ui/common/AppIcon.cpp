#include "common/AppIcon.h"

#include <QString>

using namespace Qt::StringLiterals;

QIcon appIcon()
{
    // Every size handed to a window is converted for the window system at each start; the
    // 128 and 256 pixel drawings are for launchers, which read the installed theme.
    // Never destroyed: its pixmaps must not outlive the application object at exit.
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        for (int size : {16, 24, 32, 48, 64})
            made->addFile(u":/vantrelo/icon/vantrelo-%1.png"_s.arg(size), QSize(size, size));
        return made;
    }();
    return *icon;
}
