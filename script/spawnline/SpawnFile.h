#pragma once

#include <QString>

namespace spawnline {

// Lines brought in from a file, such as the game's savedpositions.txt (/save) or
// rawpositions.txt (/rs).

// The largest file whose lines are inserted: 64 MiB.
inline constexpr qint64 kLargestSpawnFile = qint64(64) * 1024 * 1024;

// A file's text, or why it is not inserted.
struct SpawnFileText
{
    QString text;    // line ends as LF
    QString refusal; // a warning that names the file; empty when `text` holds the file
};

// Reads the file at `path`: as UTF-8 when its bytes are valid UTF-8 (a byte-order mark is
// dropped), otherwise as windows-1251, with CR LF, LF or CR line ends all made LF. A file
// that cannot be read, is larger than kLargestSpawnFile or is not text (it holds a NUL byte)
// is refused.
SpawnFileText readSpawnFile(const QString& path);

// The folder where the game's client keeps savedpositions.txt and rawpositions.txt:
// Documents\GTA San Andreas User Files\SAMP on Windows, the same path inside the default Wine
// prefix (WINEPREFIX, else ~/.wine) elsewhere. Empty when that folder does not exist.
QString gameUserFilesFolder();

} // namespace spawnline
