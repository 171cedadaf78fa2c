#pragma once
// Master data of the active book: the owner's data, the insurer's data and the insurer's
// address on three pages, kept in the book's master-data record (stamm_satz).

#include <initializer_list>

#include "platform/gui/tfenster.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDatumEdit;
class TWaehrungEdit;

class TPagesDlg : public TFenster {
    Q_OBJECT
public:
    explicit TPagesDlg(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Stammdaten Inhaber"
    QWidget* TabSheet2 = nullptr;  // "Krankenkassendaten 1"
    QWidget* TabSheet3 = nullptr;  // "Krankenkassendaten 2"
    QFrame* Panel1 = nullptr;      // page panel
    QFrame* Panel2 = nullptr;      // button panel

    // Owner.
    QLineEdit* Edit1 = nullptr;    // name
    QLineEdit* Edit2 = nullptr;    // first name
    QLineEdit* Edit5 = nullptr;    // street
    QLineEdit* Edit6 = nullptr;    // postcode and town
    QLineEdit* Edit7 = nullptr;    // telephone
    QLineEdit* Edit8 = nullptr;    // fax
    TWaehrungEdit* CurrencyEdit1 = nullptr;  // body height, metres
    TDatumEdit* DateEdit1 = nullptr;         // date of birth
    // Insurer.
    QLineEdit* Edit12 = nullptr;   // health insurer
    QLineEdit* Edit13 = nullptr;   // insurance number
    QLineEdit* Edit14 = nullptr;   // insurer number
    QLineEdit* Edit15 = nullptr;   // card number
    TWaehrungEdit* CurrencyEdit2 = nullptr;  // contribution rate, per cent
    // Insurer's address.
    QLineEdit* Edit16 = nullptr;   // street
    QLineEdit* Edit17 = nullptr;   // postcode and town
    QLineEdit* Edit18 = nullptr;   // telephone
    QLineEdit* Edit19 = nullptr;   // fax
    QLineEdit* Edit11 = nullptr;   // e-mail
    QLineEdit* Edit20 = nullptr;   // web page
    QLineEdit* Edit21 = nullptr;   // contact person

    QPushButton* Button1 = nullptr;  // "Speichern"
    QPushButton* Button2 = nullptr;  // "Beenden"
    QPushButton* Button3 = nullptr;  // "Hilfe"

    // The caption panels of the first two pages, in page order.
    const QList<QLabel*>& beschriftungen() const { return beschriftungen_; }

    // Every control from its field of stamm_satz; the first page shown.
    void fuellen();
    // The caption panels in the entry colour and entry font colour of the colour record.
    void beschriftungen_faerben();

    void PageControl1Change(int seite);
    void Button1Click();
    void Button2Click();

private:
    // The window's parts, built in this order (it is the tab order).
    QFrame* seiten_bauen();
    void inhaber_seite_bauen();
    void kasse_seite_bauen();
    void kassenadresse_seite_bauen();
    QFrame* knopfleiste_anlegen();
    void verbindungen();
    // A caption panel beside its field (the first two pages).
    QLabel* beschriftung(QWidget* seite, const char* name, const QString& text);
    struct FeldZeile {
        const char* panel;
        const char* text;
        QLineEdit* feld;
    };
    // One caption panel and its field a row, from the top of `g`; the next free row.
    int feld_zeilen(QWidget* seite, QGridLayout* g, std::initializer_list<FeldZeile> zeilen);
    // The controls into stamm_satz; false (with a message) for an amount that is no number.
    bool uebernehmen();
    QList<QLabel*> beschriftungen_;
    bool fertig_ = false;
};

inline const QString kStammdatenTitel = QStringLiteral("Stammdaten");
inline const QString kStammdatenNeuTitel = QStringLiteral("Bitte geben Sie Ihre Stammdaten ein.");
