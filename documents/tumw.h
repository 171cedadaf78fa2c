#pragma once
// The converter "Bilder von *.Bmp nach *.Jpg umwandeln": the BMP documents of the book's
// folder on the left, its JPEG documents on the right; a BMP chosen on the left is converted
// into a JPEG of the same name, one at a time.

#include "platform/gui/tfenster.h"

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class Tumw : public TFenster {
    Q_OBJECT
public:
    explicit Tumw(QWidget* parent = nullptr);

    // What the opener sets up: the lists read, the first page active, "Konvertieren" disabled.
    void vorbereiten();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // "Verzeichnis Dokumente"
    QWidget* TabSheet2;  // "Hilfe"
    QListWidget* FileListBox1;  // *.bmp
    QListWidget* FileListBox2;  // *.jpg
    QPlainTextEdit* Memo1;
    QWidget* Panel2;
    QPushButton* Button1;  // "Konvertieren"
    QPushButton* Button2;  // "Abbrechen"

    void FileListBox1Click();
    void Button1Click();
    void Button2Click();

private:
    // The two pages, the button bar and the connections.
    void dokumente_seite_bauen();
    void hilfe_seite_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void listen_lesen();

    QString gewaehlt_;
};
