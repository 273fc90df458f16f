#pragma once

#include <functional>
#include <optional>
#include <QObject>

class QKeyEvent;
class QWidget;

// The character a key press types, as the number fields' filters see it: Ctrl+A..Ctrl+Z give
// 1..26, Backspace 8, Enter 13, Escape 27, any other key the first character it types.
// nullopt for keys that type no character (arrows, Home, End, Delete, Tab, function keys,
// Alt and Meta combinations); those are never filtered.
std::optional<char16_t> typedCharacter(const QKeyEvent& event);

// The allowed sets. Coordinates: Ctrl+C 3, Backspace 8, Ctrl+V 22, "-", "." and the digits.
// Whole numbers: Backspace and the digits.
bool soloFloatAllows(char16_t character);
bool soloInteriPositiviAllows(char16_t character);

// The default system beep, through a hook so that tests can count it. Passing an empty
// function restores QApplication::beep(); the previous hook is returned.
using BeepHook = std::function<void()>;
BeepHook setBeepHook(BeepHook hook);
void systemBeep();

// Cancels a typed character the way the filters do: the null character and one beep.
void cancelCharacter(char16_t& character);

// A key press handler: receives the field and its typed character by reference and cancels
// the character by setting it to 0.
using KeyPressHandler = std::function<void(QObject* sender, char16_t& character)>;

// Runs a key press handler for every typed character of the fields it is attached to and
// swallows the key when the handler cancels the character.
class KeyPressFilter : public QObject
{
public:
    KeyPressFilter(KeyPressHandler handler, QObject* parent);

    void attachTo(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPressHandler m_handler;
};
