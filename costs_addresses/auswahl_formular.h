#pragma once
// The frame the address and the co-payment forms share: the group of the record's fields on
// the left, beside it the group "GroupBox3" that shows one pick list at a time, below the
// button bar. The lists take their entries from the choice-list registry; a click on an entry
// goes to ListBoxClick.

#include <QString>

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QFrame;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class AuswahlFormular : public TFenster {
    Q_OBJECT
public:
    static constexpr int kListenHoechstens = 7;

    Nummernfeld<QListWidget, kListenHoechstens> ListBox;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;        // button bar
    QGroupBox* GroupBox3 = nullptr;  // the pick-list group

    // The number of the list shown (0: none).
    int gezeigte_liste() const;
    // Takes the lists' entries from the choice-list registry.
    void listen_laden();

protected:
    // `listen` pick lists (up to seven), `liste_name(n)` their registry names; the fields'
    // group is `felder_gruppe()`, captioned `gruppe_titel`, named `gruppe_name`.
    AuswahlFormular(int listen, QString (*liste_name)(int), const QString& gruppe_titel, const QString& gruppe_name,
                    const QString& listen_titel, QWidget* parent);
    QGroupBox* felder_gruppe() const { return felder_gruppe_; }
    // The lists below each other in the list group, only the first visible, each at least
    // `breite` wide; to be called after the fields are built.
    void listen_anlegen(int breite);
    // Shows list n alone under `titel`.
    void liste_allein_zeigen(int n, const QString& titel);
    // A button of the bar, after the ones before it.
    QPushButton* knopf(int nummer, const QString& text);
    int listen_anzahl() const { return listen_; }

    virtual void ListBoxClick(int n, QListWidgetItem* eintrag) = 0;

private:
    int listen_;
    QString (*liste_name_)(int);
    QGroupBox* felder_gruppe_ = nullptr;
};
