#include "FieldLabels.h"

#include "TypedFields.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString typedFieldLabel(const TypedField& field)
{
    return QCoreApplication::translate("TypedFields", field.label);
}

namespace {

// One row a list, in the order of SpawnList.
struct SpawnListNames
{
    const char16_t* button;
    const char* label; // the caption of the list's count
    const char16_t* lines;
};

constexpr SpawnListNames kSpawnLists[] = {
    {u"Classi_Button", QT_TRANSLATE_NOOP("TypedFields", "Игроки"), u"the class lines"},
    {u"Veicoli_Button", QT_TRANSLATE_NOOP("TypedFields", "Тачки"), u"the vehicle lines"},
    {u"Armi_Button", QT_TRANSLATE_NOOP("TypedFields", "Предметы"), u"the pickup lines"},
};

const SpawnListNames& namesOf(SpawnList list)
{
    return kSpawnLists[static_cast<int>(list)];
}

} // namespace

QString fieldLabel(const QString& field)
{
    if (const TypedField* typed = typedField(field))
        return typedFieldLabel(*typed);
    // The list buttons go by the labels of their counts.
    for (const SpawnListNames& list : kSpawnLists) {
        if (field == QStringView(list.button))
            return QCoreApplication::translate("TypedFields", list.label);
    }
    return field;
}

QString spawnListButton(SpawnList list)
{
    return QString::fromUtf16(namesOf(list).button);
}

QString citedSpawnList(SpawnList list)
{
    const SpawnListNames& names = namesOf(list);
    return u"%1 (%2)"_s.arg(QString::fromUtf16(names.lines),
                            quoted(QCoreApplication::translate("TypedFields", names.label)));
}
