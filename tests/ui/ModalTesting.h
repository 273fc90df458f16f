#pragma once

// Answering the modal windows that the code under test opens and waits on.

#include <functional>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Answers the modal windows that the code under test opens, in the order they come, from
// inside their exec(): each answer is given the next modal window shown. A window that is
// not the one the next answer waits for, or that comes when no answer is left, is noted in
// unexpected() and closed, so that a test never hangs on it; the answer stays for the
// window it waits for.
//
// An answer may open a modal window of its own (a colour dialog inside an editor): a later
// answer of the same set, or a set made inside the answer, takes it. While sets are nested
// only the newest one answers, and no set touches a window whose answer is still running.
class ModalAnswers : public QObject
{
public:
    ModalAnswers()
    {
        liveSets().append(this);
        lookAgainSoon();
    }
    ~ModalAnswers() override { liveSets().removeOne(this); }

    // Runs `answer` on the next modal window, which must be a W named `objectName` (any
    // name when empty).
    template <typename W>
    void then(std::function<void(W*)> answer, const QString& objectName = QString())
    {
        const QString wanted =
            QString::fromLatin1(W::staticMetaObject.className()) +
            (objectName.isEmpty() ? QString() : QStringLiteral(" ") + objectName);
        m_answers.append({wanted,
                          [objectName](QWidget* modal) {
                              return qobject_cast<W*>(modal) &&
                                     (objectName.isEmpty() || modal->objectName() == objectName);
                          },
                          [answer = std::move(answer)](QWidget* modal) {
                              answer(static_cast<W*>(modal));
                          }});
    }

    // What a message box showed.
    struct MessageBoxSeen
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
        QRect frame;
    };

    // Notes a message box's contents and presses its OK button.
    void thenMessageBox(MessageBoxSeen* seen)
    {
        then<QMessageBox>([seen](QMessageBox* box) {
            *seen = {box->icon(),
                     box->windowTitle(),
                     box->text(),
                     box->standardButtons(),
                     int(box->buttons().size()),
                     box->frameGeometry()};
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        });
    }

    bool allAnswered() const { return m_answers.isEmpty(); }
    const QStringList& unexpected() const { return m_unexpected; }

private:
    struct Answer
    {
        QString wanted;
        std::function<bool(QWidget*)> fits;
        std::function<void(QWidget*)> run;
    };

    // Each look is a fresh single-shot timer: a repeating one would not fire again while its
    // own answer waits in a nested exec().
    void lookAgainSoon()
    {
        QTimer::singleShot(5, this, [this] { look(); });
    }

    void look()
    {
        lookAgainSoon();
        if (liveSets().constLast() != this)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || inAnswer().contains(modal))
            return;
        if (m_answers.isEmpty() || !m_answers.constFirst().fits(modal)) {
            m_unexpected << QStringLiteral("unexpected ") + describe(modal) +
                                (m_answers.isEmpty() ? QString()
                                                     : QStringLiteral(" while waiting for ") +
                                                           m_answers.constFirst().wanted);
            dismiss(modal);
            return;
        }
        const Answer answer = m_answers.takeFirst();
        inAnswer().append(modal);
        answer.run(modal);
        inAnswer().removeIf([modal](const QPointer<QWidget>& w) { return !w || w == modal; });
    }

    static QString describe(const QWidget* modal)
    {
        return QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" ") +
               modal->objectName() + QStringLiteral(" \"") + modal->windowTitle() +
               QStringLiteral("\"");
    }

    static void dismiss(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    static QList<ModalAnswers*>& liveSets()
    {
        static QList<ModalAnswers*> sets;
        return sets;
    }

    // Windows whose answers are running, whichever set gave them.
    static QList<QPointer<QWidget>>& inAnswer()
    {
        static QList<QPointer<QWidget>> windows;
        return windows;
    }

    QList<Answer> m_answers;
    QStringList m_unexpected;
};

using MessageBoxSeen = ModalAnswers::MessageBoxSeen;

// Answers an open colour dialog as a user does: a valid `choice` is picked, then confirmed
// with OK or, when `confirm` is false, abandoned with Escape; an invalid one only cancels.
inline void answerColourDialog(QColorDialog* dialog, const QColor& choice, bool confirm = true)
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

// Confirms `path` in a save dialog: goes to its folder, puts its name in the name field and
// accepts. (selectFile() leaves a focused name field alone.)
inline void confirmName(QFileDialog* dialog, const QString& path)
{
    const QFileInfo target(path);
    dialog->setDirectory(target.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(target.fileName());
    else
        dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept() is protected
}
