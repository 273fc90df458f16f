#pragma once

class QCoreApplication;

// Installs Qt's own translation (qtbase_<language>) for the system's language, from Qt's
// translations folder, so that Qt's dialogs and standard buttons speak the user's
// language. The program's own texts are not translated. Returns whether one was found;
// with none, Qt's texts stay English.
bool installQtTranslation(QCoreApplication& app);
