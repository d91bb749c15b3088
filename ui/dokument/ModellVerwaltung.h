#pragma once
// "Modelle verwalten": the saved models as a list, with renaming, deleting,
// and exporting to and importing from a model file. It works on its own
// copy of the list; the caller takes liste() when it closes.

#include <QDialog>
#include <vector>

#include "core/modell.h"

class QListWidget;

class ModellVerwaltung : public QDialog {
    Q_OBJECT

public:
    explicit ModellVerwaltung(std::vector<Modell> modelle, QWidget* parent = nullptr);

    const std::vector<Modell>& liste() const { return modelle_; }

    // The commands of the buttons, on the list's current model.
    void umbenennen();
    void loeschen();
    void exportieren();
    void importieren();

private:
    void listeFuellen(int auswahl);

    std::vector<Modell> modelle_;
    QListWidget* liste_ = nullptr;
};

// A name not yet used among the models: `name`, else "name (2)", ...
QString freierModellName(const std::vector<Modell>& modelle, const QString& name);
