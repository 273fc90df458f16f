#pragma once

#include <QPlainTextEdit>

class QPaintEvent;
class QResizeEvent;

// A read-only text view for source code: fixed-width font, no wrapping, and a gutter at the
// left that numbers the lines. Text can be selected with the mouse and the keyboard and
// copied.
class CodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeView(QWidget* parent = nullptr);

    // The gutter's width for the current number of lines.
    int gutterWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineNumberGutter;
    void paintGutter(QPaintEvent* event);
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);

    QWidget* m_gutter;
};
