#pragma once
// The fields and pick lists the address entry and the address editor share: twelve fields in
// the group "Adressdaten", beside them one group that shows one pick list at a time, and the
// button bar. A click on or the entry into one of the first six fields shows its list; a
// click on a list entry fills the field and moves on to the next field and its list.

#include <QString>

#include "costs_addresses/adressbuch.h"
#include "costs_addresses/auswahl_formular.h"

class QLabel;
class QLineEdit;

class AdressFormular : public AuswahlFormular {
    Q_OBJECT
public:
    static constexpr int kFelder = 12;

    Nummernfeld<QLineEdit, kFelder> Edit;
    Nummernfeld<QLabel, kFelder> Label;
    // ListBox: ListBox7 only in the entry window.
    QGroupBox* GroupBox1 = nullptr;  // "Adressdaten"

    AdressFelder felder() const;
    void felder_setzen(const AdressFelder& f);
    // Empties fields 1 to `bis`.
    void felder_leeren(int bis = kFelder);
    // Shows list n alone under its caption.
    void liste_zeigen(int n);

protected:
    // `listen`: number of pick lists (6 or 7); `liste_name(n)` their registry names.
    AdressFormular(int listen, QString (*liste_name)(int), QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;
    void ListBoxClick(int n, QListWidgetItem* eintrag) override;

private:
    void felder_anlegen();
    void tasten_setzen();
};
