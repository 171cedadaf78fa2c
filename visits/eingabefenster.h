#pragma once
// What the visit entry and the stay entry have alike: the fields' frame over the bottom bar,
// the pick-list frame, the remark and the box that keeps the fields after a save, and the id
// the next save gives the record.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDatumEdit;

class TEingabefenster : public TFenster {
    Q_OBJECT
public:
    QFrame* Panel1;
    QFrame* Panel2;          // bottom bar
    QGroupBox* GroupBox1;    // the fields
    QGroupBox* GroupBox2;    // frame of the pick lists
    QGroupBox* GroupBox4;    // "Bemerkung"
    QCheckBox* CheckBox1;    // keep the fields after a save
    QPlainTextEdit* Memo1 = nullptr;

protected:
    using TFenster::TFenster;

    // The next free id into the id field; on a read failure says so and keeps the field.
    bool kennung_ermitteln();
    virtual void kennung_zeigen(int kennung) = 0;

    bool kennung_gueltig_ = false;
};
