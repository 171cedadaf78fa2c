#pragma once
// Common frame of the two field-label editors: one row per label slot with the current label
// and an edit field for the new one (at most 28 characters), and the bottom bar "Speichern >>",
// "Beenden", "Grundeinstellung", "Hilfe".

#include <QStringList>
#include <vector>

#include "platform/gui/tfenster.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TBeschriftungsEditor : public TFenster {
    Q_OBJECT
public:
    static constexpr int kGrenze = 28;

    // Rows 1..n show `texte` in both columns.
    void zeilen_fuellen(const QStringList& texte);
    QStringList neue_texte() const;
    int zeilen() const { return static_cast<int>(Edit.size()) - 1; }

    QFrame* Panel1;       // bottom bar
    QGroupBox* Rahmen;    // the frame of the rows
    std::vector<QLabel*> Label;    // Label1 .. at index 1..
    std::vector<QLineEdit*> Edit;  // Edit1 .. at index 1..
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;

public slots:
    virtual void Button1Click() = 0;
    void Button2Click();
    void Button3Click();

protected:
    TBeschriftungsEditor(int zeilen, const QString& rahmen_name, const QString& rahmen_titel, int hilfe,
                         QWidget* parent);
    // The defaults of "Grundeinstellung" into the slots, written to the label file. The
    // texts of the rows, or an empty list when the file could not be written.
    virtual QStringList grundeinstellung_schreiben() = 0;

private:
    // The group of `zeilen` rows of current label and new label under their two headings.
    QGroupBox* felder_bauen(int zeilen, const QString& rahmen_name, const QString& rahmen_titel);
    QFrame* knopfleiste_bauen();
    void verbindungen();
};
