#include "CodePage.h"

#include <QByteArray>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

QStringEncoder scriptEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    // The code page the game's clients render for this tool's Russian-speaking users.
    return QStringEncoder("windows-1251", QStringConverter::Flag::Stateless);
#endif
}

QStringDecoder scriptDecoder()
{
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    return QStringDecoder("windows-1251", QStringConverter::Flag::Stateless);
#endif
}

bool scriptCodePageHolds(QStringView text)
{
    QStringEncoder encoder = scriptEncoder();
    // encode() is lazy: only turning its result into bytes runs the encoder and sets the
    // error state.
    const QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return false;
    QStringDecoder decoder = scriptDecoder();
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError() && decoded == text;
}

QString scriptCodePageName()
{
#ifdef Q_OS_WIN
    return u"windows-%1"_s.arg(GetACP());
#else
    return u"windows-1251"_s;
#endif
}

QString codePageRefusal(const QString& characters)
{
    return u"The script is written in the code page %1, which cannot hold these characters: %2"_s
        .arg(scriptCodePageName(), characters);
}
