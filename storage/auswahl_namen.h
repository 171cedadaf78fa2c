#pragma once
// Names of the pick lists (storage/auswahllisten.h). The readers fill a window's lists and
// the window takes them when it opens, both by the same name: list n of a window is
// "<window>.ListBox<n>" (liste). A new window with pick lists: its constant here and a row in
// `gelesene_listen` when it reads them.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace auswahl {

// Visits and stays
inline constexpr QLatin1StringView kDateneingabe{"TDateneingabe"};
inline constexpr QLatin1StringView kForm9{"TForm9"};                // visit search
inline constexpr QLatin1StringView kBtnRightDlg2{"TBtnRightDlg2"};  // specialists
inline constexpr QLatin1StringView kKhEingabe{"Tkh_eingabe"};
inline constexpr QLatin1StringView kKhBearbeiten{"Tkh_bearbeiten"};
inline constexpr QLatin1StringView kSuKrh{"Tsu_krh"};  // stay search
// Lab values
inline constexpr QLatin1StringView kLabErf{"TLab_erf"};
inline constexpr QLatin1StringView kLabAend{"TLab_aend"};
inline constexpr QLatin1StringView kLabor{"TLabor"};  // list 1: the lab value names
// Medications and plans
inline constexpr QLatin1StringView kMedikaErf{"Tmedika_erf"};
inline constexpr QLatin1StringView kMedikaAend{"Tmedika_aend"};
inline constexpr QLatin1StringView kMedikaArchErf{"Tmedika_arch_erf"};
inline constexpr QLatin1StringView kMedikaArchAend{"Tmedika_arch_aend"};
inline constexpr QLatin1StringView kAnwendung{"TAnwendung"};
inline constexpr QLatin1StringView kAnwendungAendern{"TAnwendung_aendern"};
inline constexpr QLatin1StringView kAnwendungM{"TAnwendung_m"};
inline constexpr QLatin1StringView kAnwendungMAendern{"TAnwendung_m_aendern"};
inline constexpr QLatin1StringView kAnwendungN{"TAnwendung_n"};
inline constexpr QLatin1StringView kAnwendungNAen{"TAnwendung_n_aen"};
inline constexpr QLatin1StringView kForm1{"TForm1"};  // list 3: medications of the main window
// Costs and co-payments
inline constexpr QLatin1StringView kMedAusw{"TMed_ausw"};
inline constexpr QLatin1StringView kZuzaeing{"Tzuzaeing"};
inline constexpr QLatin1StringView kForm11{"TForm11"};
inline constexpr QLatin1StringView kForm12{"TForm12"};
inline constexpr QLatin1StringView kForm13{"TForm13"};
// Address book: the entry's lists 1 to 7, the editor's 1 to 6
inline constexpr QLatin1StringView kAdressen{"TAdressen"};
inline constexpr QLatin1StringView kAdressDat{"TAdress_dat"};

// Lists with a name of their own (the doctors of the appointment windows).
inline constexpr QLatin1StringView kTermiAerzte{"TTermi.ComboBox1"};
inline constexpr QLatin1StringView kTermBearbAerzte{"Tterm_bearb.ComboBox2"};

// "TDateneingabe.ListBox2" for liste(kDateneingabe, 2).
inline QString liste(QLatin1StringView fenster, int n) {
    return fenster + QLatin1StringView(".ListBox") + QString::number(n);
}
inline QString liste(const QString& fenster, int n) {
    return fenster + QLatin1StringView(".ListBox") + QString::number(n);
}
// Lists von … bis of a window.
inline QStringList listen(QLatin1StringView fenster, int von, int bis) {
    QStringList l;
    for (int n = von; n <= bis; ++n) l << liste(fenster, n);
    return l;
}

// The lists the built windows take when they open: window and its lists 1 … anzahl.
struct FensterListen {
    QLatin1StringView fenster;
    int anzahl;
};
inline constexpr FensterListen gelesene_listen[] = {
    {kDateneingabe, 8}, {kForm9, 8},   {kBtnRightDlg2, 3}, {kKhEingabe, 13}, {kKhBearbeiten, 21}, {kSuKrh, 8},
    {kLabErf, 8},       {kLabAend, 8}, {kLabor, 1},        {kMedikaErf, 14}, {kMedikaAend, 14}, {kMedikaArchErf, 14}, {kMedikaArchAend, 14},
    {kAnwendung, 3},
};

}  // namespace auswahl
