#pragma once
// The background-picture dialog "Hauptbildschirm verändern": picks the ".bmp" file of the
// folder "Hintergrund" that is tiled over the main window. Created once, stays on top, shown
// without waiting from the colour dialog.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class TFarbe;

class TF_Hb : public TFenster {
    Q_OBJECT
public:
    explicit TF_Hb(QWidget* parent = nullptr);
    static TF_Hb* instanz();

    // The colour dialog's "Hauptbildschirmhintergrund als Bild": mode picture, the list and the
    // current picture, then shown.
    void oeffnen(TFarbe* farbe);
    // Lists the pictures of the folder "Hintergrund".
    void liste_fuellen();

    void FileListBox1Click();
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"

    QFrame* Panel2;
    QLabel* Image1;
    QFrame* Panel3;
    QListWidget* FileListBox1;
    QLabel* Panel5;
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

private:
    QWidget* felder_bauen();
    QWidget* knopfleiste_bauen();
    void verbindungen();
    // Loads the picture into this dialog's and the colour dialog's preview; false (previews
    // unchanged) when it does not decode.
    bool bild_laden(const QString& datei);
    QString ordner() const;

    TFarbe* farbe_ = nullptr;
};
