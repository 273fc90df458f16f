/*
 * Keeps a list of at most eight absolute project paths, newest first, in QSettings and mirrors it
 * in a submenu. The constructor reads the stored list, cut to eight, and builds the menu once.
 * Every change goes through add or remove and then store, which writes the settings and calls
 * rebuild to replace all menu entries. An entry's trigger runs choose, which opens the file
 * through the opener if it still exists, and otherwise drops it with a warning.
 */
#include "mainwindow/RecentProjects.h"

#include "common/HandlerGuard.h"
#include "common/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMostEntries = 8;
const QString kKey = u"recentProjects"_s;

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RecentProjects::RecentProjects(QMenu* menu, Opener open, QWidget* window)
    : QObject(menu), m_menu(menu), m_open(std::move(open)), m_window(window)
{
    m_paths = QSettings().value(kKey).toStringList().mid(0, kMostEntries);
    rebuild();
}

void RecentProjects::add(const QString& path)
{
    // Removing before prepending keeps each path in the list once, so adding a listed path moves
    // it to the top. With eight already listed, a ninth new path makes nine entries, and mid then
    // cuts off the oldest.
    m_paths.removeAll(absolute(path));
    m_paths.prepend(absolute(path));
    m_paths = m_paths.mid(0, kMostEntries);
    store();
}

void RecentProjects::remove(const QString& path)
{
    m_paths.removeAll(absolute(path));
    store();
}

QString RecentProjects::lastFolder() const
{
    return m_paths.isEmpty() ? QString() : QFileInfo(m_paths.constFirst()).absolutePath();
}

void RecentProjects::choose(const QString& path)
{
    guarded(m_window, [this, path] {
        if (QFileInfo(path).isFile()) {
            m_open(path);
            return;
        }
        remove(path);
        showWarningBox(m_window, QCoreApplication::translate(
                                     "RecentProjects", "The project \"%1\" is gone; it has been "
                                                       "removed from the recent projects.")
                                     .arg(QDir::toNativeSeparators(path)));
    });
}

void RecentProjects::store()
{
    QSettings().setValue(kKey, m_paths);
    rebuild();
}

void RecentProjects::rebuild()
{
    // An entry may be rebuilt away while its own trigger runs: it goes once that is over.
    for (QAction* old : m_menu->actions()) {
        m_menu->removeAction(old);
        old->deleteLater();
    }
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        const QString path = m_paths.at(i);
        QAction* entry =
            m_menu->addAction(u"&%1 %2"_s.arg(QString::number(i + 1),
                                              QFileInfo(path).fileName().replace(u'&', u"&&"_s)),
                              [this, path] { choose(path); });
        entry->setObjectName(u"RecentProject%1"_s.arg(i + 1));
        entry->setStatusTip(QDir::toNativeSeparators(path));
    }
    m_menu->setEnabled(!m_paths.isEmpty());
}
