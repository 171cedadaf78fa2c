/*
 * A combo box that keeps its entries in collation order, whether they are set all at once or added
 * singly. Both ways change the items with signals blocked and then put the edit text back, so
 * handlers notice nothing and typing is not lost.
 */
#include "tauswahlliste.h"

#include <QCollator>
#include <QCompleter>
#include <algorithm>

namespace {
const QCollator& ordnung() {
    static const QCollator c = [] {
        QCollator k{QLocale(QLocale::German, QLocale::Germany)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}
}  // namespace

TAuswahlListe::TAuswahlListe(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Enter on a typed text must not append it as an item, which would break the order.
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    setMaxVisibleItems(20);
    if (completer()) completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

void TAuswahlListe::eintraege_setzen(const QStringList& eintraege) {
    QStringList sortiert = eintraege;
    // Stable, so entries that differ only in case keep the order they were given in.
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const QString& a, const QString& b) { return ordnung().compare(a, b) < 0; });
    const QString text = currentText();
    const bool alt = blockSignals(true);
    clear();
    addItems(sortiert);
    // Filling an empty box selects its first entry; that is undone before the old text returns.
    setCurrentIndex(-1);
    setEditText(text);
    blockSignals(alt);
}

QStringList TAuswahlListe::eintraege() const {
    QStringList r;
    for (int i = 0; i < count(); ++i) r << itemText(i);
    return r;
}

int TAuswahlListe::eintrag_hinzufuegen(const QString& text) {
    int pos = count();
    for (int i = 0; i < count(); ++i)
        if (ordnung().compare(text, itemText(i)) < 0) {
            // Goes before the first greater entry, so an equal one lands after its equals: "birne"
            // added to Apfel, Birne, Zange gets index 2.
            pos = i;
            break;
        }
    const QString edit = currentText();
    const bool alt = blockSignals(true);
    insertItem(pos, text);
    setEditText(edit);
    blockSignals(alt);
    return pos;
}

int TAuswahlListe::finde_genau(const QString& text) const {
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
