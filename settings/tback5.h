#pragma once
// Backup and restore dialog: the page "Datensicherung" copies the whole program folder into
// the backup root with the day's date, the page "Datenwiederherstellung" copies chosen files
// of a backup folder back. Created once at start-up; the commands fill it by its mode.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/gui/tfenster.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTreeView;

class TBack5 : public TFenster {
    Q_OBJECT
public:
    explicit TBack5(QWidget* parent = nullptr);

    // The instance the program works with (created on first use).
    static TBack5* instanz();

    // The backup command's filling (mode 0): source, root, captions, the automatic backup.
    void sicherung_fuellen();
    // The restore command's filling (mode 1): source the stored root, target the program folder.
    void wiederherstellung_fuellen();
    // Shows a page without running the page's command.
    void seite_zeigen(int seite);

    // Files selected in the list, in list order.
    QStringList gewaehlte_dateien() const;
    // Files listed.
    QStringList aufgelistete_dateien() const;

    int modus = 0;      // 0 backup, 1 restore
    QString quelle;     // restore: the chosen backup folder
    QString ziel;       // restore: the program folder or its subfolder of that name

    // Runs the command of a page the user turned to (installed by the command module).
    std::function<void(int seite)> seitenwechsel;

    QFrame* Panel1;            // button bar
    QPushButton* Button1;      // "Daten sichern >>" / "Wiederherstellen"
    QPushButton* Button2;      // "Beenden"
    QPushButton* Button3;      // "Hilfe ?"
    QTabWidget* PageControl1;
    QWidget* TabSheet1;        // "Datensicherung"
    QWidget* TabSheet2;        // "Datenwiederherstellung"
    QLabel* Label3;
    QLineEdit* Edit1;          // source folder
    QLabel* Label4;
    QLineEdit* Edit2;          // backup root
    QLabel* Panel4;
    QCheckBox* CheckBox1;      // automatic backup after the program ends
    QTreeView* RzShellTree2;
    QLabel* Label5;
    QLineEdit* Edit3;          // backup folder (or file) of the restore
    QLabel* Label6;
    QLineEdit* Edit4;          // target of the restore
    QLabel* Panel5;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QTreeView* RzShellTree1;
    QListView* RzFileListBox1;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Edit2KeyUp();
    void CheckBox1Click(bool an);
    void RzShellTree2Click(const QString& ordner);
    void RzShellTree1Click(const QString& ordner);
    void RzFileListBox1Click(int zeile);
    void RadioButton1Click();
    void RadioButton2Click();
    void PageControl1Change(int seite);

private:
    // The two pages, the button bar and the connections of the window's parts.
    void sicherung_seite_bauen();
    void wiederherstellung_seite_bauen();
    QWidget* knopfleiste_bauen();
    void verbindungen();
    void sichern();
    void wiederherstellen();
    void dateien_zeigen(const QString& ordner);
    void panel_faerben();

    QStandardItemModel* dateiliste_;
    bool intern_ = false;
};

// Help contexts of the two modes.
inline constexpr int kHilfeSicherung = 2750;
inline constexpr int kHilfeWiederherstellung = 2800;
