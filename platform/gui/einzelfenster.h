#pragma once
// The one instance the program keeps of a window: made on first use, forgotten when the
// window is deleted, deleted on request (tests).

#include <QPointer>

template <class T>
class Einzelfenster {
public:
    T* holen() {
        if (!zeiger_) zeiger_ = new T;
        return zeiger_;
    }
    // The instance, nullptr while there is none.
    T* vorhanden() const { return zeiger_; }
    void freigeben() { delete zeiger_.data(); }

private:
    QPointer<T> zeiger_;
};
