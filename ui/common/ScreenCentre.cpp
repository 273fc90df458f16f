/*
 * Centres a window's whole frame on its screen, else the primary screen; with neither, it stays
 * put.
 */
#include "common/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window)
{
    const QScreen* shownOn = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(shownOn->geometry().center());
    window->move(frame.topLeft());
}
