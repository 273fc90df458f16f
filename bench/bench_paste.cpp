// The class editor under 200,000 class lines (17 MB): how long the window stops answering
// when they are pasted with Ctrl+V, when that paste is undone with Ctrl+Z, and when the class
// and team editors open on them and close with OK. A timer asks for the event loop every
// millisecond; the longest gap between its turns, from the action until the program has been
// idle for a second, is the time the window did not answer.
//
// Usage: bench_paste [rounds]     (default 3; any Qt platform, e.g. QT_QPA_PLATFORM=offscreen)
#include "editors/DM.h"
#include "editors/TM.h"
#include "SpawnData.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLines = 200'000;

QStringList classLines()
{
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        lines.append(u"AddPlayerClass(%1,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0); // %2"_s
                         .arg(i % 300)
                         .arg(i));
    return lines;
}

// Longest time, in milliseconds, that the event loop went without a turn while `action` ran
// from inside it. A modal window still open after a quiet second is accepted with its OK
// button (`Button1`), as a user would.
double longestStall(const std::function<void()>& action)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 quietSince = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        if (now - last > 50)
            quietSince = now;
        last = now;
        if (now - quietSince > 1000) {
            quietSince = now;
            if (QWidget* modal = QApplication::activeModalWidget())
                QTimer::singleShot(0, modal->findChild<QPushButton*>(u"Button1"_s),
                                   &QPushButton::click);
            else
                loop.quit();
        }
    });
    clock.start();
    tick.start();
    // The action runs inside the loop, as a user's key press would.
    QTimer::singleShot(0, &loop, action);
    loop.exec();
    return double(longest);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QStringList lines = classLines();
    const QString text = lines.join(u'\n') + u'\n';
    std::printf("%lld characters, %d lines\n", qlonglong(text.size()), kLines);
    for (int round = 0; round < rounds; ++round) {
        {
            TDM_Box editor;
            editor.show();
            auto* memo = editor.findChild<QPlainTextEdit*>(u"Spawn"_s);
            memo->setFocus();
            QApplication::clipboard()->setText(text);
            const double paste =
                longestStall([memo] { QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier); });
            const int pasted = memo->blockCount();
            const double undo =
                longestStall([memo] { QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier); });
            std::printf("round %d: paste %.0f ms (memo holds %d lines); undo %.0f ms (%d left)\n",
                        round + 1, paste, pasted, undo, memo->blockCount());
        }
        QStringList list = lines;
        const double classes = longestStall([&list] { editSpawnLines<TDM_Box>(nullptr, list); });
        SpawnData spawn;
        spawn.Team_Names = {u"Team"_s};
        spawn.Team_Spawns = {lines};
        spawn.Team_Colors = {0};
        const double teams = longestStall([&spawn] { openTeamEditor(nullptr, u"1"_s, spawn); });
        std::printf("         class editor opened on them + OK %.0f ms (%lld kept); "
                    "team editor %.0f ms (%lld kept)\n",
                    classes, qlonglong(list.size()), teams,
                    qlonglong(spawn.Team_Spawns.value(0).size()));
    }
    return 0;
}
