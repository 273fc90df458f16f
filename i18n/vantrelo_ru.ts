<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CompileWindow</name>
    <message>
        <source>Компиляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод компилятора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предупреждений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компиляция...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой компилятор: Сервер → Компилятор...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineListEditor</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change DeathMatch Spawnpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставьте строки AddPlayerClass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Vehicles Spawnpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставьте строки AddStaticVehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Weapons Spawnpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставьте строки AddStaticPickup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form has changed and is not saved as a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form has changed since the project &quot;%1&quot; was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDialogs</name>
    <message>
        <source>Vantrelo Projects (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>The project &quot;%1&quot; is gone; it has been removed from the recent projects.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptSaveDialog</name>
    <message>
        <source>PAWN Scripts (*.pwn)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Папка сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка сервера: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка сервера %1: скрипт теперь пишется для %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилятор PAWN (pawncc pawncc.exe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилятор: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a compiler now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компиляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed since Vantrelo wrote it. Replace it with the script of the form? The changes made in it will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &quot;%1&quot; the mode the server loads? This line is added to %2:

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &quot;%1&quot; the mode the server loads? In %2 the line

%3

becomes

%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: режим сервера — %2 (копия: %3.bak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server will not start while its rcon_password is &quot;changeme&quot;: in &quot;%1&quot;, change the line &quot;rcon_password changeme&quot; to a password of your own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerMessages</name>
    <message>
        <source>The mode&apos;s .amx is not in gamemodes/: compile the script there (Сервер → Компилировать), or correct the mode&apos;s name in the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refuses to start with the default rcon password: set a password of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mode was loaded: compile the script and let Vantrelo make it the server&apos;s mode (Сервер → Компилировать).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the line &quot;rcon_password changeme&quot; in server.cfg to a password of your own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер работает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is still running. Stop it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер остановлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server ended with exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpawnMemo</name>
    <message>
        <source>Вставить из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить из файла...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор: Dorvak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сайт: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Главная инфа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать имена игроков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать игроков на радаре</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дет матч</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Командный матч</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обьекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тачки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предметы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактир.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Генерировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При появлении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение в чате</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение на экране</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать денег игроку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Убийства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать денег убийце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать очки убийце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор игрока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Камера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок в интерьере</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Команды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить деньги убийцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить очки убийцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недавние проекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Топик помощи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate .PWN file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть проект...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Со&amp;хранить проект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the form as a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить проект &amp;как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the form as a project under another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the script before saving it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays program information, version number, and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to create a deathmatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to create a teammatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка сервера...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка сервера SA-MP или open.mp, в которой компилировать и запускать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилятор...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилятор pawncc и папка include вместо тех, что в папке сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать скрипт в gamemodes/ сервера и скомпилировать его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запустить сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запустить сервер с этим скриптом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check before saving:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the script anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPreview_Box</name>
    <message>
        <source>Сохранить...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предпросмотр</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTM_Box</name>
    <message>
        <source>Change TeamMatch Spawnpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название команды %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строки AddPlayerClass команды %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must insert a name for each team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must insert at least one spawnpoint for each team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypedFields</name>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение в чате</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение на экране</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать денег игроку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Камера X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Камера Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Камера Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок в интерьере</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать денег убийце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать очки убийце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить деньги убийцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить очки убийцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тачки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предметы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
