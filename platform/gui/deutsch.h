#pragma once
// German texts of Qt's own buttons and dialogs, German number and date forms of Qt widgets.

class QApplication;

// Loads the qtbase_de translation from Qt's translations folder and makes German the
// default locale; false when the translation is missing.
bool deutsch_einrichten(QApplication& app);
