#include "ScriptFile.h"

#include "AppError.h"
#include "Ascii.h"
#include "CharacterNames.h"
#include "CodePage.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// About what a disk takes in one write at full speed; small enough to stay in the cache.
constexpr qsizetype kChunkBytes = 64 * 1024;

} // namespace

ScriptEncoder::ScriptEncoder(QIODevice* device)
    : m_encoder(scriptEncoder()), m_decoder(scriptDecoder()), m_device(device),
      m_buffer(kChunkBytes, Qt::Uninitialized)
{
    // Encoded once: copying its bytes after each line spares the encoder a call per line.
    m_lineEnd = m_encoder.encode(u"\r\n");
}

void ScriptEncoder::line(const QString& text)
{
    const qsizetype needed = m_encoder.requiredSpace(text.size()) + m_lineEnd.size();
    if (m_used + needed > m_buffer.size()) {
        flush();
        if (needed > m_buffer.size()) // a line longer than the chunk, which no check let by
            m_buffer.resize(needed);
    }
    char* const start = m_buffer.data() + m_used;
    char* end = m_encoder.appendToBuffer(start, text);
    const bool lost = !m_encoder.isValid() || m_encoder.hasError() ||
                      (!isAscii(text) && !decodesBack(QByteArrayView(start, end), text));
    end = std::copy(m_lineEnd.cbegin(), m_lineEnd.cend(), end);
    m_used = end - m_buffer.data();
    if (lost) {
        // Each line is judged on its own, so the state starts clean for the next one.
        m_encoder.resetState();
        noteUnencodable(text);
    }
}

// Windows' converter puts '?' or a look-alike ("e" for "é") where the code page has no
// character and reports no error; decoding the bytes again shows the loss on every platform.
// ASCII is the same in every ANSI code page and skips this.
bool ScriptEncoder::decodesBack(QByteArrayView bytes, QStringView text)
{
    if (m_decoded.size() < m_decoder.requiredSpace(bytes.size()))
        m_decoded.resize(m_decoder.requiredSpace(bytes.size()));
    const QChar* end = m_decoder.appendToBuffer(m_decoded.data(), bytes);
    const bool same = !m_decoder.hasError() && QStringView(m_decoded.constData(), end) == text;
    m_decoder.resetState();
    return same;
}

bool ScriptEncoder::finish()
{
    flush();
    return !m_writeFailed;
}

void ScriptEncoder::flush()
{
    if (m_device && !m_writeFailed && m_used > 0)
        m_writeFailed = m_device->write(m_buffer.constData(), m_used) != m_used;
    m_used = 0;
}

// Slow path, only for a line that could not be encoded: each distinct character on its own.
// A lone surrogate is named by its code ("U+D83D"), set off by blanks, so that the list never
// pairs it with a neighbour into a character nobody typed; a character nobody can see (a thin
// space) by its code and name.
void ScriptEncoder::noteUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (!m_seen.contains(codePoint)) {
            m_seen.insert(codePoint);
            if (!scriptCodePageHolds(character)) {
                const bool lone = !pair && text.at(i).isSurrogate();
                const QString invisible = invisibleCharacterName(codePoint);
                const bool code = lone || !invisible.isEmpty();
                if (!m_unencodable.isEmpty() && (code || m_lastWasCode))
                    m_unencodable += u' ';
                if (lone)
                    m_unencodable += u"U+%1"_s.arg(uint(codePoint), 4, 16, QChar(u'0')).toUpper();
                else if (!invisible.isEmpty())
                    m_unencodable += invisible;
                else
                    m_unencodable += character;
                m_lastWasCode = code;
            }
        }
        i += character.size();
    }
}

QString targetFileName(const QString& confirmedName)
{
    if (confirmedName.endsWith(u".pwn"_s, Qt::CaseInsensitive))
        return confirmedName;
    return confirmedName + u".pwn"_s;
}

void saveScript(const QString& path, const ScriptLines& writeLines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        throw AppError(u"Cannot create file \"%1\". %2"_s.arg(fullPath, file.errorString()));
    }
    // Until commit() the old file stays as it is; leaving without it drops the new one.
    ScriptEncoder encoder(&file);
    writeLines(encoder);
    const bool written = encoder.finish();
    if (!encoder.unencodable().isEmpty()) {
        file.cancelWriting();
        throw AppError(codePageRefusal(encoder.unencodable()));
    }
    if (!written || !file.commit()) {
        file.cancelWriting();
        throw AppError(u"Stream write error"_s);
    }
}
