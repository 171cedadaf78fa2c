#pragma once
// The fields and pick lists the address entry and the address editor share: twelve fields in
// the group "Adressdaten", beside them one group that shows one pick list at a time, and the
// button bar. A click on or the entry into one of the first six fields shows its list; a
// click on a list entry fills the field and moves on to the next field and its list.

#include <QString>

#include "costs_addresses/adressbuch.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class AdressFormular : public TFenster {
    Q_OBJECT
public:
    static constexpr int kFelder = 12;

    Nummernfeld<QLineEdit, kFelder> Edit;
    Nummernfeld<QLabel, kFelder> Label;
    Nummernfeld<QListWidget, 7> ListBox;  // ListBox7 only in the entry window
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;  // button bar
    QGroupBox* GroupBox1 = nullptr;  // "Adressdaten"
    QGroupBox* GroupBox3 = nullptr;  // the pick-list group

    AdressFelder felder() const;
    void felder_setzen(const AdressFelder& f);
    // Empties fields 1 to `bis`.
    void felder_leeren(int bis = kFelder);
    // Shows list n alone under its caption.
    void liste_zeigen(int n);
    int gezeigte_liste() const;
    // Takes the lists' entries from the choice-list registry.
    void listen_laden();

protected:
    // `listen`: number of pick lists (6 or 7); `liste_name(n)` their registry names.
    AdressFormular(int listen, QString (*liste_name)(int), QWidget* parent);
    QPushButton* knopf(int nummer, const QString& text);
    bool eventFilter(QObject* o, QEvent* e) override;
    virtual void ListBoxClick(int n, QListWidgetItem* eintrag);

private:
    void felder_anlegen();
    void listen_anlegen();
    int listen_;
    QString (*liste_name_)(int);
};
