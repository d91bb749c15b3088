#pragma once
// The commands of the "Bearbeiten" menu on the document: adding, editing
// and deleting a cell through its dialog. Each command ends in exactly one
// announcement of the document per change, or one of its kind when it
// changed nothing.

#include <QObject>
#include <functional>

class Dokument;
class QDialog;
class QWidget;

class ZellBefehle : public QObject {
    Q_OBJECT

public:
    // The dialogs open over `fenster`.
    ZellBefehle(Dokument& dokument, QWidget& fenster);

    void hinzufuegen();
    // The dialogs start at the cell with index `start` (the cell list asks so).
    void editieren(int start = 0);
    void loeschen(int start = 0);

private:
    Dokument& dokument_;
    QWidget& fenster_;
};
