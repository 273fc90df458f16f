#include "ModalTesting.h"

#include <exception>
#include <QTimer>

namespace {

QList<ModalAnswers*>& liveSets()
{
    static QList<ModalAnswers*> sets;
    return sets;
}

// Windows whose answers are running, whichever set gave them.
QList<QPointer<QWidget>>& inAnswer()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The modal window nobody is answering yet, if one is showing.
QWidget* waitingModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || inAnswer().contains(modal))
        return nullptr;
    return modal;
}

QString describe(const QWidget* modal)
{
    QString text = QString::fromLatin1(modal->metaObject()->className());
    if (!modal->objectName().isEmpty())
        text += QStringLiteral(" ") + modal->objectName();
    text += QStringLiteral(" titled \"") + modal->windowTitle() + QStringLiteral("\"");
    if (auto* box = qobject_cast<const QMessageBox*>(modal))
        text += QStringLiteral(" saying \"") + box->text() + QStringLiteral("\"");
    return text;
}

void dismiss(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace

ModalAnswers::ModalAnswers(std::source_location made)
    : m_made(made), m_exceptionsAtStart(std::uncaught_exceptions())
{
    liveSets().append(this);
    lookAgainSoon();
}

ModalAnswers::~ModalAnswers()
{
    // A window opened without exec() may not have been looked at yet.
    if (liveSets().constLast() == this) {
        if (QWidget* modal = waitingModal())
            m_abandoned ? dismiss(modal) : refuse(modal);
    }
    liveSets().removeOne(this);
    // An exception on its way out is the test's failure already.
    if (std::uncaught_exceptions() > m_exceptionsAtStart)
        return;
    if (!m_answers.isEmpty()) {
        QStringList wanted;
        for (const Answer& answer : std::as_const(m_answers))
            wanted << answer.wanted;
        fail(QStringLiteral("the modal window answered here never came: ") +
                 wanted.join(QStringLiteral(", then ")),
             m_answers.constFirst().given);
    }
}

MessageBoxSeen messageBoxSeen(const QMessageBox* box)
{
    return {box->icon(),
            box->windowTitle(),
            box->text(),
            box->standardButtons(),
            int(box->buttons().size()),
            box->frameGeometry()};
}

void ModalAnswers::thenMessageBox(MessageBoxSeen* seen, std::source_location given)
{
    then<QMessageBox>(
        [seen](QMessageBox* box) {
            *seen = messageBoxSeen(box);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        },
        QString(), given);
}

// Each look is a fresh single-shot timer: a repeating one would not fire again while its
// own answer waits in a nested exec().
void ModalAnswers::lookAgainSoon()
{
    QTimer::singleShot(5, this, [this] { look(); });
}

void ModalAnswers::look()
{
    lookAgainSoon();
    if (liveSets().constLast() != this)
        return;
    QWidget* modal = waitingModal();
    if (!modal)
        return;
    if (m_abandoned) {
        dismiss(modal);
        return;
    }
    if (m_answers.isEmpty() || !m_answers.constFirst().fits(modal)) {
        refuse(modal);
        return;
    }
    const Answer answer = m_answers.takeFirst();
    const bool failedBefore = QTest::currentTestFailed();
    const QPointer<QWidget> answered = modal;
    inAnswer().append(modal);
    answer.run(modal);
    inAnswer().removeIf([modal](const QPointer<QWidget>& w) { return !w || w == modal; });
    if (!failedBefore && QTest::currentTestFailed())
        abandon(answered);
}

// After a check failed inside an answer: the answer returned early and may have left its
// window open, and the answers after it were written for a test that went on as planned.
void ModalAnswers::abandon(QWidget* modal)
{
    m_abandoned = true;
    m_answers.clear();
    if (modal && modal->isVisible())
        dismiss(modal);
}

// Notes, reports and closes a window no answer waits for.
void ModalAnswers::refuse(QWidget* modal)
{
    const bool waiting = !m_answers.isEmpty();
    const QString note =
        QStringLiteral("unexpected modal window ") + describe(modal) +
        (waiting ? QStringLiteral(" while waiting for ") + m_answers.constFirst().wanted
                 : QString());
    m_unexpected << note;
    dismiss(modal);
    fail(note, waiting ? m_answers.constFirst().given : m_made);
}

void ModalAnswers::fail(const QString& message, const std::source_location& where) const
{
    if (QTest::currentTestFailed())
        return;
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

void answerColourDialog(QColorDialog* dialog, const QColor& choice, bool confirm)
{
    if (choice.isValid())
        dialog->setCurrentColor(choice);
    if (!choice.isValid() || !confirm) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void confirmName(QFileDialog* dialog, const QString& path)
{
    const QFileInfo target(path);
    dialog->setDirectory(target.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(target.fileName());
    else
        dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept() is protected
}
