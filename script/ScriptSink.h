#pragma once

#include <QString>
#include <QStringList>

// Where the script writer puts the script's lines, one at a time, top to bottom, without
// their line ends. What becomes of them (kept for the preview, checked, encoded into the
// file) is the sink's business, so the writer never touches a file.
class ScriptSink
{
public:
    virtual ~ScriptSink() = default;
    virtual void line(const QString& text) = 0;

protected:
    ScriptSink() = default;
    ScriptSink(const ScriptSink&) = default;
    ScriptSink& operator=(const ScriptSink&) = default;
};

inline ScriptSink& operator<<(ScriptSink& sink, const QString& text)
{
    sink.line(text);
    return sink;
}

// Keeps every line: for the preview and for tests. Saving streams instead.
class ScriptLineList final : public ScriptSink
{
public:
    void line(const QString& text) override { lines << text; }

    QStringList lines;
};
