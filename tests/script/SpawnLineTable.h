/*
 * Holds, as data only, the cases both checks run. Each row pairs a stored line with the reason
 * each target must give for refusing it and, for open.mp, the text the line turns into. The
 * refusal columns hold only a fragment of a reason, so one constant below serves every row refused
 * for the same cause. A row with an SA-MP refusal but an empty open.mp refusal marks a line that
 * only the open.mp declarations accept.
 */
#pragma once

// The table of the spawn-line check: stored lines, what the check says of each for SA-MP and
// for open.mp, and the line as written for open.mp. tst_spawnlinecheck checks the check
// against it; tst_pawncompile (with PAWNCC) compiles every row on both targets: a line that
// passes compiles with no error and no warning, a refused one does not compile clean.

#include <QString>

namespace SpawnLineTable {

// One case of the table. Both refusals empty means the line must pass on both targets. ompWritten
// is filled in the rows whose open.mp text differs from the stored line.
struct Row
{
    const char* name;
    QString line;
    QString sampRefusal; // a piece of the reason for SA-MP 0.3.7; empty when the line passes
    QString ompRefusal;  // likewise for open.mp
    QString ompWritten;  // the line as the open.mp script holds it; empty: unchanged
};

using namespace Qt::StringLiterals;

// Refuses a line lacking its final semicolon, whether the line ends at the closing parenthesis or
// a // comment follows it.
inline const QString kNoSemicolon = u"it has no \";\" at its end"_s;
// A backslash at the end of a // comment refuses the line even with a blank after it, while a
// backslash elsewhere in the comment passes.
inline const QString kCommentBackslash = u"its // comment ends in a backslash"_s;
// Any called name the includes do not declare, also in a second statement and for names that only
// extend a real one, such as AddPlayerClassX.
inline const QString kUndeclared = u"the includes declare no function named"_s;
// Too few, too many and no arguments all give this piece. On SA-MP it also refuses AddPlayerClass
// with its last four arguments left out, which open.mp accepts.
inline const QString kArgumentCount = u"arguments with the includes of"_s;
// Two commas with nothing between them, as in "1.0,, 3.0".
inline const QString kEmptyArgument = u"is empty"_s;
// Matches the start of both messages unpairedBracket returns: a parenthesis left open before the
// semicolon, or one closing too many.
inline const QString kUnpaired = u"its parentheses do not pair up"_s;
// A double quote opened in a second statement and never closed.
inline const QString kOpenQuote = u"in double quotes is never closed"_s;
inline const QString kOpenComment = u"it opens a /* comment that it does not close"_s;
// A fraction where an integer is declared, as 24.0 for a weapon or 0.5 for a colour. Whole numbers
// for coordinates pass.
inline const QString kNotWhole = u"must be a whole number"_s;
// Malformed numbers: two points, a point with no digits after it, an exponent with no point (1e5)
// and a letter among digits (41l).
inline const QString kBadNumber = u"which is no number the compiler reads"_s;
// Two values with no operator between them, as a missing comma in "1.0 2.0" gives; this is the
// pair valuesSideBySide reports.
inline const QString kSideBySide = u"with nothing between them"_s;
// "+1.0" is refused because + is among the operators isBinaryOnly lists. A minus in front, as in
// -1, passes.
inline const QString kBeginsWith = u"begins with"_s;
// An argument whose last token is an operator, as in "1.0-".
inline const QString kEndsWith = u"ends with"_s;
// A quoted text, such as "411", given for the model number.
inline const QString kText = u"a text in quotes where a number belongs"_s;
// Two semicolons in a row leave an empty statement between them.
inline const QString kEmptyStatement = u"it holds an empty statement"_s;
// A character outside the grammar, such as #, or a backslash with more text after it. A backslash
// as the last thing after the statement passes.
inline const QString kStrangeCharacter = u"a character the compiler does not read"_s;
// The spawn name written with no parentheses at all.
inline const QString kNoArguments = u"is not followed by its arguments in parentheses"_s;
// An operator after the closing parenthesis, as " + 1". mayFollowCall admits a comma, && or ||,
// and + is none of them.
inline const QString kAfterCall = u"stands between the closing parenthesis and the"_s;
// SA-MP refuses _ for an argument it declares with no default value. open.mp accepts it, as in the
// row with _ for the first weapon.
inline const QString kNoDefault = u"(the default value), but"_s;

// Rows come in three groups: lines that pass on both targets, lines only open.mp accepts, and
// lines both refuse. In the open.mp text a weapon of 0 becomes WEAPON_FIST, 24 becomes
// WEAPON_DEAGLE and 31 becomes WEAPON_M4. 19, -1 and a hex number keep their value under a WEAPON:
// tag, and a siren of 1 or 0 becomes true or false.
inline const Row kRows[] = {
    // What passes on both servers.
    {"the game's /save class line",
     u"AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0); // spawn"_s,
     {},
     {},
     u"AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,WEAPON_FIST,0,WEAPON_FIST,0,"
     "WEAPON_FIST,0); // spawn"_s},
    {"the game's /save vehicle line",
     u"AddStaticVehicle(411,1958.3783,1343.1572,15.3746,269.1425,0,1); // car"_s,
     {},
     {},
     {}},
    {"a blank before the parenthesis",
     u"AddPlayerClass (0, 1.0, 2.0, 3.0, 0.0, 24, 100, 0, 0, 0, 0);"_s,
     {},
     {},
     u"AddPlayerClass (0, 1.0, 2.0, 3.0, 0.0, WEAPON_DEAGLE, 100, WEAPON_FIST, 0, WEAPON_FIST, "
     "0);"_s},
    {"names and numbers mixed",
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, WEAPON_DEAGLE, 100, WEAPON_M4, 200, 0, 0);"_s,
     {},
     {},
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, WEAPON_DEAGLE, 100, WEAPON_M4, 200, WEAPON_FIST, "
     "0);"_s},
    {"weapons open.mp does not name, a minus, hex",
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 19, 1, -1, 0, 0x18, 5);"_s,
     {},
     {},
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, WEAPON:19, 1, WEAPON:-1, 0, WEAPON:0x18, 5);"_s},
    {"AddPlayerClassEx",
     u"AddPlayerClassEx(1, 0, 1.0, 2.0, 3.0, 0.0, 31, 200, 0, 0, 0, 0);"_s,
     {},
     {},
     u"AddPlayerClassEx(1, 0, 1.0, 2.0, 3.0, 0.0, WEAPON_M4, 200, WEAPON_FIST, 0, WEAPON_FIST, "
     "0);"_s},
    {"the siren as 1", u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, 1);"_s, {}, {},
     u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, true);"_s},
    {"the siren as 0", u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, 0);"_s, {}, {},
     u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600, false);"_s},
    {"the siren left out", u"AddStaticVehicleEx(411, 1.0, 2.0, 3.0, 90.0, -1, -1, 600);"_s, {},
     {}, {}},
    {"a pickup", u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0);"_s, {}, {}, {}},
    {"a pickup in a virtual world", u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0, -1);"_s, {}, {}, {}},
    {"whole-number coordinates", u"AddStaticVehicle(411, 1, 2, -3, 4, 0, 0);"_s, {}, {}, {}},
    {"two statements",
     u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0); AddStaticPickup(1240, 2, 4.0, 5.0, 6.0);"_s,
     {},
     {},
     {}},
    {"a second statement of another kind",
     u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0); print(\"pickup\");"_s,
     {},
     {},
     {}},
    {"a second class call",
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 0, 0, 0, 0, 0, 0);AddPlayerClass(1, 1.0, 2.0, 3.0, "
     "0.0, 0, 0, 0, 0, 0, 0);"_s,
     {},
     {},
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, WEAPON_FIST, 0, WEAPON_FIST, 0, WEAPON_FIST, 0);"
     "AddPlayerClass(1, 1.0, 2.0, 3.0, 0.0, WEAPON_FIST, 0, WEAPON_FIST, 0, WEAPON_FIST, 0);"_s},
    {"comments and a call among the arguments",
     u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, /* colours */ random(5), 1) /* ok */ ;"_s,
     {},
     {},
     {}},
    {"a line continuation after the statement",
     u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0); \\"_s,
     {},
     {},
     {}},
    {"a comment with a backslash inside", u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0); // C:\\x y"_s,
     {}, {}, {}},

    // Passes where the declaration allows it.
    {"weapons left out", u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 24, 100);"_s, kArgumentCount,
     {}, u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, WEAPON_DEAGLE, 100);"_s},
    {"a default value by _", u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, _, 0, 24, 50);"_s,
     kNoDefault, {}, u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, _, 0, WEAPON_DEAGLE, 50);"_s},

    // Refused on both.
    {"no semicolon", u"AddPlayerClass(0, 1958.33, 1343.12, 15.36, 269.15, 0, 0, 0, 0, 0, 0)"_s,
     kNoSemicolon, kNoSemicolon, {}},
    {"no semicolon before a comment",
     u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0) // car"_s, kNoSemicolon, kNoSemicolon, {}},
    {"a // comment ending in a backslash",
     u"AddPlayerClass(0, 1958.33, 1343.12, 15.36, 269.15, 0, 0, 0, 0, 0, 0); // C:\\skins\\"_s,
     kCommentBackslash, kCommentBackslash, {}},
    {"a // comment ending in a backslash and a blank",
     u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0); // C:\\skins\\ "_s, kCommentBackslash,
     kCommentBackslash, {}},
    {"AddPlayerClassX", u"AddPlayerClassX(0, 1.0, 2.0, 3.0, 0.0, 0, 0, 0, 0, 0, 0);"_s,
     kUndeclared, kUndeclared, {}},
    {"AddStaticPickupS", u"AddStaticPickupS(1242, 2, 1.0, 2.0, 3.0);"_s, kUndeclared, kUndeclared,
     {}},
    {"an undeclared second statement",
     u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0); AddStaticVehicles(411);"_s, kUndeclared,
     kUndeclared, {}},
    {"too few arguments", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0);"_s, kArgumentCount,
     kArgumentCount, {}},
    {"too few before the weapons", u"AddPlayerClass(0, 1.0, 2.0, 3.0);"_s, kArgumentCount,
     kArgumentCount, {}},
    {"too many arguments", u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0, 0, 0);"_s, kArgumentCount,
     kArgumentCount, {}},
    {"an empty argument", u"AddStaticVehicle(411, 1.0,, 3.0, 4.0, 0, 0);"_s, kEmptyArgument,
     kEmptyArgument, {}},
    {"no arguments", u"AddStaticPickup();"_s, kArgumentCount, kArgumentCount, {}},
    {"a parenthesis never closed", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0;"_s,
     kUnpaired, kUnpaired, {}},
    {"a parenthesis too many", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0));"_s, kUnpaired,
     kUnpaired, {}},
    {"a quote never closed",
     u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0); print(\"car);"_s, kOpenQuote, kOpenQuote,
     {}},
    {"a /* never closed", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0); /* red car"_s,
     kOpenComment, kOpenComment, {}},
    {"a fraction for a weapon",
     u"AddPlayerClass(0, 1.0, 2.0, 3.0, 0.0, 24.0, 100, 0, 0, 0, 0);"_s, kNotWhole, kNotWhole,
     {}},
    {"a fraction for a colour", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0.5, 0);"_s,
     kNotWhole, kNotWhole, {}},
    {"two points in a number", u"AddStaticVehicle(411, 1958.33.1, 2.0, 3.0, 4.0, 0, 0);"_s,
     kBadNumber, kBadNumber, {}},
    {"a point without digits after it", u"AddStaticVehicle(411, 1., 2.0, 3.0, 4.0, 0, 0);"_s,
     kBadNumber, kBadNumber, {}},
    {"an exponent without a point", u"AddStaticVehicle(411, 1e5, 2.0, 3.0, 4.0, 0, 0);"_s,
     kBadNumber, kBadNumber, {}},
    {"a letter in a number", u"AddStaticVehicle(41l, 1.0, 2.0, 3.0, 4.0, 0, 0);"_s, kBadNumber,
     kBadNumber, {}},
    {"a comma left out", u"AddStaticVehicle(411, 1.0 2.0, 3.0, 4.0, 0, 0);"_s, kSideBySide,
     kSideBySide, {}},
    {"a plus sign", u"AddStaticVehicle(411, +1.0, 2.0, 3.0, 4.0, 0, 0);"_s, kBeginsWith,
     kBeginsWith, {}},
    {"a minus at the end", u"AddStaticVehicle(411, 1.0-, 2.0, 3.0, 4.0, 0, 0);"_s, kEndsWith,
     kEndsWith, {}},
    {"a model in quotes", u"AddStaticVehicle(\"411\", 1.0, 2.0, 3.0, 4.0, 0, 0);"_s, kText, kText,
     {}},
    {"two semicolons", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0);;"_s, kEmptyStatement,
     kEmptyStatement, {}},
    {"a stray character", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0); #"_s,
     kStrangeCharacter, kStrangeCharacter, {}},
    {"a backslash inside the line", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0); \\ car"_s,
     kStrangeCharacter, kStrangeCharacter, {}},
    {"the name alone", u"AddStaticPickup"_s, kNoArguments, kNoArguments, {}},
    {"an operator after the call", u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0, 0) + 1;"_s,
     kAfterCall, kAfterCall, {}},
};

} // namespace SpawnLineTable
