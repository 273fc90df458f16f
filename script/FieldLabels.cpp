#include "FieldLabels.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString fieldLabel(const QString& field)
{
    // A field beside a check box goes by the box's caption; a coordinate by its row's and
    // column's labels.
    static const QHash<QString, QString> labels = {
        {u"NomeGM"_s, u"Название"_s},
        {u"FC_Chat"_s, u"Сообщение в чате"_s},
        {u"FC_Screen"_s, u"Сообщение на экране"_s},
        {u"FC_Screen_Time"_s, u"Сообщение на экране"_s},
        {u"FC_Money"_s, u"Дать денег игроку"_s},
        {u"Camera_X"_s, u"Камера X"_s},
        {u"Camera_Y"_s, u"Камера Y"_s},
        {u"Camera_Z"_s, u"Камера Z"_s},
        {u"Player_X"_s, u"Игрок X"_s},
        {u"Player_Y"_s, u"Игрок Y"_s},
        {u"Player_Z"_s, u"Игрок Z"_s},
        {u"Player_R"_s, u"Игрок R"_s},
        {u"Interior_ID"_s, u"Игрок в интерьере"_s},
        {u"Kill_Money"_s, u"Дать денег убийце"_s},
        {u"Kill_Score"_s, u"Дать очки убийце"_s},
        {u"TKill_Money"_s, u"Уменьшить деньги убийцы"_s},
        {u"TKill_Score"_s, u"Уменьшить очки убийцы"_s},
        {u"Classi_Button"_s, u"Игроки"_s},
        {u"Veicoli_Button"_s, u"Тачки"_s},
        {u"Armi_Button"_s, u"Предметы"_s},
    };
    return labels.value(field, field);
}

QString quoted(const QString& text)
{
    return u"\""_s + text + u"\""_s;
}
