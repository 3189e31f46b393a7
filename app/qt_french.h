#pragma once

class QCoreApplication;

// Makes what Qt draws itself French (the text boxes' context menu, the help
// of the command line, standard dialogs), whatever the locale: loads Qt's
// French translation from Qt's translations folder (or the translations/
// folder beside the program) and makes French the
// default locale, so numbers and menus agree. Without the translation
// installed, Qt's own texts stay English and the rest is unchanged.
// Returns whether the translation was loaded.
bool useFrenchForQt(QCoreApplication& app);
