/*
 * Shows code read-only with line numbers in a child gutter widget that sits in the view's left
 * viewport margin. The gutter only hands its size hint and its painting back to the view. The view
 * keeps the margin in step with the block count, scrolls or repaints the gutter on each
 * updateRequest, and places it over the contents rect's left strip on resize.
 */
#include "preview/CodeView.h"

#include "common/Fonts.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {
constexpr int kGutterPadding = 4;
} // namespace

// The strip left of the text in which the view paints the line numbers.
class LineNumberGutter : public QWidget
{
public:
    explicit LineNumberGutter(CodeView* view) : QWidget(view), m_view(view)
    {
        setObjectName(u"LineNumbers"_s);
    }

    QSize sizeHint() const override { return {m_view->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_view->paintGutter(event); }

private:
    CodeView* m_view;
};

// After this first call, the margin is set again only when the block count changes or the whole
// viewport is repainted.
CodeView::CodeView(QWidget* parent) : QPlainTextEdit(parent), m_gutter(new LineNumberGutter(this))
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(codeFont());

    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeView::updateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeView::updateGutter);
    updateGutterWidth();
}

int CodeView::gutterWidth() const
{
    // Counts the decimal digits of the last line number: 1234 blocks give 123, 12, 1 and so four
    // digits, and the width is 8 plus four widths of '9'. An empty document still counts as one
    // line.
    int digits = 1;
    for (int lines = qMax(1, blockCount()); lines >= 10; lines /= 10)
        ++digits;
    return 2 * kGutterPadding + fontMetrics().horizontalAdvance(u'9') * digits;
}

void CodeView::resizeEvent(QResizeEvent* event)
{
    // The base class runs first so that contentsRect already reflects the new size.
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    m_gutter->setGeometry(area.left(), area.top(), gutterWidth(), area.height());
}

void CodeView::updateGutterWidth()
{
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

void CodeView::updateGutter(const QRect& rect, int dy)
{
    if (dy != 0)
        m_gutter->scroll(0, dy);
    else
        m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateGutterWidth();
}

void CodeView::paintGutter(QPaintEvent* event)
{
    QPainter painter(m_gutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.setFont(font());

    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int lineHeight = fontMetrics().height();
    // Stops at the first block below the repainted band and skips blocks ending above it; numbers
    // are one-based and right-aligned, with the padding on the right.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, m_gutter->width() - kGutterPadding, lineHeight, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
    }
}
