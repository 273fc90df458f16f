#pragma once

#include "ScriptSink.h"

#include <functional>
#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

class QIODevice;

// Encodes the script's lines as they come, each followed by CR LF, in the code page and
// without a byte-order mark, into one buffer of about 64 KiB that goes to `device` whenever
// it fills and is then reused: the file never exists twice in memory. Without a device the
// bytes are dropped, so that the checks encode exactly as the save does. Each line is
// verified as it is encoded; unencodable() lists what the code page could not hold.
class ScriptEncoder final : public ScriptSink
{
public:
    explicit ScriptEncoder(QIODevice* device = nullptr);

    void line(const QString& text) override;

    // Hands what is left in the buffer to the device. False when the device took less than
    // it was given, now or earlier.
    bool finish();

    // The distinct characters the code page cannot hold, in order of first appearance; a
    // lone surrogate is listed by its code, as "U+D83D", with a blank either side. Empty when
    // every line could be encoded.
    const QString& unencodable() const { return m_unencodable; }

private:
    void flush();
    bool decodesBack(QByteArrayView bytes, QStringView text);
    void noteUnencodable(const QString& text);

    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    QString m_decoded; // reused by decodesBack()
    QIODevice* m_device;
    QByteArray m_lineEnd; // CR LF in the code page
    QByteArray m_buffer;
    qsizetype m_used = 0;
    bool m_writeFailed = false;
    QString m_unencodable;
    bool m_lastWasCode = false;
    QSet<char32_t> m_seen;
};

// The name confirmed in the save dialog with ".pwn" appended, unless it already ends in
// ".pwn" (any letter case).
QString targetFileName(const QString& confirmedName);

// Writes the lines that `writeLines` puts into its sink to `path` atomically, encoding them
// as they come: afterwards the file holds either its old content or the whole script.
// Throws AppError with "Cannot create file "<path>". <reason>" when the file cannot be
// created or replaced, "Stream write error" when writing fails, and codePageRefusal() when a
// line holds a character the code page cannot hold.
using ScriptLines = std::function<void(ScriptSink& out)>;
void saveScript(const QString& path, const ScriptLines& writeLines);
