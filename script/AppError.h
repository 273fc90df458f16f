#pragma once

#include <QString>
#include <stdexcept>

// An error that ends the handler in which it arises. The window shows its message in the
// error box; the program goes on with the next event.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}

    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};
