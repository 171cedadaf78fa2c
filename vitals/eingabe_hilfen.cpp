/*
 * Sets up the shared input fields and turns their contents into record text. Both text functions
 * round before they test for 0, so a value that rounds to 0 gives an empty text. They read value()
 * without asking gueltig(), which is what zahlen_pruefen does for a whole window.
 */
#include "vitals/eingabe_hilfen.h"

#include <QEvent>
#include <QToolButton>
#include <cmath>

#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "vitals/vitals_texte.h"
#include "vitals/messreihen.h"

namespace {
class KlickFilter : public QObject {
public:
    KlickFilter(QObject* eltern, std::function<void()> f) : QObject(eltern), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && f_) f_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};
}  // namespace

QToolButton* leer_knopf(QWidget* eltern, const QString& name, const QString& tipp) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setText(QStringLiteral("X"));
    b->setToolTip(tipp);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

// The field is the filter's parent, so the filter lives as long as the field. A second call adds a
// second filter, and both callbacks run.
void bei_klick(QWidget* feld, std::function<void()> f) { feld->installEventFilter(new KlickFilter(feld, std::move(f))); }

void ganzzahl_feld(TWaehrungEdit* feld, int grenze) {
    feld->anzeigeformat_setzen(QStringLiteral(",0;-,0"));
    feld->null_leer_setzen(true);
    feld->setAlignment(Qt::AlignRight);
    zeichen_grenze_setzen(feld, grenze);
}

bool zahlen_pruefen(const QWidget* fenster) {
    for (TWaehrungEdit* feld : fenster->findChildren<TWaehrungEdit*>()) {
        // isVisibleTo also works while the window itself is hidden; fields hidden inside it cannot
        // block the check.
        if (feld->gueltig() || !feld->isVisibleTo(fenster) || feld->isReadOnly()) continue;
        meldung(vitals_text::kWertKeineZahl.arg(feld->text().trimmed()), MeldungArt::Information);
        feld->setFocus();
        return false;
    }
    return true;
}

QString ganzzahl_text(const TWaehrungEdit* feld) {
    const double w = std::round(feld->value());
    if (w == 0.0) return {};
    return QString::number(static_cast<long long>(w));
}

QString dezimal_feld_text(const TWaehrungEdit* feld, int stellen) {
    const double faktor = std::pow(10.0, stellen);
    // With one place 36.66 becomes 367 / 10 = 36.7, while 0.04 becomes 0 and gives an empty text.
    const double w = std::round(feld->value() * faktor) / faktor;
    if (w == 0.0) return {};
    return dezimal_text(w);
}
