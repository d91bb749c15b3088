#pragma once
// "Datei > Modelle": one named setup per aircraft. Saving the window's
// inputs as a model, choosing one (which sets every input and runs
// "Berechne" through the main window), and the dialog that renames,
// deletes, exports and imports them. The models live in the settings file
// as the text of their model file (core/modell.h).

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/modell.h"

class QAction;
class QMenu;
class QWidget;

class Modellbefehle : public QObject {
    Q_OBJECT

public:
    // Adds the submenu "Modelle" to `datei` before `vor`. `stand` gives the
    // window's inputs now.
    Modellbefehle(QMenu& datei, QAction* vor, QWidget& fenster, std::function<Modell()> stand);

    QMenu* menu() const { return menu_; }

    // The models of the settings file, in their order.
    static std::vector<Modell> gespeicherte();
    static void speichern(const std::vector<Modell>& modelle);

    // "Als Modell speichern...": asks for a name (the chosen model's first),
    // replaces a model of that name or adds one.
    void alsModellSpeichern();
    // Chooses the model at this place of gespeicherte().
    void waehlen(int nummer);
    // "Modelle verwalten...".
    void verwalten();
    // The name of the model chosen last; empty before any.
    const QString& gewaehlt() const { return gewaehlt_; }

signals:
    // The user chose this model: the window sets its inputs and computes.
    void anwenden(const Modell& modell);
    // The chosen model's name changed (chosen, saved, renamed or deleted).
    void gewaehltGeaendert();
    // A note for the status bar.
    void hinweis(const QString& text);

private:
    void menuFuellen();

    QMenu* menu_ = nullptr;
    QWidget& fenster_;
    std::function<Modell()> stand_;
    QString gewaehlt_;
};
