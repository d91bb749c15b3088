#pragma once
// The window's menu keys win over the input fields it names: a key that is
// the shortcut of one of the window's actions runs that action and never
// edits the field, also while the action is disabled (then it only reports
// the key, so that the window can say why nothing happens).
// The keys of the text itself stay with the field: typing, copy, paste, cut,
// select all, and undo and redo while the field has typing to undo or redo.

#include <QList>
#include <QObject>

class QKeySequence;
class QLineEdit;
class QWidget;

class Tastenvorrang : public QObject {
    Q_OBJECT

public:
    // Watches `felder`; the actions are the window's at the time of each key,
    // so that actions added later count too.
    Tastenvorrang(QWidget& fenster, const QList<QLineEdit*>& felder);

signals:
    // A key of a disabled action reached a field.
    void gesperrt(const QKeySequence& taste);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget& fenster_;
};
