#pragma once

// Helpers for driving the spawn-point editors' modal windows from a test.

#include <functional>
#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Watches for one modal window; see whenModal(). Stops watching when it goes out of scope,
// so a watch that was never answered cannot answer a later test's window.
class ModalWatch
{
public:
    ModalWatch(QTimer* timer, std::shared_ptr<bool> answered)
        : m_timer(timer), m_answered(std::move(answered))
    {}
    ModalWatch(ModalWatch&&) = default;
    ModalWatch& operator=(ModalWatch&&) = default;
    ~ModalWatch()
    {
        if (m_timer)
            m_timer->deleteLater();
    }

    bool answered() const { return *m_answered; }

private:
    QPointer<QTimer> m_timer;
    std::shared_ptr<bool> m_answered;
};

// Runs `answer` on the next modal window of type W (with `objectName`, when given) as soon
// as it is shown, from inside its exec(). A window that never shows up must not hang the
// run: after a while the current modal window is closed and answered() stays false.
template <typename W>
[[nodiscard]] ModalWatch whenModal(std::function<void(W*)> answer, const QString& objectName = {})
{
    auto answered = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer deadline(10000);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (window && window->isVisible() &&
            (objectName.isEmpty() || window->objectName() == objectName)) {
            timer->stop();
            *answered = true;
            answer(window);
            return;
        }
        if (deadline.hasExpired()) {
            timer->stop();
            if (QWidget* stray = QApplication::activeModalWidget())
                stray->close();
        }
    });
    timer->start();
    return ModalWatch(timer, answered);
}

// Replaces a memo's whole text the way a user does: select all, paste.
inline void pasteInto(QPlainTextEdit* memo, const QString& text)
{
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(memo, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
}

// Finds a named child and fails loudly (in the caller's check) when it is missing.
template <typename T> T* child(const QObject* parent, const QString& name)
{
    return parent ? parent->findChild<T*>(name) : nullptr;
}

// Answers an open colour dialog: a valid `choice` is picked and confirmed, an invalid one
// cancels with Escape.
inline void answerColourDialog(QColorDialog* dialog, const QColor& choice)
{
    if (!choice.isValid()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    dialog->setCurrentColor(choice);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}
