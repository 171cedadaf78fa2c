#pragma once
// Asks the password of a book that is not open: before a new book takes the name of an
// existing protected book, and before a protected book other than the active one is deleted.
// A wrong entry ends nothing; the caller leaves the book as it is.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TBuchPasswort : public TFenster {
    Q_OBJECT
public:
    explicit TBuchPasswort(const QString& buch, QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Weiter >>"
    QPushButton* Button2 = nullptr;  // "Abbrechen"
    QPushButton* Button3 = nullptr;  // "Hilfe"

    const QString& buch() const { return buch_; }
    // True once "Weiter >>" found the right password.
    bool richtig() const { return richtig_; }

    void Button1Click();
    void Button2Click();

    // Shows the query modally. True when the entry opens the book (its password or the
    // fallback password); a wrong entry shows `falsch_text`, "Abbrechen" shows nothing.
    static bool abfragen(const QString& buch, const QString& falsch_text);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QFrame* felder_bauen();
    QFrame* knoepfe_bauen();
    void verbindungen();

    QString buch_;
    bool richtig_ = false;
    bool falsch_ = false;
};

inline const QString kAnlegenPasswortFalsch = QStringLiteral(
    "\n               Das Passwort ist falsch.               \n"
    "   Das vorhandene Salvorantesbuch bleibt unverändert.   \n");
inline const QString kLoeschenPasswortFalsch = QStringLiteral(
    "\n               Das Passwort ist falsch.               \n"
    "      Das Salvorantesbuch wird nicht gelöscht.      \n");
