#include "TypedFields.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using enum FieldKind;

// A field beside a check box goes by the box's caption; a coordinate by its row's and
// column's captions.
constexpr TypedField kFields[] = {
    {"NomeGM"_L1, "gamemode.name"_L1, QT_TRANSLATE_NOOP("TypedFields", "Название"), TextLiteral,
     &ScriptInput::NomeGM, nullptr, false, true},
    {"FC_Chat"_L1, "onConnect.chat.text"_L1, QT_TRANSLATE_NOOP("TypedFields", "Сообщение в чате"),
     TextLiteral, &ScriptInput::FC_Chat, &ScriptInput::FC_Chat_Check, false, false},
    {"FC_Screen"_L1, "onConnect.screen.text"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Сообщение на экране"), TextLiteral, &ScriptInput::FC_Screen,
     &ScriptInput::FC_Screen_Check, false, false},
    {"FC_Screen_Time"_L1, "onConnect.screen.seconds"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Сообщение на экране"), Seconds, &ScriptInput::FC_Screen_Time,
     &ScriptInput::FC_Screen_Check, false, false},
    {"FC_Money"_L1, "onConnect.money.amount"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Дать денег игроку"), WholeNumber, &ScriptInput::FC_Money,
     &ScriptInput::FC_Money_Check, false, false},
    {"Camera_X"_L1, "classSelection.camera.x"_L1, QT_TRANSLATE_NOOP("TypedFields", "Камера X"),
     Coordinate, &ScriptInput::Camera_X, nullptr, false, false},
    {"Camera_Y"_L1, "classSelection.camera.y"_L1, QT_TRANSLATE_NOOP("TypedFields", "Камера Y"),
     Coordinate, &ScriptInput::Camera_Y, nullptr, false, false},
    {"Camera_Z"_L1, "classSelection.camera.z"_L1, QT_TRANSLATE_NOOP("TypedFields", "Камера Z"),
     Coordinate, &ScriptInput::Camera_Z, nullptr, false, false},
    {"Player_X"_L1, "classSelection.player.x"_L1, QT_TRANSLATE_NOOP("TypedFields", "Игрок X"),
     Coordinate, &ScriptInput::Player_X, nullptr, false, false},
    {"Player_Y"_L1, "classSelection.player.y"_L1, QT_TRANSLATE_NOOP("TypedFields", "Игрок Y"),
     Coordinate, &ScriptInput::Player_Y, nullptr, false, false},
    {"Player_Z"_L1, "classSelection.player.z"_L1, QT_TRANSLATE_NOOP("TypedFields", "Игрок Z"),
     Coordinate, &ScriptInput::Player_Z, nullptr, false, false},
    {"Player_R"_L1, "classSelection.player.angle"_L1, QT_TRANSLATE_NOOP("TypedFields", "Игрок R"),
     Coordinate, &ScriptInput::Player_R, nullptr, false, false},
    {"Interior_ID"_L1, "classSelection.interior.id"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Игрок в интерьере"), WholeNumber, &ScriptInput::Interior_ID,
     &ScriptInput::Interior_ID_Check, false, false},
    {"Kill_Money"_L1, "onKill.money.amount"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Дать денег убийце"), WholeNumber, &ScriptInput::Kill_Money,
     &ScriptInput::Kill_Money_Check, false, false},
    {"Kill_Score"_L1, "onKill.score.amount"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Дать очки убийце"), WholeNumber, &ScriptInput::Kill_Score,
     &ScriptInput::Kill_Score_Check, false, false},
    {"TKill_Money"_L1, "teamKill.money.amount"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Уменьшить деньги убийцы"), WholeNumber,
     &ScriptInput::TKill_Money, &ScriptInput::TKill_Money_Check, true, false},
    {"TKill_Score"_L1, "teamKill.score.amount"_L1,
     QT_TRANSLATE_NOOP("TypedFields", "Уменьшить очки убийцы"), WholeNumber,
     &ScriptInput::TKill_Score, &ScriptInput::TKill_Score_Check, true, false},
};

} // namespace

std::span<const TypedField> typedFields()
{
    return kFields;
}

const TypedField* typedField(QStringView name)
{
    const auto* found =
        std::find_if(std::begin(kFields), std::end(kFields),
                     [name](const TypedField& field) { return field.name == name; });
    return found == std::end(kFields) ? nullptr : found;
}
