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
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Now start the server: Ctrl+R</source>
        <translation>Теперь запустите сервер: Ctrl+R</translation>
    </message>
</context>
<context>
    <name>CompilerCheck</name>
    <message>
        <source>&quot;%1&quot; is not a usable PAWN compiler: %2 Choose the pawncc of the PAWN compiler&apos;s package.</source>
        <translation>&quot;%1&quot; не подходит как компилятор PAWN: %2 Выберите pawncc из пакета компилятора PAWN.</translation>
    </message>
    <message>
        <source>it could not be started (%1).</source>
        <translation>его не удалось запустить (%1).</translation>
    </message>
    <message>
        <source>run without a script, it did not end within %1 s.</source>
        <translation>запущенный без скрипта, он не завершился за %1 с.</translation>
    </message>
    <message>
        <source>run without a script, it did not print the version line of the PAWN compiler (&quot;Pawn compiler 3.10.10&quot;).</source>
        <translation>запущенный без скрипта, он не вывел строку версии компилятора PAWN (&quot;Pawn compiler 3.10.10&quot;).</translation>
    </message>
</context>
<context>
    <name>CompilerLookup</name>
    <message>
        <source>The PAWN compiler (pawncc) turns the script into the .amx file the server loads; neither the server folder nor PATH holds one.</source>
        <translation>Компилятор PAWN (pawncc) превращает скрипт в файл .amx, который загружает сервер; ни в папке сервера, ни в PATH его нет.</translation>
    </message>
    <message>
        <source>Get version 3.10.10 for Windows (the .zip) from the PAWN compiler&apos;s releases, https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its bin\pawncc.exe.</source>
        <translation>Скачайте версию 3.10.10 для Windows (файл .zip) со страницы выпусков компилятора PAWN, https://github.com/pawn-lang/compiler/releases, распакуйте её в любое место и выберите в ней bin\pawncc.exe.</translation>
    </message>
    <message>
        <source>Get version 3.10.10 for Linux (the .tar.gz) from the PAWN compiler&apos;s releases, https://github.com/pawn-lang/compiler/releases, unpack it anywhere and choose its bin/pawncc; it is a 32-bit program, so on 64-bit Debian or Ubuntu first run: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt install libc6:i386</source>
        <translation>Скачайте версию 3.10.10 для Linux (файл .tar.gz) со страницы выпусков компилятора PAWN, https://github.com/pawn-lang/compiler/releases, распакуйте её в любое место и выберите в ней bin/pawncc; это 32-битная программа, поэтому в 64-битном Debian или Ubuntu сначала выполните: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt install libc6:i386</translation>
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
    <name>PasswordDialog</name>
    <message>
        <source>Rcon password</source>
        <translation>Rcon-пароль</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Keep it: it lets you manage the server from the game (/rcon login).</source>
        <translation>Сохраните его: с ним можно управлять сервером прямо из игры (/rcon login).</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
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
    <name>ScriptName</name>
    <message>
        <source>blanks</source>
        <translation>пробелы</translation>
    </message>
    <message>
        <source>%1 at the start</source>
        <translation>%1 в начале</translation>
    </message>
    <message>
        <source>Servers and file systems may handle these badly in a name: %1. Latin letters, digits and _ are safe, as in %2.</source>
        <translation>Серверы и файловые системы могут плохо справляться с таким в имени: %1. Латинские буквы, цифры и _ безопасны, как в %2.</translation>
    </message>
</context>
<context>
    <name>ScriptSaveDialog</name>
    <message>
        <source>PAWN Scripts (*.pwn)</source>
        <translation>Скрипты PAWN (*.pwn)</translation>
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
        <source>Компилятор: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компиляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed since Vantrelo wrote it. Replace it with the script of the form? The changes made in it will be lost.</source>
        <translation>&quot;%1&quot; изменён после того, как Vantrelo его записал. Заменить его скриптом из формы? Сделанные в нём изменения пропадут.</translation>
    </message>
    <message>
        <source>Make &quot;%1&quot; the mode the server loads? This line is added to %2:

%3</source>
        <translation>Сделать &quot;%1&quot; режимом, который загружает сервер? В %2 добавится строка:

%3</translation>
    </message>
    <message>
        <source>Make &quot;%1&quot; the mode the server loads? In %2 the line

%3

becomes

%4</source>
        <translation>Сделать &quot;%1&quot; режимом, который загружает сервер? В %2 строка

%3

заменится на

%4</translation>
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
        <source>from the server folder</source>
        <translation>из папки сервера</translation>
    </message>
    <message>
        <source>chosen before</source>
        <translation>выбран ранее</translation>
    </message>
    <message>
        <source>from PATH</source>
        <translation>из PATH</translation>
    </message>
    <message>
        <source>Looked for pawncc on PATH.</source>
        <translation>pawncc искали в PATH.</translation>
    </message>
    <message>
        <source>Looked for %1, and for pawncc on PATH.</source>
        <translation>Искали %1, а также pawncc в PATH.</translation>
    </message>
    <message>
        <source>Folder: none chosen</source>
        <translation>Папка: не выбрана</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>Compiler: none found</source>
        <translation>Компилятор: не найден</translation>
    </message>
    <message>
        <source>Compiler: %1 (%2)</source>
        <translation>Компилятор: %1 (%2)</translation>
    </message>
    <message>
        <source>The server in &quot;%1&quot; is still running. Stop it and use &quot;%2&quot;?

No keeps the server running and the folder as it is.</source>
        <translation>Сервер в &quot;%1&quot; ещё работает. Остановить его и перейти на &quot;%2&quot;?

Если ответить «Нет», сервер продолжит работать, а папка останется прежней.</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an %2 server, but the script is set for %3. Write it for %2?</source>
        <translation>В папке &quot;%1&quot; сервер %2, а скрипт настроен на %3. Писать скрипт для %2?</translation>
    </message>
    <message>
        <source>The script is now written for %1.</source>
        <translation>Теперь скрипт пишется для %1.</translation>
    </message>
    <message>
        <source>Choose the compiler…</source>
        <translation>Выбрать компилятор…</translation>
    </message>
    <message>
        <source>Choose the include folder that holds %1</source>
        <translation>Выберите папку include, в которой лежит %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be made the mode in &quot;%2&quot;: %3</source>
        <translation>Не удалось сделать &quot;%1&quot; режимом сервера в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Do not ask for this folder</source>
        <translation>Не спрашивать для этой папки</translation>
    </message>
    <message>
        <source>No script is compiled into the server&apos;s gamemodes/ yet: compile it first (Сервер → Компилировать)</source>
        <translation>В gamemodes/ сервера ещё нет скомпилированного скрипта: сначала скомпилируйте его (Сервер → Компилировать)</translation>
    </message>
    <message>
        <source>%1 is the server&apos;s mode already</source>
        <translation>%1 уже и так режим сервера</translation>
    </message>
    <message>
        <source>The server folder has no %1: compile the script to make one</source>
        <translation>В папке сервера нет %1: скомпилируйте скрипт, чтобы он появился</translation>
    </message>
    <message>
        <source>The server folder has no %1, and the server cannot run without it. Vantrelo can create it with &quot;%2&quot; as the mode, the port %3, the gamemode&apos;s name as the server&apos;s name and this new rcon password:</source>
        <translation>В папке сервера нет %1, а без него сервер не запустится. Vantrelo может создать его: режим сервера &quot;%2&quot;, порт %3, название режима как имя сервера и вот этот новый rcon-пароль:</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>Создать %1</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Настройки сервера</translation>
    </message>
    <message>
        <source>%1 created: the mode %2, the port %3 and a new rcon password</source>
        <translation>%1 создан: режим сервера %2, порт %3 и новый rcon-пароль</translation>
    </message>
    <message>
        <source>The server refuses to start while its rcon password is the default &quot;changeme&quot;. Vantrelo can write this new password into %1 (the previous file is kept as %1.bak):</source>
        <translation>Сервер не запускается, пока его rcon-пароль — стандартный &quot;changeme&quot;. Vantrelo может записать этот новый пароль в %1 (прежний файл сохранится как %1.bak):</translation>
    </message>
    <message>
        <source>%1 sets no rcon password, and the server refuses to start without one. Vantrelo can write this new password into it (the previous file is kept as %1.bak):</source>
        <translation>В %1 не задан rcon-пароль, а без него сервер не запускается. Vantrelo может записать туда этот новый пароль (прежний файл сохранится как %1.bak):</translation>
    </message>
    <message>
        <source>Set this password</source>
        <translation>Задать этот пароль</translation>
    </message>
    <message>
        <source>%1: the rcon password is set (copy: %1.bak)</source>
        <translation>%1: rcon-пароль задан (копия: %1.bak)</translation>
    </message>
    <message>
        <source>%1 sets an rcon password of its own already</source>
        <translation>В %1 уже задан свой rcon-пароль</translation>
    </message>
    <message>
        <source>The server was not started: &quot;%1&quot; cannot be read. %2.</source>
        <translation>Сервер не запущен: не удаётся прочитать &quot;%1&quot;. %2.</translation>
    </message>
</context>
<context>
    <name>ServerMessages</name>
    <message>
        <source>The server refuses to start with the default rcon password: set a password of your own.</source>
        <translation>Сервер не запускается со стандартным rcon-паролем: задайте свой пароль.</translation>
    </message>
    <message>
        <source>The mode&apos;s .amx is not in gamemodes/: compile the script there (Сервер → Компилировать) and make it the server&apos;s mode.</source>
        <translation>Файла .amx режима нет в gamemodes/: скомпилируйте туда скрипт (Сервер → Компилировать) и сделайте его режимом сервера.</translation>
    </message>
    <message>
        <source>Another program, perhaps a server started earlier, uses this port: stop it, or give this server another port in its configuration.</source>
        <translation>Этот порт занят другой программой, возможно, сервером, запущенным раньше: остановите её или укажите этому серверу другой порт в его настройках.</translation>
    </message>
    <message>
        <source>config.json is broken, so the server runs with every setting at its default: correct the place the message names (or restore config.json.bak).</source>
        <translation>config.json повреждён, поэтому все настройки сервера взяты по умолчанию: исправьте место, указанное в сообщении (или восстановите config.json.bak).</translation>
    </message>
    <message>
        <source>The script calls a function nothing provides: put the plugin or component its include belongs to into plugins/ or components/.</source>
        <translation>Скрипт вызывает функцию, которой нигде нет: положите плагин или компонент, к которому относится её include, в plugins/ или components/.</translation>
    </message>
    <message>
        <source>An open.mp component is in plugins/: move the file to components/.</source>
        <translation>Компонент open.mp лежит в plugins/: перенесите файл в components/.</translation>
    </message>
    <message>
        <source>A SA-MP plugin is in components/: move the file to plugins/.</source>
        <translation>Плагин SA-MP лежит в components/: перенесите файл в plugins/.</translation>
    </message>
    <message>
        <source>A file the server was told to load as a plugin is none: remove it from the plugins of the configuration, or put the right file in its place.</source>
        <translation>Файл, который сервер должен был загрузить как плагин, плагином не является: уберите его из списка плагинов в настройках или положите на его место нужный файл.</translation>
    </message>
    <message>
        <source>A plugin was not loaded (the reason follows its name): get its build for this system, or remove it from the configuration.</source>
        <translation>Плагин не загрузился (причина указана после его имени): скачайте его сборку для этой системы или уберите его из настроек.</translation>
    </message>
    <message>
        <source>Nothing to worry about: the server runs, it is only missing from the public open.mp list. You can join it all the same.</source>
        <translation>Ничего страшного: сервер работает, его просто нет в общем списке серверов open.mp. Подключиться к нему всё равно можно.</translation>
    </message>
    <message>
        <source>The script needs more memory than it reserves: add the line &quot;#pragma dynamic 16384&quot; at its top (or a larger number) and compile again.</source>
        <translation>Скрипту нужно больше памяти, чем он себе отводит: добавьте в самое начало строку &quot;#pragma dynamic 16384&quot; (или с числом побольше) и скомпилируйте заново.</translation>
    </message>
    <message>
        <source>No mode was loaded: compile the script into gamemodes/ (Сервер → Компилировать) and make it the server&apos;s mode.</source>
        <translation>Режим сервера не загружен: скомпилируйте скрипт в gamemodes/ (Сервер → Компилировать) и сделайте его режимом сервера.</translation>
    </message>
    <message>
        <source>The plugin named on the line before did not load (the reason is in brackets): get its build for this system, or remove it from the plugins line of server.cfg.</source>
        <translation>Плагин из предыдущей строки не загрузился (причина в скобках): скачайте его сборку для этой системы или уберите его из строки plugins в server.cfg.</translation>
    </message>
    <message>
        <source>The server refuses to start while rcon_password is &quot;changeme&quot;: set a password of your own.</source>
        <translation>Сервер не запускается, пока rcon_password равен &quot;changeme&quot;: задайте свой пароль.</translation>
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
        <translation>Сервер ещё работает. Остановить его?</translation>
    </message>
    <message>
        <source>Сервер остановлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server crashed.</source>
        <translation>Сервер аварийно завершил работу.</translation>
    </message>
    <message>
        <source>The server ended with exit status %1.</source>
        <translation>Сервер завершил работу с кодом %1.</translation>
    </message>
    <message>
        <source>A command for the server, e.g. say Hello</source>
        <translation>Команда для сервера, например say Hello</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Make the script the mode</source>
        <translation>Сделать скрипт режимом сервера</translation>
    </message>
    <message>
        <source>Set an rcon password</source>
        <translation>Задать rcon-пароль</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Server waits for players: %1</source>
        <translation>Сервер ждёт игроков: %1</translation>
    </message>
    <message>
        <source>The server ended after reporting a problem (exit status %1).</source>
        <translation>Сервер завершил работу, сообщив о проблеме (код %1).</translation>
    </message>
    <message>
        <source>The server ended (exit status %1): its last lines tell why.</source>
        <translation>Сервер завершил работу (код %1): причина — в его последних строках.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens %1, so the address %2 was copied: add it to the game&apos;s server list.</source>
        <translation>На этом компьютере нечем открыть %1, поэтому адрес %2 скопирован: добавьте его в список серверов в игре.</translation>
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
    <message>
        <source>Остановить сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить сервер, запущенный из Vantrelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компилятор pawncc и папка include, когда в папке сервера их нет</source>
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
