#pragma once
// Spin field for whole numbers, right-aligned; optionally shown with leading zeros.

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // Shows at least `stellen` digits ("0007"); 0 for none.
    void stellen_setzen(int stellen);
    // Sets the value from a text (blanks ignored); a text that is no number is ignored.
    void text_setzen(const QString& text);

protected:
    QString textFromValue(int wert) const override;
    int valueFromText(const QString& text) const override;

private:
    int stellen_ = 0;
};
