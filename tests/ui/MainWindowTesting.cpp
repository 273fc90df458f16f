#include "MainWindowTesting.h"

#include <QWindow>

std::unique_ptr<TMain_Form> openMainWindow()
{
    auto form = std::make_unique<TMain_Form>();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}

void pressShortcut(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the main window did not become active");
    QTest::keyClick(form, key, modifiers);
}

QString shownTitle(const QWidget* form)
{
    return form->windowHandle() ? form->windowHandle()->title() : QString();
}

QString textOf(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return {};
}

QColor backgroundOf(const QWidget* w)
{
    if (auto* panel = qobject_cast<const ColorPanel*>(w))
        return panel->color();
    return w->palette().color(QPalette::Base);
}

QString backgroundName(const QWidget* w)
{
    const QColor color = backgroundOf(w);
    if (color == activeFieldColor())
        return QStringLiteral("field");
    if (color == inactiveFieldColor())
        return QStringLiteral("inactive");
    return QStringLiteral("other ") + color.name();
}

QString stateOf(const QWidget* w)
{
    QString state = textOf(w) +
                    (w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled")) +
                    (w->isVisible() ? QStringLiteral(" visible") : QStringLiteral(" hidden"));
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
        state += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const ColorPanel*>(w))
        state += QStringLiteral(" ") + backgroundName(w);
    return state;
}

QMap<QString, QString> windowState(const QWidget* form)
{
    QMap<QString, QString> states;
    const QWidget* client = form->findChild<QWidget*>(QStringLiteral("centralwidget"));
    for (const QWidget* w : client->findChildren<QWidget*>()) {
        // Parts that Qt builds inside a control (a spin edit's editor) have no name.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            states.insert(w->objectName(), stateOf(w));
    }
    return states;
}
