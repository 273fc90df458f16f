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
#include <source_location>

// Answers the modal windows that the code under test opens, in the order they come, from
// inside their exec(): each answer is given the next modal window shown.
//
// The set checks itself, so that a test cannot pass after it stopped reaching its windows:
// - a window that is not the one the next answer waits for, or that comes when no answer is
//   left, fails the test at once, naming the window and its title; it is closed so that the
//   test never hangs on it, and the answer stays for the window it waits for;
// - an answer still unused when the set ends fails the test at the line that gave it.
// Only the first failure of a test is reported: what follows it is its consequence.
//
// A check that fails inside an answer returns from the answer only, while the code under
// test goes on. The set then closes that window, drops its other answers and closes every
// later window quietly, so that the code under test returns; VERIFY_ANSWERED() in the test
// then ends the test function without a second, derived failure.
//
// An answer may open a modal window of its own (a colour dialog inside an editor): a later
// answer of the same set, or a set made inside the answer, takes it. While sets are nested
// only the newest one answers, and no set touches a window whose answer is still running.
class ModalAnswers : public QObject
{
public:
    explicit ModalAnswers(std::source_location made = std::source_location::current());
    ~ModalAnswers() override;

    // Runs `answer` on the next modal window, which must be a W named `objectName` (any
    // name when empty).
    template <typename W>
    void then(std::function<void(W*)> answer, const QString& objectName = QString(),
              std::source_location given = std::source_location::current())
    {
        const QString wanted =
            QString::fromLatin1(W::staticMetaObject.className()) +
            (objectName.isEmpty() ? QString() : QStringLiteral(" ") + objectName);
        m_answers.append({wanted, given,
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
    void thenMessageBox(MessageBoxSeen* seen,
                        std::source_location given = std::source_location::current());

    // Whether every answer has been used, and the windows that came unexpected so far: for a
    // check in the middle of a test; the set checks both itself when it ends.
    bool allAnswered() const { return m_answers.isEmpty(); }
    const QStringList& unexpected() const { return m_unexpected; }

    // Whether a check failed inside one of the answers, which ended the set's answering.
    bool abandoned() const { return m_abandoned; }

private:
    struct Answer
    {
        QString wanted;
        std::source_location given;
        std::function<bool(QWidget*)> fits;
        std::function<void(QWidget*)> run;
    };

    void lookAgainSoon();
    void look();
    void refuse(QWidget* modal);
    void abandon(QWidget* modal);
    void fail(const QString& message, const std::source_location& where) const;

    QList<Answer> m_answers;
    QStringList m_unexpected;
    std::source_location m_made;
    int m_exceptionsAtStart = 0;
    bool m_abandoned = false;
};

// Checks that every answer of `answers` was used, as QVERIFY(answers.allAnswered()) does.
// When the test has failed already (a check inside an answer returns from the answer
// only), ends the test function instead, reporting nothing more: what the test checks after
// that failure would report its consequences.
#define VERIFY_ANSWERED(answers)                                                                   \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
        QVERIFY((answers).allAnswered());                                                          \
    } while (false)

using MessageBoxSeen = ModalAnswers::MessageBoxSeen;

// What `box` shows now.
MessageBoxSeen messageBoxSeen(const QMessageBox* box);

// Answers an open colour dialog as a user does: a valid `choice` is picked, then confirmed
// with OK or, when `confirm` is false, abandoned with Escape; an invalid one only cancels.
void answerColourDialog(QColorDialog* dialog, const QColor& choice, bool confirm = true);

// Confirms `path` in a save dialog: goes to its folder, puts its name in the name field and
// accepts. (selectFile() leaves a focused name field alone.)
void confirmName(QFileDialog* dialog, const QString& path);
