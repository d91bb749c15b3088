#pragma once
// "Ansicht > Weitere Spalten": one checkable item per pack quantity (Energie
// to Reserve), labelled with its header. A ticked quantity is a grid column
// after "Anbieter", in menu order. All are unticked at the first start; the
// choice is kept in the program's settings file.

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;

class WeitereSpalten : public QObject {
    Q_OBJECT

public:
    // Adds the submenu to `ansicht`; reads the choice from the settings.
    explicit WeitereSpalten(QMenu* ansicht, QObject* parent = nullptr);

    QMenu* menu() const { return menu_; }
    // Column numbers of the title table (core/text/spalten.h) of the ticked
    // items, in menu order.
    std::vector<int> spalten() const;
    // Ticks exactly these columns (others of the list are ignored), saves
    // and announces the change once.
    void spaltenSetzen(const std::vector<int>& spalten);
    // The item of a quantity column, e.g. for tests; nothing for another.
    QAction* aktion(int spalte) const;

signals:
    // The ticked items changed (already saved).
    void geaendert();

private:
    void speichern() const;

    QMenu* menu_ = nullptr;
    std::vector<QAction*> aktionen_;
};
