#include "mainwindow/KeyFilters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

BeepHook& beepHook()
{
    static BeepHook hook;
    return hook;
}

} // namespace

std::optional<char16_t> typedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Alt and Meta combinations are menu keys and shortcuts; they type nothing into a field.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int key = event.key();
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char16_t(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return u'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Escape:
        return char16_t(27);
    default:
        break;
    }
    const QString text = event.text();
    // Tab, Delete and the like report control characters on some platforms; they move the
    // caret or the focus and type nothing.
    if (text.isEmpty() || text.front().unicode() < 32 || text.front().unicode() == 127)
        return std::nullopt;
    return text.front().unicode();
}

bool soloFloatAllows(char16_t character)
{
    return character == 3 || character == 8 || character == 22 || character == u'-' ||
           character == u'.' || (character >= u'0' && character <= u'9');
}

bool soloInteriPositiviAllows(char16_t character)
{
    return character == 8 || (character >= u'0' && character <= u'9');
}

BeepHook setBeepHook(BeepHook hook)
{
    BeepHook previous = std::move(beepHook());
    beepHook() = std::move(hook);
    return previous;
}

void systemBeep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void cancelCharacter(char16_t& character)
{
    character = 0;
    systemBeep();
}

KeyPressFilter::KeyPressFilter(KeyPressHandler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{}

void KeyPressFilter::attachTo(QWidget* field)
{
    field->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    std::optional<char16_t> character = typedCharacter(*keyEvent);
    if (!character)
        return false;
    m_handler(watched, *character);
    // A cancelled character is swallowed: the field never sees the key.
    return *character == 0;
}
