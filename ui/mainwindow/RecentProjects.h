#pragma once

#include <functional>
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// The recent projects: up to eight files, the newest first, kept in the settings between
// runs and listed in a submenu ("&1 arena.vantrelo", the full path as its hint). Choosing an
// entry opens it through `open`; an entry whose file is gone is removed instead, with a note.
class RecentProjects : public QObject
{
public:
    using Opener = std::function<void(const QString& path)>;

    RecentProjects(QMenu* menu, Opener open, QWidget* window);

    // Puts `path` at the top, once.
    void add(const QString& path);
    void remove(const QString& path);
    // The most recent first.
    QStringList paths() const { return m_paths; }
    // The folder of the most recent project; empty when there is none.
    QString lastFolder() const;

private:
    void choose(const QString& path);
    void store();
    void rebuild();

    QMenu* m_menu;
    Opener m_open;
    QWidget* m_window;
    QStringList m_paths;
};
