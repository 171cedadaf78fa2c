#pragma once
// Message layer: every message box and question of the program goes through here, so that
// logic code runs without a screen and tests can answer questions and read the texts shown.

#include <QString>
#include <QStringList>
#include <deque>

enum class MeldungArt { Keine, Information, Warnung, Fehler, Frage };
enum class Knoepfe { Ok, JaNein, JaAbbrechen, JaNeinAbbrechen, OkAbbrechen };
enum class Antwort { Ok, Ja, Nein, Abbrechen };
// Default button of a question: the first one (Yes/OK), or the one that changes nothing (No/Cancel),
// so that a careless Enter on a question that deletes something deletes nothing.
enum class Vorgabe { Ja, Nein };

class MeldungsSchicht {
public:
    virtual ~MeldungsSchicht() = default;
    // An empty caption is the program's own.
    virtual void zeigen(const QString& text, MeldungArt art, const QString& titel) = 0;
    virtual Antwort fragen(const QString& text, MeldungArt art, Knoepfe knoepfe, Vorgabe vorgabe,
                           const QString& titel) = 0;
};

// Shows a message with an OK button; `titel` names the box's caption where it has its own.
void meldung(const QString& text, MeldungArt art = MeldungArt::Keine, const QString& titel = {});
// Asks a question. Every call names its default button: a question whose "Ja" deletes, overwrites
// or resets stored data takes the one that changes nothing (Vorgabe::Nein).
Antwort frage(const QString& text, MeldungArt art, Knoepfe knoepfe, Vorgabe vorgabe, const QString& titel = {});
// A Yes/No question; true for "Ja".
inline bool frage_ja(const QString& text, MeldungArt art, Vorgabe vorgabe) {
    return frage(text, art, Knoepfe::JaNein, vorgabe) == Antwort::Ja;
}

// Installs the implementation (the program installs the message boxes); returns the previous one.
MeldungsSchicht* meldungsschicht_setzen(MeldungsSchicht* schicht);
MeldungsSchicht* meldungsschicht();

// The button Enter takes in a question: its default button.
inline Antwort vorgabe_antwort(Knoepfe knoepfe, Vorgabe vorgabe) {
    switch (knoepfe) {
        case Knoepfe::Ok: return Antwort::Ok;
        case Knoepfe::OkAbbrechen: return vorgabe == Vorgabe::Ja ? Antwort::Ok : Antwort::Abbrechen;
        case Knoepfe::JaNein:
        case Knoepfe::JaNeinAbbrechen: return vorgabe == Vorgabe::Ja ? Antwort::Ja : Antwort::Nein;
        case Knoepfe::JaAbbrechen: return vorgabe == Vorgabe::Ja ? Antwort::Ja : Antwort::Abbrechen;
    }
    return Antwort::Ok;
}

// Test double: records every text and answers from a queue (No, or OK, when the queue is empty;
// with `enter` the default button, as Enter on the box).
class SkriptMeldungen : public MeldungsSchicht {
public:
    struct Eintrag {
        QString text;
        MeldungArt art;
        bool frage;
        QString titel = {};
        Vorgabe vorgabe = Vorgabe::Ja;
    };
    std::deque<Antwort> antworten;
    std::vector<Eintrag> gezeigt;
    bool enter = false;

    void zeigen(const QString& text, MeldungArt art, const QString& titel) override {
        gezeigt.push_back({text, art, false, titel});
    }
    Antwort fragen(const QString& text, MeldungArt art, Knoepfe k, Vorgabe vorgabe, const QString& titel) override {
        gezeigt.push_back({text, art, true, titel, vorgabe});
        if (antworten.empty() && enter) return vorgabe_antwort(k, vorgabe);
        if (antworten.empty()) return k == Knoepfe::Ok || k == Knoepfe::OkAbbrechen ? Antwort::Ok : Antwort::Nein;
        Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QStringList texte() const {
        QStringList r;
        for (const auto& e : gezeigt) r << e.text;
        return r;
    }
    QString letzter() const { return gezeigt.empty() ? QString() : gezeigt.back().text; }
};

// Feedback the storage routines give to the windows: the success caption of the entry
// windows and the beep of an append. The targets are the areas' (storage/rueckmeldeziel.h).
enum class Rueckmeldeziel : int;

class Rueckmeldung {
public:
    virtual ~Rueckmeldung() = default;
    virtual void gespeichert(Rueckmeldeziel ziel) = 0;
    virtual void piep() = 0;
};
Rueckmeldung* rueckmeldung_setzen(Rueckmeldung* r);
void rueckmeldung_gespeichert(Rueckmeldeziel ziel);
void rueckmeldung_piep();

inline const QString kErfolgText = QStringLiteral("Daten erfolgreich gespeichert.");
inline const QString kSpeicherFehler = QStringLiteral("\n  Die Daten konnten nicht gespeichert werden.  \n");
