// A paste of 200,000 class lines (17 MB) into the class editor's memo with Ctrl+V: how long
// the window stops answering. A timer asks for the event loop every millisecond; the
// longest gap between its turns, from the key press until the editor has been idle for a
// second, is the time the window did not answer.
//
// Usage: bench_paste [rounds]     (default 3; any Qt platform, e.g. QT_QPA_PLATFORM=offscreen)
#include "DM.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString pastedText()
{
    QString text;
    for (int i = 0; i < 200'000; ++i)
        text += u"AddPlayerClass(%1,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0); // %2\n"_s
                    .arg(i % 300)
                    .arg(i);
    return text;
}

// Longest time, in milliseconds, that the event loop went without a turn.
double longestStall(QPlainTextEdit* memo)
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
        if (now - quietSince > 1000)
            loop.quit();
    });
    clock.start();
    tick.start();
    // The key press runs inside the loop, as a user's would.
    QTimer::singleShot(0, memo, [&] {
        const qint64 before = clock.elapsed();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        longest = std::max(longest, clock.elapsed() - before);
        last = clock.elapsed();
        quietSince = last;
    });
    loop.exec();
    return double(longest);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString text = pastedText();
    std::printf("pasting %lld characters, %d lines\n", qlonglong(text.size()), 200'000);
    for (int round = 0; round < rounds; ++round) {
        TDM_Box editor;
        editor.show();
        auto* memo = editor.findChild<QPlainTextEdit*>(u"Spawn"_s);
        memo->setFocus();
        QApplication::clipboard()->setText(text);
        const double stall = longestStall(memo);
        std::printf("round %d: longest unanswered stretch %.0f ms; memo holds %d lines\n",
                    round + 1, stall, memo->blockCount());
    }
    return 0;
}
