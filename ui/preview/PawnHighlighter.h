#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours PAWN source: comments (// and /* */, also across lines), string and character
// literals, numbers, preprocessor lines, the language's keywords (true and false too) and the
// natives a script of this program calls. Words, literals and numbers are read as PawnLexicon
// reads them, the same reading as the spawn-line check's.
class PawnHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum class Token
    {
        Comment,
        String,
        Number,
        Preprocessor,
        Keyword,
        Native
    };

    explicit PawnHighlighter(QTextDocument* document);

    // The format each kind of token is shown in.
    static QTextCharFormat format(Token token);

protected:
    void highlightBlock(const QString& text) override;

private:
    // Colours the rest of a /* */ comment from `start`; returns where it ends (after "*/"),
    // or -1 when it goes on into the next line.
    qsizetype highlightBlockComment(const QString& text, qsizetype start);
};
