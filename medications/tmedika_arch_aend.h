#pragma once
// Archive editor "Medikamenten Archiv": record medi_satz_nr of the book's ".arc", opened from
// the archive table. "Speichern" writes the changed record as the archive's last record (the
// others keep their order); "Löschen" removes it and shows the archive table again. Modal.

#include "medications/archiv_formular.h"

class Tmedika_arch_aend : public TArchivFormular {
    Q_OBJECT
public:
    explicit Tmedika_arch_aend(QWidget* parent = nullptr);
    static Tmedika_arch_aend* instanz();

    // The opening on record medi_satz_nr: pick lists, link, view, captions, then the record.
    void vorbereiten();
    // Shows record medi_satz_nr; false when the archive has no such record.
    bool ausgeben();

    QPushButton* Button1 = nullptr;  // "Speichern"
    QPushButton* Button2 = nullptr;  // "Löschen"
    QPushButton* Button3 = nullptr;  // "Beenden"
    QPushButton* Button4 = nullptr;  // "Hilfe"
    QPushButton* Button5 = nullptr;  // "Bemerkung"

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    // "Bemerkung" on the right below the medication fields.
    QWidget* bemerkung_zeile_bauen();
    void verbindungen();
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();

    int nr_ = 0;              // the record shown
    TArchiv_satz gelesen_{};  // as ausgeben read it
};
