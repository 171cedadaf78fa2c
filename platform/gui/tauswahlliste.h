#pragma once
// Editable pick list whose items are always sorted (German order, case-insensitive), with an
// exact, case-insensitive find.

#include <QComboBox>
#include <QStringList>

class TAuswahlListe : public QComboBox {
    Q_OBJECT
public:
    explicit TAuswahlListe(QWidget* parent = nullptr);

    // Replaces all items (sorted); the edit text stays.
    void eintraege_setzen(const QStringList& eintraege);
    QStringList eintraege() const;
    // Adds an item at its sorted place; returns its index.
    int eintrag_hinzufuegen(const QString& text);
    // Index of the item equal to text regardless of case, -1 when none.
    int finde_genau(const QString& text) const;

    QString text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }
};
