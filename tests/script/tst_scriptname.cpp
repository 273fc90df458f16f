// The script's name: the one proposed from the gamemode's name, and what in a typed one
// troubles servers and file systems.
#include "ScriptName.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test fixture for proposedScriptName, scriptNameTrouble and scriptNameNote. Each slot ending
// in _data fills a table, and QTest runs the slot of the same name without the suffix once for
// every row, fetching that row's columns.
class TestScriptName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proposal_data();
    void proposal();
    void trouble_data();
    void trouble();
    void noteNamesEveryTroubleAndASaferName_data();
    void noteNamesEveryTroubleAndASaferName();
};

// Each row pairs a typed gamemode name with the exact name proposedScriptName must return. Because
// proposal() also runs scriptNameTrouble on the expected name, every expected value here must
// itself be free of any trouble.
void TestScriptName::proposal_data()
{
    QTest::addColumn<QString>("gamemode");
    QTest::addColumn<QString>("name");

    QTest::newRow("Russian words") << u"Арена Смерти"_s << u"arena_smerti"_s;
    // The whole lowercase alphabet in order, so this one row pins down the Latin form of every
    // letter; the hard and soft signs add nothing to the output.
    QTest::newRow("every Russian letter")
        << u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s << u"abvgdeezhziyklmnoprstufkhtschshshchyeyuya"_s;
    QTest::newRow("capital Cyrillic") << u"ЩУКА"_s << u"shchuka"_s;
    // The hard and soft signs vanish without leaving a gap, so "Подъезд" becomes "podezd" and not
    // "pod_ezd".
    QTest::newRow("signs dropped, not gaps") << u"Подъезд Всех Ночей"_s << u"podezd_vsekh_nochey"_s;
    QTest::newRow("Ukrainian letters") << u"Їжак і Ґанок"_s << u"yizhak_i_ganok"_s;
    QTest::newRow("Latin kept, lower-cased") << u"Deathmatch 2"_s << u"deathmatch_2"_s;
    QTest::newRow("accents dropped") << u"Café Ölmühle"_s << u"cafe_olmuhle"_s;
    // U+FB01 is a single ligature code point; it has to come out as the two letters "f" and "i",
    // giving "fight".
    QTest::newRow("ligature decomposed") << u"\uFB01ght"_s << u"fight"_s;
    QTest::newRow("runs of others collapse")
        << u"Team  --  Deathmatch!!! (v2)"_s << u"team_deathmatch_v2"_s;
    QTest::newRow("underscores count as gaps") << u"__my___mode__"_s << u"my_mode"_s;
    // The guillemets and the outer blanks are not letters or digits, so nothing is left of them at
    // either end.
    QTest::newRow("trimmed at both ends") << u"  «Арена»  "_s << u"arena"_s;
    QTest::newRow("mixed scripts") << u"Zona 51: Охота"_s << u"zona_51_okhota"_s;
    QTest::newRow("emoji between words") << u"Fire 🔥 Arena"_s << u"fire_arena"_s;
    // A null QString, like the two rows after it, leaves nothing usable, and the proposal falls
    // back to "gamemode".
    QTest::newRow("empty") << QString() << u"gamemode"_s;
    QTest::newRow("only signs") << u"!!! ??? ..."_s << u"gamemode"_s;
    QTest::newRow("only letters with no Latin form") << u"東京"_s << u"gamemode"_s;
    // 63 letters, a blank and "bbb" make 67 characters. The cut at 64 would keep the underscore
    // that replaced the blank as the last character, so the underscore is dropped as well and the
    // 63 a's remain.
    QTest::newRow("long name cut, no gap at its end")
        << (QString(63, u'a') + u" bbb"_s) << QString(63, u'a');
    // 70 letters that each give two Latin letters make 140 characters. The cut keeps the first 64,
    // which is 32 copies of "zh".
    QTest::newRow("long name cut at 64") << QString(70, u'ж') << u"zh"_s.repeated(32);
}

void TestScriptName::proposal()
{
    QFETCH(QString, gamemode);
    QFETCH(QString, name);

    // The comparison is exact, so the case, the separators and the length of the result all count.
    QCOMPARE(proposedScriptName(gamemode), name);
    // What is proposed draws no note.
    QVERIFY(!scriptNameTrouble(name).any());
}

// The columns are whether any blank was found, the characters that cause trouble in the order
// first seen with each listed once, and the character reported as a bad start. The start column is
// empty when the first character is acceptable.
void TestScriptName::trouble_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blanks");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("start");

    QTest::newRow("safe") << u"arena_smerti"_s << false << QString() << QString();
    QTest::newRow("capitals, digits, dash and dot inside")
        << u"My-Arena.v2"_s << false << QString() << QString();
    // An empty name is not counted as trouble here; it has no characters, no blanks and no start.
    QTest::newRow("empty") << QString() << false << QString() << QString();
    QTest::newRow("blank") << u"my arena"_s << true << QString() << QString();
    // A tab and a no-break space both count as blanks, and neither is listed among the characters.
    QTest::newRow("tab and no-break space") << u"a\tb\u00A0c"_s << true << QString() << QString();
    // "арена" has five letters but "а" appears twice, so the characters column holds four of them.
    QTest::newRow("Cyrillic, each letter once") << u"арена"_s << false << u"арен"_s << QString();
    QTest::newRow("leading dash") << u"-arena"_s << false << QString() << u"-"_s;
    QTest::newRow("leading dot") << u".arena"_s << false << QString() << u"."_s;
    // "@" and "=" are listed wherever they stand, not only at the start.
    QTest::newRow("at sign and equals anywhere") << u"@arena=1"_s << false << u"@="_s << QString();
    QTest::newRow("colon and shell signs")
        << u"a:b;c$d&e|f*g?h"_s << false << u":;$&|*?"_s << QString();
    QTest::newRow("quotes and brackets") << u"\"a'(b)<c>"_s << false << u"\"'()<>"_s << QString();
    QTest::newRow("backslash") << u"a\\b"_s << false << u"\\"_s << QString();
    QTest::newRow("accented letter") << u"café"_s << false << u"é"_s << QString();
    // The emoji is a surrogate pair, and both halves are reported together as one entry.
    QTest::newRow("emoji whole") << u"fire🔥"_s << false << u"🔥"_s << QString();
    // A leading dash is reported only as the start, not among the characters. Upper and lower case
    // count apart: "А" and "а" are both listed, while the later "е" and "р" are repeats and are
    // skipped, which gives "АренаСмти" and then ":".
    QTest::newRow("everything at once") << u"-Арена Смерти:"_s << true << u"АренаСмти:"_s << u"-"_s;
}

void TestScriptName::trouble()
{
    QFETCH(QString, name);
    QFETCH(bool, blanks);
    QFETCH(QString, characters);
    QFETCH(QString, start);

    const ScriptNameTrouble found = scriptNameTrouble(name);

    QCOMPARE(found.blanks, blanks);
    QCOMPARE(found.characters, characters);
    // found.start is a QChar. A null one is mapped to a null QString, so "no start trouble"
    // compares equal to the empty column.
    QCOMPARE(QString(found.start.isNull() ? QString() : QString(found.start)), start);
    // any() must be true exactly when at least one of the three kinds of trouble was found.
    QCOMPARE(found.any(), blanks || !characters.isEmpty() || !start.isEmpty());
    // The note and any() must agree: the note is empty exactly when nothing was found.
    QCOMPARE(scriptNameNote(name).isEmpty(), !found.any());
}

// Each row lists pieces the note must contain: the kind of trouble ("blanks", a quoted character,
// or "at the start") and a safer name in quotes.
void TestScriptName::noteNamesEveryTroubleAndASaferName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("named");

    // Only two of the Cyrillic letters are checked. The safer name is the same one
    // proposedScriptName gives for this text.
    QTest::newRow("blanks and Cyrillic")
        << u"Арена Смерти"_s
        << QStringList{u"blanks"_s, u"\"А\""_s, u"\"т\""_s, u"\"arena_smerti\""_s};
    QTest::newRow("leading dash") << u"-x"_s << QStringList{u"\"-\" at the start"_s, u"\"x\""_s};
    QTest::newRow("colon") << u"a:b"_s << QStringList{u"\":\""_s, u"\"a_b\""_s};
}

void TestScriptName::noteNamesEveryTroubleAndASaferName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, named);

    const QString note = scriptNameNote(name);

    // Each piece is looked for separately, so the order of the pieces in the note does not matter;
    // on failure the whole note is printed with the missing piece.
    for (const QString& part : named)
        QVERIFY2(note.contains(part), qPrintable(note + u" lacks "_s + part));
}

QTEST_GUILESS_MAIN(TestScriptName)
#include "tst_scriptname.moc"
