#pragma once
// The picture viewer "Bild anzeigen.": one document as a printable page, the picture fitted
// to the page width and centred, optionally with its file name above it; zoom, print, PDF,
// another printer. Created anew for every view.

#include <QPointer>

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tseitenvorschau.h"
#include "reports/seitenliste.h"

class QGraphicsView;
class QPushButton;
class QWidget;

class TBild : public TFenster {
    Q_OBJECT
public:
    explicit TBild(QWidget* parent = nullptr);
    ~TBild() override;

    // What the documents window's view buttons do: a new viewer on dokument_datei, its page
    // drawn without the name, shown (not modal).
    static TBild* oeffnen(QWidget* parent = nullptr);

    enum class Mausmodus { Normal, Ziehen, Vergroessern, Verkleinern };

    QWidget* Panel1;  // top
    QWidget* Panel2;  // bottom
    TSeitenvorschau* NicePreview1;
    Nummernfeld<QPushButton, 14> Button;

    // Draws the page of dokument_datei, with or without its name.
    void seite_zeichnen(bool mit_namen);
    const Seitenliste& seiten() const { return seiten_; }
    Mausmodus mausmodus() const { return modus_; }

    void Button1Click();   // "PDF erstellen"
    void Button3Click();   // "Drucken"
    void Button11Click();  // "Bildnamen anzeigen"
    void Button12Click();  // "Beenden"
    void Button13Click();  // "Anderen Drucker wählen"
    void Button14Click();  // "Bildnamen nicht anzeigen"

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void knoepfe_bauen();
    void verbindungen();
    void modus_setzen(Mausmodus m);

    Seitenliste seiten_;
    QGraphicsView* ansicht_ = nullptr;  // the preview's own view
    QPointer<QWidget> blatt_;           // its viewport, where the zoom clicks land
    Mausmodus modus_ = Mausmodus::Normal;
    bool beendet_ = false;
};
