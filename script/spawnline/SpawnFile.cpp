#include "spawnline/SpawnFile.h"

#include "FieldLabels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace spawnline {

namespace {

const QString kUserFiles = u"GTA San Andreas User Files/SAMP"_s;

QString refusal(const QString& path, const QString& why)
{
    return u"The file %1 %2. Nothing was inserted."_s.arg(quoted(QDir::toNativeSeparators(path)),
                                                          why);
}

// The bytes as UTF-8 when they are valid UTF-8, else as windows-1251.
QString decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    // Qt without ICU (the Windows build) names no code page but the system's, which is
    // windows-1251 on a Russian Windows.
    if (!cp1251.isValid())
        cp1251 = QStringDecoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    return cp1251(bytes);
}

// Every CR LF and lone CR becomes LF.
QString withLfLineEnds(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

SpawnFileText readSpawnFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, refusal(path, u"cannot be read: "_s + file.errorString())};
    if (file.size() > kLargestSpawnFile)
        return {{}, refusal(path, u"is larger than 64 MiB"_s)};
    // Read at most one byte more than allowed, should the size have lied (a pipe, a device).
    const QByteArray bytes = file.read(kLargestSpawnFile + 1);
    if (bytes.size() > kLargestSpawnFile)
        return {{}, refusal(path, u"is larger than 64 MiB"_s)};
    if (bytes.contains('\0'))
        return {{}, refusal(path, u"is not a text file (it holds a NUL byte)"_s)};
    QString text = decoded(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return {withLfLineEnds(std::move(text)), {}};
}

QString gameUserFilesFolder()
{
    QStringList candidates;
#ifdef Q_OS_WIN
    candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' +
                      kUserFiles;
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + u"/.wine"_s;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QFileInfo(QDir::homePath()).fileName();
    // Wine names the folder "Documents" since 5.0, "My Documents" before.
    for (const QString& documents : {u"Documents"_s, u"My Documents"_s})
        candidates << u"%1/drive_c/users/%2/%3/%4"_s.arg(prefix, user, documents, kUserFiles);
#endif
    for (const QString& folder : std::as_const(candidates)) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

} // namespace spawnline
