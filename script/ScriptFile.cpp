#include "ScriptFile.h"

#include "AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QStringEncoder scriptEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    // The code page the game's clients render for this tool's Russian-speaking users.
    return QStringEncoder("windows-1251", QStringConverter::Flag::Stateless);
#endif
}

} // namespace

bool scriptCodePageHolds(QStringView text)
{
    QStringEncoder encoder = scriptEncoder();
    // encode() is lazy: only turning its result into bytes runs the encoder and sets the
    // error state.
    const QByteArray bytes = encoder.encode(text);
    Q_UNUSED(bytes);
    return encoder.isValid() && !encoder.hasError();
}

QString scriptCodePageName()
{
#ifdef Q_OS_WIN
    return u"windows-%1"_s.arg(GetACP());
#else
    return u"windows-1251"_s;
#endif
}

QString unencodableCharacters(const QStringList& lines)
{
    // One encoder over all lines tells whether anything is wrong; the bytes are thrown away.
    QStringEncoder encoder = scriptEncoder();
    QByteArray scratch;
    for (const QString& line : lines) {
        scratch.resize(encoder.requiredSpace(line.size()));
        encoder.appendToBuffer(scratch.data(), line);
    }
    if (encoder.isValid() && !encoder.hasError())
        return {};

    // Slow path, only when something is wrong: test each distinct character on its own.
    // A lone surrogate is named by its code ("U+D83D"), set off by blanks, so that the list
    // never pairs it with a neighbour into a character nobody typed.
    QString found;
    bool lastWasCode = false;
    QSet<char32_t> seen;
    for (const QString& line : lines) {
        for (qsizetype i = 0; i < line.size();) {
            const bool pair = line.at(i).isHighSurrogate() && i + 1 < line.size() &&
                              line.at(i + 1).isLowSurrogate();
            const QStringView character = QStringView(line).sliced(i, pair ? 2 : 1);
            const char32_t codePoint =
                pair ? QChar::surrogateToUcs4(line.at(i), line.at(i + 1)) : line.at(i).unicode();
            if (!seen.contains(codePoint)) {
                seen.insert(codePoint);
                if (!scriptCodePageHolds(character)) {
                    const bool lone = !pair && line.at(i).isSurrogate();
                    if (!found.isEmpty() && (lone || lastWasCode))
                        found += u' ';
                    found += lone ? u"U+%1"_s.arg(uint(codePoint), 4, 16, QChar(u'0')).toUpper()
                                  : character;
                    lastWasCode = lone;
                }
            }
            i += character.size();
        }
    }
    return found;
}

QByteArray encodeScript(const QStringList& lines)
{
    // Line by line into one buffer: the script's text form never exists as a whole in
    // UTF-16, which for a large script would take twice the memory of the file itself.
    QStringEncoder encoder = scriptEncoder();
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    QByteArray bytes(encoder.requiredSpace(length), Qt::Uninitialized);
    char* end = bytes.data();
    for (const QString& line : lines) {
        end = encoder.appendToBuffer(end, line);
        end = encoder.appendToBuffer(end, u"\r\n");
    }
    bytes.truncate(end - bytes.data());
    return bytes;
}

QString targetFileName(const QString& confirmedName)
{
    if (confirmedName.endsWith(u".pwn"_s, Qt::CaseInsensitive))
        return confirmedName;
    return confirmedName + u".pwn"_s;
}

void saveScript(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = encodeScript(lines);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        throw AppError(u"Cannot create file \"%1\". %2"_s.arg(fullPath, file.errorString()));
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw AppError(u"Stream write error"_s);
    }
}
