// The English translation: complete in its file, complete in the windows, and every text in
// either language fitting its control at the designed sizes. The Russian translation of the
// texts written in English: complete for the way from the form to a running server.

#include "about/ABOUT.h"
#include "common/Language.h"
#include "editors/Armi.h"
#include "editors/DM.h"
#include "editors/TM.h"
#include "editors/Veicoli.h"
#include "mainwindow/ScriptSaveDialog.h"
#include "MainWindowTesting.h"
#include "preview/Preview.h"
#include "serverwindows/CompileWindow.h"
#include "serverwindows/ServerWindow.h"

#include <functional>
#include <memory>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QtTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

bool hasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The language menu reads the same in both languages, so that anyone finds it.
bool bilingualOnPurpose(const QObject* owner)
{
    return owner->objectName() == u"Language1"_s || owner->objectName() == u"LanguageRussian"_s;
}

// Every window a user meets, open at once: the main window, the three line-list editors, the
// team editor with two teams, the preview, the About box, the save dialog, and the compile and
// server windows.
class OpenWindows
{
public:
    OpenWindows()
    {
        m_spawn.Team_Count = 2;
        auto* main = m_main.get();
        add(std::make_unique<TDM_Box>(main));
        add(std::make_unique<TVehicles_Box>(main));
        add(std::make_unique<TWeapons_Box>(main));
        add(std::make_unique<TTM_Box>(m_spawn, main));
        add(std::make_unique<TPreview_Box>(u"main()\n{\n}"_s, main));
        add(std::make_unique<TAboutBox>(main));
        add(std::make_unique<ScriptSaveDialog>(main));
        add(std::make_unique<CompileWindow>(main));
        add(std::make_unique<ServerWindow>(main));
    }

    QList<QWidget*> windows() const
    {
        QList<QWidget*> all{m_main.get()};
        for (const auto& window : m_others)
            all << window.get();
        return all;
    }

    const MainWindowDriver& main() const { return m_main; }

private:
    void add(std::unique_ptr<QWidget> window)
    {
        window->show();
        m_others.push_back(std::move(window));
    }

    SpawnData m_spawn;
    MainWindowDriver m_main;
    std::vector<std::unique_ptr<QWidget>> m_others;
};

// Every text a user can read in `window`: its title, its controls' captions, placeholders and
// hints, and its menus' titles, items and hints; each named after where it is.
QMap<QString, QString> visibleTexts(QWidget* window)
{
    QMap<QString, QString> texts;
    const auto note = [&](const QObject* owner, const QString& what, const QString& text) {
        if (!text.isEmpty() && !bilingualOnPurpose(owner))
            texts.insert(window->objectName() + u'/' + owner->objectName() + u'.' + what, text);
    };
    note(window, u"title"_s, window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A window's own controls only, not those of the windows it owns.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        note(w, u"toolTip"_s, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            note(w, u"text"_s, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            note(w, u"text"_s, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            note(w, u"title"_s, box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            note(w, u"placeholder"_s, edit->placeholderText());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            note(w, u"placeholder"_s, memo->placeholderText());
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->parentWidget() && menu->parentWidget()->window() != window)
            continue;
        note(menu, u"title"_s, menu->title());
        note(menu, u"toolTip"_s, menu->toolTip());
        note(menu, u"statusTip"_s, menu->statusTip());
        for (QAction* item : menu->actions()) {
            note(item, u"text"_s, item->text());
            note(item, u"toolTip"_s, item->toolTip());
            note(item, u"statusTip"_s, item->statusTip());
        }
    }
    return texts;
}

// The width a control's text needs with the control's own font and the style's margins, and
// the width the control has for it; a control that shows no text needs nothing.
struct Room
{
    int needed = 0;
    int available = 0;
};

Room roomOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
        return {label->sizeHint().width(), label->width()};
    if (auto* push = qobject_cast<QPushButton*>(w); push && !push->text().isEmpty()) {
        // sizeHint() would add the style's least button width, which the designed buttons
        // do not keep in either language.
        const QStyle* style = push->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        QString text = push->text();
        text.remove(u'&');
        return {push->fontMetrics().horizontalAdvance(text) + margins, push->width()};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return {w->sizeHint().width(), w->width()};
    if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty())
        return {box->minimumSizeHint().width(), box->width()};
    return {};
}

// What does not fit in `window`: a text wider than its control, a caption reaching into
// another control, a menu of the menu bar pushed out of it.
QStringList misfits(QWidget* window)
{
    QStringList found;
    const auto name = [window](const QObject* o) {
        return window->objectName() + u'/' + o->objectName();
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A window's own controls only, not those of the windows it owns.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        const Room room = roomOf(w);
        if (room.needed > room.available)
            found << u"%1 needs %2 px, has %3"_s.arg(name(w)).arg(room.needed).arg(room.available);
        // A caption fitted to its text must stay clear of the controls beside it.
        if (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty()) {
            for (QObject* sibling : w->parent()->children()) {
                auto* other = qobject_cast<QWidget*>(sibling);
                if (other && other != w && other->isVisibleTo(window) && !other->isWindow() &&
                    other->geometry().intersects(w->geometry()))
                    found << u"%1 overlaps %2"_s.arg(name(w), name(other));
            }
        }
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* entry : bar->actions()) {
            const QRect place = bar->actionGeometry(entry);
            if (place.isEmpty() || place.right() >= bar->width())
                found << u"%1 is not whole in the menu bar"_s.arg(name(entry->menu()));
        }
    }
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void translationFileIsComplete();
    void russianFileCoversTheServerPath();
    void englishWindowsHoldNoCyrillic();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
};

void TestTranslations::cleanup()
{
    applyLanguage(Language::Russian);
}

void TestTranslations::translationFileIsComplete()
{
    // The build names the folder relative to the test program's, as it does the fixtures'.
    QFile file(QCoreApplication::applicationDirPath() +
               QStringLiteral("/" VANTRELO_TRANSLATIONS "/vantrelo_en.ts"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QStringList faults;
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source"_s) {
            source = xml.readElementText();
        } else if (xml.name() == u"translation"_s) {
            ++messages;
            const QString type = xml.attributes().value(u"type"_s).toString();
            const QString text = xml.readElementText();
            if (!type.isEmpty())
                faults << u"%1: %2"_s.arg(type, source);
            if (text.isEmpty())
                faults << u"empty: "_s + source;
            if (hasCyrillic(text))
                faults << u"Cyrillic in the English text: "_s + text;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The contexts of the way from the script to a running server, whose texts are written in
// English and must read Russian in the Russian window.
const QStringList kServerPathContexts = {
    u"CompileWindow"_s,  u"CompilerCheck"_s,    u"CompilerLookup"_s, u"PasswordDialog"_s,
    u"ScriptName"_s,     u"ScriptSaveDialog"_s, u"ServerCommands"_s, u"ServerConfig"_s,
    u"ServerMessages"_s, u"ServerWindow"_s,
};

void TestTranslations::russianFileCoversTheServerPath()
{
    QFile file(QCoreApplication::applicationDirPath() +
               QStringLiteral("/" VANTRELO_TRANSLATIONS "/vantrelo_ru.ts"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    static const QRegularExpression kEnglishWord(u"[A-Za-z]{2,}"_s);
    QStringList faults;
    QString context;
    QString source;
    int checked = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name"_s) {
            context = xml.readElementText();
        } else if (xml.name() == u"source"_s) {
            source = xml.readElementText();
        } else if (xml.name() == u"translation"_s && kServerPathContexts.contains(context) &&
                   !hasCyrillic(source) && source.contains(kEnglishWord)) {
            ++checked;
            const bool unfinished = !xml.attributes().value(u"type"_s).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (unfinished || !hasCyrillic(text))
                faults << u"%1: %2"_s.arg(context, source);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(checked > 50);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The embedded translation is the one the window loads.
    applyLanguage(Language::Russian);
    QCOMPARE(QCoreApplication::translate("ServerWindow", "Server waits for players: %1"),
             u"Сервер ждёт игроков: %1"_s);
}

void TestTranslations::englishWindowsHoldNoCyrillic()
{
    applyLanguage(Language::English);
    const OpenWindows open;
    QMap<QString, QString> seen;
    for (QWidget* window : open.windows())
        seen.insert(visibleTexts(window));
    // The team match's controls show only in a team match.
    open.main().check(u"TM_Radio"_s);
    seen.insert(visibleTexts(open.main().get()));
    QStringList russian;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (hasCyrillic(it.value()))
            russian << it.key() + u": "_s + it.value();
    }
    const qsizetype texts = seen.size();
    QVERIFY(texts > 100);
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'\n')));

    // The same windows in Russian do hold it: the check reads what it should.
    applyLanguage(Language::Russian);
    QTRY_VERIFY(hasCyrillic(open.main().text(u"Crea"_s)));
}

void TestTranslations::textsFitTheirControls_data()
{
    QTest::addColumn<Language>("language");

    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
}

void TestTranslations::textsFitTheirControls()
{
    QFETCH(Language, language);
    if (isOffscreenOnWindows())
        QSKIP("Measured with the fonts the README installs: on Windows the offscreen platform "
              "has neither the system's faces nor its font substitution");

    applyLanguage(language);
    const OpenWindows open;
    QCOMPARE(open.main().text(u"Crea"_s),
             language == Language::English ? u"Generate"_s : u"Генерировать"_s);
    QStringList found;
    for (QWidget* window : open.windows())
        found << misfits(window);
    // The team match's controls show only in a team match.
    open.main().check(u"TM_Radio"_s);
    found << misfits(open.main().get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
