#pragma once
// The window of the automatic backup when the program ends with the book's automatic backup
// on: "Bitte warten . . ." while the program folder is copied into the day's folder of the
// stored backup root. Created once at start-up.

#include <QDate>

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class TDatensicherung : public TFenster {
    Q_OBJECT
public:
    explicit TDatensicherung(QWidget* parent = nullptr);

    static TDatensicherung* instanz();

    // The automatic backup of the day: asks first when that day's folder exists, shows the
    // window while it copies, reports the result and closes the window.
    void Lesen(const QDate& tag = QDate::currentDate());
    // Backup root of the automatic backup: the stored one, or the automatic default when it is
    // empty.
    static QString wurzel();

    QFrame* Panel1;
    QLabel* Label3;   // "Bitte warten . . ."
    QLabel* Label1;   // "Die automatische Datensicherung wird ausgeführt."
    QLabel* Label2;   // "Nach " + the backup folder
    QProgressBar* ProgressBar1;
    QPushButton* Button1;  // "Abbrechen"

public slots:
    // Stops the copy after the file being copied; the program then ends.
    void Button1Click();

private:
    // The three lines of text, then the progress bar with "Abbrechen" under them.
    void beschriftungen_bauen(QVBoxLayout* p);
    void fortschritt_bauen(QVBoxLayout* p);
    bool abgebrochen_ = false;
};
