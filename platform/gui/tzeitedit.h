#pragma once
// Time field: a line edit with the mask "99:99" ("hh:nn"); an empty field reads "  :  ".
// Use it through TZeitEdit* (text() and setText() are this class's own); handlers of
// textChanged read text().

#include <QLineEdit>
#include <QTime>
#include <optional>

class TZeitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZeitEdit(QWidget* parent = nullptr);

    QString text() const;                  // "hh:mm" (also for "9:5" typed) or "  :  "
    void setText(const QString& text);     // a valid time is shown as "hh:mm"
    std::optional<QTime> zeit() const;
    void zeit_setzen(const QTime& t);      // an invalid time empties the field
    bool leer() const;
    void leeren();

protected:
    void focusOutEvent(QFocusEvent* e) override;  // shows a time as text() gives it
    void mousePressEvent(QMouseEvent* e) override;
};
