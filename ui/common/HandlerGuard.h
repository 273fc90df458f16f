#pragma once

#include "AppError.h"
#include "common/MessageBoxes.h"

#include <exception>
#include <QString>
#include <utility>

class QWidget;

// Runs one event handler. An error ends the handler and is shown in the error box; the
// program goes on. Qt never sees an exception leave a slot. Each handler wraps its own body
// in it, so the handler is guarded however it is reached (a signal, a key filter, a
// constructor) and connections name the handler directly.
template <typename Handler> void guarded(QWidget* parent, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const AppError& error) {
        showErrorBox(parent, error.message());
    } catch (const std::exception& error) {
        showErrorBox(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorBox(parent, QStringLiteral("Unknown error"));
    }
}
