#pragma once
// The base of the plan windows (the entries, change windows and lists of plan 1, plan 2 and
// the medication plan): the button bar Panel1 with its first three buttons, closing by
// "Beenden" or by the title bar, and the small parts their forms build alike. PlanAendern adds
// what the three change windows share: the paging counter, the plan they loaded, saving,
// printing and deleting.

#include <QLatin1StringView>
#include <QList>
#include <QPushButton>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gui/anordnung.h"
#include "platform/gui/tfenster.h"
#include "platform/meldung.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_texte.h"
#include "storage/einstellungen.h"

class QFrame;
class QListWidget;
class QToolButton;
class TDatumEdit;
class TForm14;

class PlanFenster : public TFenster {
    Q_OBJECT
public:
    QFrame* Panel1 = nullptr;  // button bar
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    // Panel1 with its row layout; each window puts it at the foot of its column.
    explicit PlanFenster(QWidget* parent);

    // The entry's bar: "Speichern >>" (Button1), "Beenden" (Button2), "Hilfe" (Button3); with
    // `vorher` the tab order runs from it along the bar. The window connects Button1.
    void erfassen_leiste_bauen(QWidget* vorher);
    // Buttons into Panel1's row in the given order, centred; with `vorher` the tab order runs
    // from it along them.
    void knoepfe_einreihen(const QList<QPushButton*>& knoepfe, QWidget* vorher);

    // Centred, shown and in front.
    void vorne_zeigen();
    // Closes as "Beenden" does: the main window comes back and reloads its table.
    void fertig_schliessen();
    // The title bar (or a plain close()) only brings the main window back.
    void closeEvent(QCloseEvent* e) override;

private:
    bool beenden_ = false;
};

// The period of a plan: "DateEdit1" (Beginnen am) and "DateEdit2" (Beenden am), each with the
// "X" beside it (SpeedButton2, SpeedButton4) that empties it.
struct PlanZeitraum {
    TDatumEdit* beginn;
    TDatumEdit* ende;
    QToolButton* beginn_leeren;
    QToolButton* ende_leeren;
};
PlanZeitraum plan_zeitraum_bauen(QWidget* eltern);
// A click into an empty begin date puts today in.
void plan_heute_bei_klick(TDatumEdit* datum, QObject* kontext);
// Pick list `liste` filled with choice list n of window `fenster`, alphabetical regardless
// of case whatever order the file's lists came in.
void plan_liste_fuellen(QListWidget* liste, QLatin1StringView fenster, int n);
// A schedule row's controls in tab order: each of the four times with its amount, then "alle"
// with its hours and amount (a row of TWochenplan or TMedikamentZeilen).
template <class Zeilen>
void plan_zeile_einreihen(std::vector<QWidget*>& folge, const Zeilen* z, int r) {
    for (int zeit = 1; zeit <= 4; ++zeit) folge.insert(folge.end(), {z->zeit_box(r, zeit), z->menge(r, zeit)});
    folge.insert(folge.end(), {z->alle_box(r), z->stunden(r), z->alle_menge(r)});
}

// What a change window needs of its plan file.
template <class Satz>
struct PlanDatei {
    std::optional<Satz> (*lesen)(int n);
    bool (*unveraendert)(int n, const Satz& geladen);
    PlanErgebnis (*aendern)(int n, const Satz& geladen, const Satz& neu);
    PlanErgebnis (*loeschen)(int n, const Satz& geladen);
    int* anzahl;                 // the count the counter shows
    void (*bericht)(TForm14*);   // the printout of one plan
    const QString* druck_titel;  // the print window's caption line; nullptr keeps its own
    bool zaehlt;                 // the window counts: +1 for a plan stored anew, -1 after a delete
    // Position 0 stands for a plan not yet stored: "Drucken" prints it; "Löschen" needs a loaded
    // plan and leaves the check that it is still there to the file routine.
    bool null_neu;
    // The print job whose printer settings the print window's "Druckeinstellung" opens.
    int druck_code = kDruckAnwendungsplan;
};

// The change windows: `Formular` is the form each shares with its entry; `datei` its plan file.
template <class Formular, class Satz>
class PlanAendern : public Formular {
public:
    // Shows the plan at the window's position (the counter and paging buttons follow it).
    virtual void ausgeben() = 0;
    virtual void Button1Click() = 0;  // "Speichern >>"
    int position() const { return nr_; }

    // "Drucken": the shown plan through a print window of its own.
    void Button2Click() {
        if ((datei_.null_neu && nr_ == 0) || plan_noch_da())
            plan_drucken(this, nr_, datei_.bericht, datei_.druck_code,
                         datei_.druck_titel ? *datei_.druck_titel : QString());
    }
    void Button3Click() { this->fertig_schliessen(); }  // "Beenden"
    // "Löschen" after a question; the window closes as by "Beenden".
    void Button5Click() {
        if (frage(plan_text::kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
        if (!loeschen_erlaubt()) return;
        if (!plan_schreiben([this] { return datei_.loeschen(nr_, *geladen_); })) return;
        if (datei_.zaehlt && *datei_.anzahl > 0) --*datei_.anzahl;
        this->fertig_schliessen();
    }
    void Button6Click() { blaettern(Blaettern::Erster); }   // "<<"
    void Button7Click() { blaettern(Blaettern::Zurueck); }  // "<"
    void Button8Click() { blaettern(Blaettern::Vor); }      // ">"
    void Button9Click() { blaettern(Blaettern::Letzter); }  // ">>"

    QPushButton* Button4 = nullptr;  // "Hilfe"
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

protected:
    template <class... A>
    explicit PlanAendern(const PlanDatei<Satz>& datei, A&&... formular)
        : Formular(std::forward<A>(formular)...), datei_(datei) {}

    // The counter "`titel` n von m" with the paging buttons Button6 … Button9.
    PlanZaehler zaehler_bauen(const QString& titel, const PlanZaehlerNamen& namen) {
        zaehler_ = plan_zaehler_bauen(this, titel, namen, [this](Blaettern s) { blaettern(s); });
        Button6 = zaehler_.knoepfe[0];
        Button7 = zaehler_.knoepfe[1];
        Button8 = zaehler_.knoepfe[2];
        Button9 = zaehler_.knoepfe[3];
        return zaehler_;
    }
    // The bar: "Speichern >>" (1), "Drucken" (2), "Beenden" (3), "Hilfe" (4), "Löschen" (5) in
    // the order `folge`; with `vorher` the tab order runs from it along the bar.
    void knopfleiste_bauen(std::initializer_list<int> folge, QWidget* vorher) {
        QWidget* leiste = this->Panel1;
        this->Button1 = leisten_knopf(leiste, 1, QStringLiteral("Speichern >>"));
        this->Button2 = leisten_knopf(leiste, 2, QStringLiteral("Drucken"));
        this->Button3 = leisten_knopf(leiste, 3, QStringLiteral("Beenden"));
        Button4 = leisten_knopf(leiste, 4, QStringLiteral("Hilfe"));
        Button5 = leisten_knopf(leiste, 5, QStringLiteral("Löschen"));
        QPushButton* const alle[] = {this->Button1, this->Button2, this->Button3, Button4, Button5};
        QList<QPushButton*> reihe;
        for (int n : folge) reihe << alle[n - 1];
        this->knoepfe_einreihen(reihe, vorher);
        QObject::connect(this->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
        QObject::connect(this->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
        QObject::connect(this->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
        QObject::connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
        QObject::connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    }
    void zaehler_zeigen() { plan_zaehler_zeigen(zaehler_, nr_, *datei_.anzahl); }
    void blaettern(Blaettern schritt) {
        nr_ = plan_blaettern(nr_, *datei_.anzahl, schritt);
        ausgeben();
    }
    // The plan at the window's position; a position the file does not hold loads nothing, and
    // changing or deleting is refused then.
    const std::optional<Satz>& laden() {
        geladen_ = datei_.lesen(nr_);
        return geladen_;
    }
    // True when the window's position still holds the plan it shows; says so otherwise.
    bool plan_noch_da() {
        if (nr_ >= 1 && geladen_ && datei_.unveraendert(nr_, *geladen_)) return true;
        meldung(plan_text::kPlanVerschoben, MeldungArt::Information);
        return false;
    }
    // Stores `neu` in place of the loaded plan (as a new plan at position 0) and takes its new
    // position; false, with the message shown, when the write failed (the input stays).
    bool speichern(const Satz& neu) {
        const Satz leer{};
        PlanErgebnis r;
        if (!plan_schreiben([&] { return datei_.aendern(nr_, geladen_ ? *geladen_ : leer, neu); }, &r)) return false;
        if (datei_.zaehlt && nr_ == 0) ++*datei_.anzahl;
        nr_ = r.position;
        geladen_ = neu;
        return true;
    }

    int nr_ = 0;
    std::optional<Satz> geladen_;

private:
    bool loeschen_erlaubt() {
        if (!datei_.null_neu) return plan_noch_da();
        // The file routine checks that the plan is still there.
        if (nr_ >= 1 && geladen_) return true;
        meldung(plan_text::kPlanVerschoben, MeldungArt::Information);
        return false;
    }

    const PlanDatei<Satz>& datei_;
    PlanZaehler zaehler_;
};
