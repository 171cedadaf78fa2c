#pragma once
// The end of a window that releases itself: "Beenden" and the title-bar close both delete it
// and hand back to the main window once.

#include <QWidget>

class FensterSchluss {
public:
    explicit FensterSchluss(void (*zurueck)()) : zurueck_(zurueck) {}

    // "Beenden": closes and deletes the window and hands back.
    void beenden(QWidget* fenster) {
        fertig_ = true;
        fenster->close();
        fenster->deleteLater();
        zurueck_();
    }
    // From the window's closeEvent: the title-bar close does what "Beenden" does; a window
    // that has ended already (or leaves for another one) is passed over.
    void beim_schliessen(QWidget* fenster) {
        if (fertig_) return;
        fertig_ = true;
        fenster->deleteLater();
        zurueck_();
    }
    // The window leaves another way (to the editor, to a chart); its close hands nothing back.
    void fertig() { fertig_ = true; }

private:
    void (*zurueck_)();
    bool fertig_ = false;
};
