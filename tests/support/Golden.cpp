#include "Golden.h"

#include "CodePage.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool refreshRequested()
{
    return qEnvironmentVariable("VANTRELO_REFRESH_GOLDENS") == u"1"_s;
}

// Whole or not at all, so that a failed refresh leaves the old fixture.
bool rewriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// `diff -u` of the fixture and the actual bytes, decoded as the scripts are written.
QString unifiedDiff(const QString& fixturePath, const QByteArray& actual)
{
    QTemporaryDir dir;
    const QString actualPath = dir.filePath(u"actual"_s);
    if (!dir.isValid() || !rewriteFile(actualPath, actual))
        return u"(the actual bytes could not be written for diff)"_s;
    QProcess diff;
    diff.start(u"diff"_s, {u"-u"_s, u"--text"_s, fixturePath, actualPath});
    if (!diff.waitForFinished())
        return u"(diff did not run: %1)"_s.arg(diff.errorString());
    QStringDecoder fromCodePage = scriptDecoder();
    QString text = fromCodePage(diff.readAllStandardOutput());
    return u"\n"_s + text.replace(u'\r', u"\\r"_s);
}

} // namespace

bool compareWithGolden(const QByteArray& actual, const QString& fixturePath, const char* file,
                       int line)
{
    if (refreshRequested()) {
        if (!rewriteFile(fixturePath, actual)) {
            QTest::qFail(qPrintable(u"Cannot rewrite %1"_s.arg(fixturePath)), file, line);
            return false;
        }
        qWarning("Rewrote %s from the current output: review it with git diff",
                 qPrintable(fixturePath));
        return true;
    }
    if (!QFile::exists(fixturePath)) {
        QTest::qFail(
            qPrintable(u"No fixture %1 (VANTRELO_REFRESH_GOLDENS=1 writes it)"_s.arg(fixturePath)),
            file, line);
        return false;
    }
    if (actual == readAll(fixturePath))
        return true;
    qWarning().noquote() << unifiedDiff(fixturePath, actual);
    QTest::qFail(qPrintable(u"The output differs from %1 (diff above; VANTRELO_REFRESH_GOLDENS=1 "
                            "rewrites it for a deliberate change)"_s.arg(fixturePath)),
                 file, line);
    return false;
}
