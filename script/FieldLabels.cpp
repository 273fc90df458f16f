#include "FieldLabels.h"

#include "TypedFields.h"

#include <QCoreApplication>
#include <QHash>

using namespace Qt::StringLiterals;

QString typedFieldLabel(const TypedField& field)
{
    return QCoreApplication::translate("TypedFields", field.label);
}

QString fieldLabel(const QString& field)
{
    if (const TypedField* typed = typedField(field))
        return typedFieldLabel(*typed);
    // The list buttons go by the labels of their counts.
    static const QHash<QString, const char*> lists = {
        {u"Classi_Button"_s, QT_TRANSLATE_NOOP("TypedFields", "Игроки")},
        {u"Veicoli_Button"_s, QT_TRANSLATE_NOOP("TypedFields", "Тачки")},
        {u"Armi_Button"_s, QT_TRANSLATE_NOOP("TypedFields", "Предметы")},
    };
    const char* list = lists.value(field);
    return list ? QCoreApplication::translate("TypedFields", list) : field;
}
