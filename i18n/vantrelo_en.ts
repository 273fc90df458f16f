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
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Now start the server: Ctrl+R</source>
        <translation>Now start the server: Ctrl+R</translation>
    </message>
</context>
<context>
    <name>CompilerCheck</name>
    <message>
        <source>&quot;%1&quot; is not a usable PAWN compiler: %2 Choose the pawncc of the PAWN compiler&apos;s package.</source>
        <translation>&quot;%1&quot; is not a usable PAWN compiler: %2 Choose the pawncc of the PAWN compiler&apos;s package.</translation>
    </message>
    <message>
        <source>it could not be started (%1).</source>
        <translation>it could not be started (%1).</translation>
    </message>
    <message>
        <source>run without a script, it did not end within %1 s.</source>
        <translation>run without a script, it did not end within %1 s.</translation>
    </message>
    <message>
        <source>run without a script, it did not print the version line of the PAWN compiler (&quot;Pawn compiler 3.10.10&quot;).</source>
        <translation>run without a script, it did not print the version line of the PAWN compiler (&quot;Pawn compiler 3.10.10&quot;).</translation>
    </message>
</context>
<context>
    <name>CompilerLookup</name>
    <message>
        <source>The PAWN compiler (pawncc) turns the script into the .amx file the server loads; neither the server folder nor PATH holds one.</source>
        <translation>The PAWN compiler (pawncc) turns the script into the .amx file the server loads; neither the server folder nor PATH holds one.</translation>
    </message>
    <message>
        <source>Get version 3.10.10 for Windows (the .zip) from the PAWN compiler&apos;s releases, https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its bin\pawncc.exe.</source>
        <translation>Get version 3.10.10 for Windows (the .zip) from the PAWN compiler&apos;s releases, https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its bin\pawncc.exe.</translation>
    </message>
    <message>
        <source>Get version 3.10.10 for Linux (the .tar.gz) from the PAWN compiler&apos;s releases, https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its bin/pawncc; it is a 32-bit program, so on 64-bit Debian or Ubuntu first run: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt install libc6:i386</source>
        <translation>Get version 3.10.10 for Linux (the .tar.gz) from the PAWN compiler&apos;s releases, https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its bin/pawncc; it is a 32-bit program, so on 64-bit Debian or Ubuntu first run: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt install libc6:i386</translation>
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
    <name>PasswordDialog</name>
    <message>
        <source>Rcon password</source>
        <translation>Rcon password</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Keep it: it lets you manage the server from the game (/rcon login).</source>
        <translation>Keep it: it lets you manage the server from the game (/rcon login).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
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
    <name>ScriptName</name>
    <message>
        <source>blanks</source>
        <translation>blanks</translation>
    </message>
    <message>
        <source>%1 at the start</source>
        <translation>%1 at the start</translation>
    </message>
    <message>
        <source>Servers and file systems may handle these badly in a name: %1. Latin letters, digits and _ are safe, as in %2.</source>
        <translation>Servers and file systems may handle these badly in a name: %1. Latin letters, digits and _ are safe, as in %2.</translation>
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
        <source>Компилятор: %1</source>
        <translation>Compiler: %1</translation>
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
        <source>from the server folder</source>
        <translation>from the server folder</translation>
    </message>
    <message>
        <source>chosen before</source>
        <translation>chosen before</translation>
    </message>
    <message>
        <source>from PATH</source>
        <translation>from PATH</translation>
    </message>
    <message>
        <source>Looked for pawncc on PATH.</source>
        <translation>Looked for pawncc on PATH.</translation>
    </message>
    <message>
        <source>Looked for %1, and for pawncc on PATH.</source>
        <translation>Looked for %1, and for pawncc on PATH.</translation>
    </message>
    <message>
        <source>Folder: none chosen</source>
        <translation>Folder: none chosen</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Compiler: none found</source>
        <translation>Compiler: none found</translation>
    </message>
    <message>
        <source>Compiler: %1 (%2)</source>
        <translation>Compiler: %1 (%2)</translation>
    </message>
    <message>
        <source>The server in &quot;%1&quot; is still running. Stop it and use &quot;%2&quot;?

No keeps the server running and the folder as it is.</source>
        <translation>The server in &quot;%1&quot; is still running. Stop it and use &quot;%2&quot;?

No keeps the server running and the folder as it is.</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an %2 server, but the script is set for %3. Write it for %2?</source>
        <translation>The folder &quot;%1&quot; holds an %2 server, but the script is set for %3. Write it for %2?</translation>
    </message>
    <message>
        <source>The script is now written for %1.</source>
        <translation>The script is now written for %1.</translation>
    </message>
    <message>
        <source>Choose the compiler…</source>
        <translation>Choose the compiler…</translation>
    </message>
    <message>
        <source>Choose the include folder that holds %1</source>
        <translation>Choose the include folder that holds %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be made the mode in &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; cannot be made the mode in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Do not ask for this folder</source>
        <translation>Do not ask for this folder</translation>
    </message>
    <message>
        <source>No script is compiled into the server&apos;s gamemodes/ yet: compile it first (Сервер → Компилировать)</source>
        <translation>No script is compiled into the server&apos;s gamemodes/ yet: compile it first (Server → Compile)</translation>
    </message>
    <message>
        <source>%1 is the server&apos;s mode already</source>
        <translation>%1 is the server&apos;s mode already</translation>
    </message>
    <message>
        <source>The server folder has no %1: compile the script to make one</source>
        <translation>The server folder has no %1: compile the script to make one</translation>
    </message>
    <message>
        <source>The server folder has no %1, and the server cannot run without it. Vantrelo can create it with &quot;%2&quot; as the mode, the port %3, the gamemode&apos;s name as the server&apos;s name and this new rcon password:</source>
        <translation>The server folder has no %1, and the server cannot run without it. Vantrelo can create it with &quot;%2&quot; as the mode, the port %3, the gamemode&apos;s name as the server&apos;s name and this new rcon password:</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>Create %1</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Server configuration</translation>
    </message>
    <message>
        <source>%1 created: the mode %2, the port %3 and a new rcon password</source>
        <translation>%1 created: the mode %2, the port %3 and a new rcon password</translation>
    </message>
    <message>
        <source>The server refuses to start while its rcon password is the default &quot;changeme&quot;. Vantrelo can write this new password into %1 (the previous file is kept as %1.bak):</source>
        <translation>The server refuses to start while its rcon password is the default &quot;changeme&quot;. Vantrelo can write this new password into %1 (the previous file is kept as %1.bak):</translation>
    </message>
    <message>
        <source>%1 sets no rcon password, and the server refuses to start without one. Vantrelo can write this new password into it (the previous file is kept as %1.bak):</source>
        <translation>%1 sets no rcon password, and the server refuses to start without one. Vantrelo can write this new password into it (the previous file is kept as %1.bak):</translation>
    </message>
    <message>
        <source>Set this password</source>
        <translation>Set this password</translation>
    </message>
    <message>
        <source>%1: the rcon password is set (copy: %1.bak)</source>
        <translation>%1: the rcon password is set (copy: %1.bak)</translation>
    </message>
    <message>
        <source>%1 sets an rcon password of its own already</source>
        <translation>%1 sets an rcon password of its own already</translation>
    </message>
    <message>
        <source>The server was not started: &quot;%1&quot; cannot be read. %2.</source>
        <translation>The server was not started: &quot;%1&quot; cannot be read. %2.</translation>
    </message>
</context>
<context>
    <name>ServerMessages</name>
    <message>
        <source>The server refuses to start with the default rcon password: set a password of your own.</source>
        <translation>The server refuses to start with the default rcon password: set a password of your own.</translation>
    </message>
    <message>
        <source>The mode&apos;s .amx is not in gamemodes/: compile the script there (Сервер → Компилировать) and make it the server&apos;s mode.</source>
        <translation>The mode&apos;s .amx is not in gamemodes/: compile the script there (Server → Compile) and make it the server&apos;s mode.</translation>
    </message>
    <message>
        <source>Another program, perhaps a server started earlier, uses this port: stop it, or give this server another port in its configuration.</source>
        <translation>Another program, perhaps a server started earlier, uses this port: stop it, or give this server another port in its configuration.</translation>
    </message>
    <message>
        <source>config.json is broken, so the server runs with every setting at its default: correct the place the message names (or restore config.json.bak).</source>
        <translation>config.json is broken, so the server runs with every setting at its default: correct the place the message names (or restore config.json.bak).</translation>
    </message>
    <message>
        <source>The script calls a function nothing provides: put the plugin or component its include belongs to into plugins/ or components/.</source>
        <translation>The script calls a function nothing provides: put the plugin or component its include belongs to into plugins/ or components/.</translation>
    </message>
    <message>
        <source>An open.mp component is in plugins/: move the file to components/.</source>
        <translation>An open.mp component is in plugins/: move the file to components/.</translation>
    </message>
    <message>
        <source>A SA-MP plugin is in components/: move the file to plugins/.</source>
        <translation>A SA-MP plugin is in components/: move the file to plugins/.</translation>
    </message>
    <message>
        <source>A file the server was told to load as a plugin is none: remove it from the plugins of the configuration, or put the right file in its place.</source>
        <translation>A file the server was told to load as a plugin is none: remove it from the plugins of the configuration, or put the right file in its place.</translation>
    </message>
    <message>
        <source>A plugin was not loaded (the reason follows its name): get its build for this system, or remove it from the configuration.</source>
        <translation>A plugin was not loaded (the reason follows its name): get its build for this system, or remove it from the configuration.</translation>
    </message>
    <message>
        <source>Nothing to worry about: the server runs, it is only missing from the public open.mp list. You can join it all the same.</source>
        <translation>Nothing to worry about: the server runs, it is only missing from the public open.mp list. You can join it all the same.</translation>
    </message>
    <message>
        <source>The script needs more memory than it reserves: add the line &quot;#pragma dynamic 16384&quot; at its top (or a larger number) and compile again.</source>
        <translation>The script needs more memory than it reserves: add the line &quot;#pragma dynamic 16384&quot; at its top (or a larger number) and compile again.</translation>
    </message>
    <message>
        <source>No mode was loaded: compile the script into gamemodes/ (Сервер → Компилировать) and make it the server&apos;s mode.</source>
        <translation>No mode was loaded: compile the script into gamemodes/ (Server → Compile) and make it the server&apos;s mode.</translation>
    </message>
    <message>
        <source>The plugin named on the line before did not load (the reason is in brackets): get its build for this system, or remove it from the plugins line of server.cfg.</source>
        <translation>The plugin named on the line before did not load (the reason is in brackets): get its build for this system, or remove it from the plugins line of server.cfg.</translation>
    </message>
    <message>
        <source>The server refuses to start while rcon_password is &quot;changeme&quot;: set a password of your own.</source>
        <translation>The server refuses to start while rcon_password is &quot;changeme&quot;: set a password of your own.</translation>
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
    <message>
        <source>A command for the server, e.g. say Hello</source>
        <translation>A command for the server, e.g. say Hello</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Make the script the mode</source>
        <translation>Make the script the mode</translation>
    </message>
    <message>
        <source>Set an rcon password</source>
        <translation>Set an rcon password</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Server waits for players: %1</source>
        <translation>Server waits for players: %1</translation>
    </message>
    <message>
        <source>The server ended after reporting a problem (exit status %1).</source>
        <translation>The server ended after reporting a problem (exit status %1).</translation>
    </message>
    <message>
        <source>The server ended (exit status %1): its last lines tell why.</source>
        <translation>The server ended (exit status %1): its last lines tell why.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens %1, so the address %2 was copied: add it to the game&apos;s server list.</source>
        <translation>Nothing on this computer opens %1, so the address %2 was copied: add it to the game&apos;s server list.</translation>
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
        <source>Компилятор pawncc и папка include, когда в папке сервера их нет</source>
        <translation>The pawncc compiler and include folder, where the server folder has none</translation>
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
    <message>
        <source>Остановить сервер</source>
        <translation>Stop server</translation>
    </message>
    <message>
        <source>Остановить сервер, запущенный из Vantrelo</source>
        <translation>Stop the server started from Vantrelo</translation>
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
