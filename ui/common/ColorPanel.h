#pragma once

#include <QColor>
#include <QFrame>

// A small sunken panel that shows a colour and reports clicks while it is enabled.
class ColorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPanel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
