#pragma once
// The program's message boxes: plain text that breaks only at its own line breaks, German buttons,
// the question's default button as the caller names it.

#include <QDialog>

#include "platform/meldung.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

class MeldungsBox : public QDialog {
    Q_OBJECT
public:
    MeldungsBox(const QString& text, MeldungArt art, const QString& titel, QWidget* parent = nullptr);
    // Adds a button that closes the box with `antwort`.
    QPushButton* knopf(const QString& text, Antwort antwort);
    void vorgabe_setzen(QPushButton* k);
    void antwort_setzen(Antwort a) { antwort_ = a; }
    Antwort antwort() const { return antwort_; }
    // The least width that shows `titel` whole in a title bar: the caption in the bold window
    // font beside room for the window manager's icon and buttons.
    int titel_breite(const QString& titel) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QHBoxLayout* text_zeile_bauen(const QString& text, MeldungArt art);

    QLabel* text_ = nullptr;
    QHBoxLayout* knoepfe_ = nullptr;
    Antwort antwort_ = Antwort::Ok;
};

class BoxMeldungen : public MeldungsSchicht {
public:
    void zeigen(const QString& text, MeldungArt art, const QString& titel) override;
    Antwort fragen(const QString& text, MeldungArt art, Knoepfe knoepfe, Vorgabe vorgabe,
                   const QString& titel) override;
};

// Installs the message boxes as the program's message layer.
void meldungsboxen_einrichten();
