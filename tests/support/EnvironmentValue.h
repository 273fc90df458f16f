#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Sets an environment variable for the life of this object, then puts back what was there.
class EnvironmentValue
{
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// PATH with `folder` alone to look in for programs. On Windows the system's folders stay
// behind it: a program started from there finds its runtime's DLLs through PATH.
inline QByteArray searchPathOf(const QString& folder)
{
    QByteArray path = QFile::encodeName(QDir::toNativeSeparators(folder));
#ifdef Q_OS_WIN
    path += ';' + qgetenv("PATH");
#endif
    return path;
}
