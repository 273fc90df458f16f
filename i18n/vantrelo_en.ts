<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CompileWindow</name>
    <message>
        <source>Компиляция</source>
        <translation>Compiling</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Вывод компилятора</source>
        <translation>Compiler output</translation>
    </message>
    <message>
        <source>Копировать вывод</source>
        <translation>Copy output</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>ошибок</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>предупреждения</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>предупреждений</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>Компиляция...</source>
        <translation>Compiling...</translation>
    </message>
    <message>
        <source>Готово: %1 (%2)</source>
        <translation>Done: %1 (%2)</translation>
    </message>
    <message>
        <source>Другой компилятор: Сервер → Компилятор...</source>
        <translation>Another compiler: Server → Compiler...</translation>
    </message>
</context>
<context>
    <name>LineListEditor</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change DeathMatch Spawnpoint</source>
        <translation>Change DeathMatch Spawnpoint</translation>
    </message>
    <message>
        <source>Вставьте строки AddPlayerClass</source>
        <translation>Paste AddPlayerClass lines here</translation>
    </message>
    <message>
        <source>Change Vehicles Spawnpoint</source>
        <translation>Change Vehicles Spawnpoint</translation>
    </message>
    <message>
        <source>Вставьте строки AddStaticVehicle</source>
        <translation>Paste AddStaticVehicle lines here</translation>
    </message>
    <message>
        <source>Change Weapons Spawnpoint</source>
        <translation>Change Weapons Spawnpoint</translation>
    </message>
    <message>
        <source>Вставьте строки AddStaticPickup</source>
        <translation>Paste AddStaticPickup lines here</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The form has changed and is not saved as a project.</source>
        <translation>The form has changed and is not saved as a project.</translation>
    </message>
    <message>
        <source>The form has changed since the project &quot;%1&quot; was saved.</source>
        <translation>The form has changed since the project &quot;%1&quot; was saved.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
</context>
<context>
    <name>ProjectDialogs</name>
    <message>
        <source>Vantrelo Projects (*.%1)</source>
        <translation>Vantrelo Projects (*.%1)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>The project &quot;%1&quot; is gone; it has been removed from the recent projects.</source>
        <translation>The project &quot;%1&quot; is gone; it has been removed from the recent projects.</translation>
    </message>
</context>
<context>
    <name>ScriptSaveDialog</name>
    <message>
        <source>PAWN Scripts (*.pwn)</source>
        <translation>PAWN Scripts (*.pwn)</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Папка сервера</source>
        <translation>Server folder</translation>
    </message>
    <message>
        <source>Папка сервера: %1</source>
        <translation>Server folder: %1</translation>
    </message>
    <message>
        <source>Папка сервера %1: скрипт теперь пишется для %2</source>
        <translation>Server folder %1: the script is now written for %2</translation>
    </message>
    <message>
        <source>Компилятор</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Компилятор PAWN (pawncc pawncc.exe)</source>
        <translation>PAWN compiler (pawncc pawncc.exe)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Папка include</source>
        <translation>Include folder</translation>
    </message>
    <message>
        <source>Компилятор: %1</source>
        <translation>Compiler: %1</translation>
    </message>
    <message>
        <source>Choose a compiler now?</source>
        <translation>Choose a compiler now?</translation>
    </message>
    <message>
        <source>Компиляция</source>
        <translation>Compiling</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed since Vantrelo wrote it. Replace it with the script of the form? The changes made in it will be lost.</source>
        <translation>&quot;%1&quot; was changed since Vantrelo wrote it. Replace it with the script of the form? The changes made in it will be lost.</translation>
    </message>
    <message>
        <source>Make &quot;%1&quot; the mode the server loads? This line is added to %2:

%3</source>
        <translation>Make &quot;%1&quot; the mode the server loads? This line is added to %2:

%3</translation>
    </message>
    <message>
        <source>Make &quot;%1&quot; the mode the server loads? In %2 the line

%3

becomes

%4</source>
        <translation>Make &quot;%1&quot; the mode the server loads? In %2 the line

%3

becomes

%4</translation>
    </message>
    <message>
        <source>Режим сервера</source>
        <translation>Server&apos;s mode</translation>
    </message>
    <message>
        <source>%1: режим сервера — %2 (копия: %3.bak)</source>
        <translation>%1: the server&apos;s mode is now %2 (copy: %3.bak)</translation>
    </message>
    <message>
        <source>The server will not start while its rcon_password is &quot;changeme&quot;: in &quot;%1&quot;, change the line &quot;rcon_password changeme&quot; to a password of your own.</source>
        <translation>The server will not start while its rcon_password is &quot;changeme&quot;: in &quot;%1&quot;, change the line &quot;rcon_password changeme&quot; to a password of your own.</translation>
    </message>
</context>
<context>
    <name>ServerMessages</name>
    <message>
        <source>The mode&apos;s .amx is not in gamemodes/: compile the script there (Сервер → Компилировать), or correct the mode&apos;s name in the configuration.</source>
        <translation type="unfinished">The mode&apos;s .amx is not in gamemodes/: compile the script there (Server → Compile), or correct the mode&apos;s name in the configuration.</translation>
    </message>
    <message>
        <source>The server refuses to start with the default rcon password: set a password of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mode was loaded: compile the script and let Vantrelo make it the server&apos;s mode (Сервер → Компилировать).</source>
        <translation type="unfinished">No mode was loaded: compile the script and let Vantrelo make it the server&apos;s mode (Server → Compile).</translation>
    </message>
    <message>
        <source>Change the line &quot;rcon_password changeme&quot; in server.cfg to a password of your own.</source>
        <translation type="unfinished">Change the line &quot;rcon_password changeme&quot; in server.cfg to a password of your own.</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Сервер работает</source>
        <translation>Server running</translation>
    </message>
    <message>
        <source>The server is still running. Stop it?</source>
        <translation>The server is still running. Stop it?</translation>
    </message>
    <message>
        <source>Сервер остановлен</source>
        <translation>Server stopped</translation>
    </message>
    <message>
        <source>The server crashed.</source>
        <translation>The server crashed.</translation>
    </message>
    <message>
        <source>The server ended with exit status %1.</source>
        <translation>The server ended with exit status %1.</translation>
    </message>
</context>
<context>
    <name>SpawnMemo</name>
    <message>
        <source>Вставить из файла</source>
        <translation>Insert from file</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Вставить из файла...</source>
        <translation>Insert from file...</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Автор: Dorvak</source>
        <translation>Author: Dorvak</translation>
    </message>
    <message>
        <source>Сайт: </source>
        <translation>Site: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>Главная инфа</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Показать имена игроков</source>
        <translation>Show player names</translation>
    </message>
    <message>
        <source>Показать игроков на радаре</source>
        <translation>Show players on radar</translation>
    </message>
    <message>
        <source>Дет матч</source>
        <translation>Deathmatch</translation>
    </message>
    <message>
        <source>Командный матч</source>
        <translation>Team match</translation>
    </message>
    <message>
        <source>Обьекты</source>
        <translation>Spawns</translation>
    </message>
    <message>
        <source>Игроки:</source>
        <translation>Classes:</translation>
    </message>
    <message>
        <source>Тачки:</source>
        <translation>Vehicles:</translation>
    </message>
    <message>
        <source>Предметы:</source>
        <translation>Pickups:</translation>
    </message>
    <message>
        <source>Редактир.</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Генерировать</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>При появлении</source>
        <translation>On connect</translation>
    </message>
    <message>
        <source>Сообщение в чате</source>
        <translation>Chat message</translation>
    </message>
    <message>
        <source>Сообщение на экране</source>
        <translation>Screen message</translation>
    </message>
    <message>
        <source>Дать денег игроку</source>
        <translation>Give player money</translation>
    </message>
    <message>
        <source>Убийства</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Дать денег убийце</source>
        <translation>Give killer money</translation>
    </message>
    <message>
        <source>Дать очки убийце</source>
        <translation>Give killer score</translation>
    </message>
    <message>
        <source>Выбор игрока</source>
        <translation>Class selection</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Игрок в интерьере</source>
        <translation>Player in interior</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Уменьшить деньги убийцы</source>
        <translation>Take killer&apos;s money</translation>
    </message>
    <message>
        <source>Уменьшить очки убийцы</source>
        <translation>Take killer&apos;s score</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>File related commands</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Недавние проекты</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>&amp;Сервер</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>Топик помощи</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Generate .PWN file</source>
        <translation>Generate .PWN file</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Create a new file</translation>
    </message>
    <message>
        <source>&amp;Открыть проект...</source>
        <translation>&amp;Open project...</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Open a saved project</source>
        <translation>Open a saved project</translation>
    </message>
    <message>
        <source>Со&amp;хранить проект</source>
        <translation>Save &amp;project</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Save the form as a project</source>
        <translation>Save the form as a project</translation>
    </message>
    <message>
        <source>Сохранить проект &amp;как...</source>
        <translation>Save project &amp;as...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>Save the form as a project under another name</source>
        <translation>Save the form as a project under another name</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save current file</source>
        <translation>Save current file</translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Show the script before saving it</source>
        <translation>Show the script before saving it</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Exit application</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Displays program information, version number, and copyright</source>
        <translation>Displays program information, version number, and copyright</translation>
    </message>
    <message>
        <source>How to create a deathmatch</source>
        <translation>How to create a deathmatch</translation>
    </message>
    <message>
        <source>How to create a teammatch</source>
        <translation>How to create a teammatch</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Check for update</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online Help</translation>
    </message>
    <message>
        <source>Please check before saving:</source>
        <translation>Please check before saving:</translation>
    </message>
    <message>
        <source>Save the script anyway?</source>
        <translation>Save the script anyway?</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Папка сервера...</source>
        <translation>Server folder...</translation>
    </message>
    <message>
        <source>Папка сервера SA-MP или open.mp, в которой компилировать и запускать</source>
        <translation>The SA-MP or open.mp server folder to compile and run in</translation>
    </message>
    <message>
        <source>Компилятор...</source>
        <translation>Compiler...</translation>
    </message>
    <message>
        <source>Компилятор pawncc и папка include вместо тех, что в папке сервера</source>
        <translation>A pawncc compiler and include folder instead of the server folder&apos;s</translation>
    </message>
    <message>
        <source>Компилировать</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>Записать скрипт в gamemodes/ сервера и скомпилировать его</source>
        <translation>Write the script into the server&apos;s gamemodes/ and compile it</translation>
    </message>
    <message>
        <source>Запустить сервер</source>
        <translation>Run server</translation>
    </message>
    <message>
        <source>Запустить сервер с этим скриптом</source>
        <translation>Run the server with this script</translation>
    </message>
</context>
<context>
    <name>TPreview_Box</name>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>предпросмотр</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>TTM_Box</name>
    <message>
        <source>Change TeamMatch Spawnpoint</source>
        <translation>Change TeamMatch Spawnpoint</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Название команды %1</source>
        <translation>Name of team %1</translation>
    </message>
    <message>
        <source>Строки AddPlayerClass команды %1</source>
        <translation>AddPlayerClass lines of team %1</translation>
    </message>
    <message>
        <source>You must insert a name for each team</source>
        <translation>You must insert a name for each team</translation>
    </message>
    <message>
        <source>You must insert at least one spawnpoint for each team</source>
        <translation>You must insert at least one spawnpoint for each team</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>TypedFields</name>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Сообщение в чате</source>
        <translation>Chat message</translation>
    </message>
    <message>
        <source>Сообщение на экране</source>
        <translation>Screen message</translation>
    </message>
    <message>
        <source>Дать денег игроку</source>
        <translation>Give player money</translation>
    </message>
    <message>
        <source>Камера X</source>
        <translation>Camera X</translation>
    </message>
    <message>
        <source>Камера Y</source>
        <translation>Camera Y</translation>
    </message>
    <message>
        <source>Камера Z</source>
        <translation>Camera Z</translation>
    </message>
    <message>
        <source>Игрок X</source>
        <translation>Player X</translation>
    </message>
    <message>
        <source>Игрок Y</source>
        <translation>Player Y</translation>
    </message>
    <message>
        <source>Игрок Z</source>
        <translation>Player Z</translation>
    </message>
    <message>
        <source>Игрок R</source>
        <translation>Player R</translation>
    </message>
    <message>
        <source>Игрок в интерьере</source>
        <translation>Player in interior</translation>
    </message>
    <message>
        <source>Дать денег убийце</source>
        <translation>Give killer money</translation>
    </message>
    <message>
        <source>Дать очки убийце</source>
        <translation>Give killer score</translation>
    </message>
    <message>
        <source>Уменьшить деньги убийцы</source>
        <translation>Take killer&apos;s money</translation>
    </message>
    <message>
        <source>Уменьшить очки убийцы</source>
        <translation>Take killer&apos;s score</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Тачки</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Предметы</source>
        <translation>Pickups</translation>
    </message>
</context>
</TS>
