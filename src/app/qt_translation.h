#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, file dialogs, context menus) in Russian whatever the locale
// says: the program is Russian throughout. They stay English where the translation is missing.
void InstallQtTranslation(QCoreApplication& application);
