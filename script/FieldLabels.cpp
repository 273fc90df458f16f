#include "FieldLabels.h"

#include "TypedFields.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString fieldLabel(const QString& field)
{
    if (const TypedField* typed = typedField(field))
        return typed->label.toString();
    // The list buttons go by the labels of their counts.
    static const QHash<QString, QString> lists = {
        {u"Classi_Button"_s, u"Игроки"_s},
        {u"Veicoli_Button"_s, u"Тачки"_s},
        {u"Armi_Button"_s, u"Предметы"_s},
    };
    return lists.value(field, field);
}

QString quoted(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}
