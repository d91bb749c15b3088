#pragma once
// The commands of the "Bearbeiten" menu on the document: adding, editing
// and deleting a cell through its dialog.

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

    // Test seam: `handeln` runs inside the event loop of the next cell
    // dialog, once it is running; each queued handler serves one dialog.
    // An empty one takes back those still queued.
    static void imNaechstenDialog(std::function<void(QDialog&)> handeln);

private:
    Dokument& dokument_;
    QWidget& fenster_;
};
