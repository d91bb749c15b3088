#pragma once
// The cell table as CSV: "Zellen importieren..." (and pasting into the cell
// list, which imports the same way) and "Zellen exportieren...".

#include <QObject>
#include <QString>

class Dokument;
class QWidget;
struct ZellCsv;

class ZellCsvBefehle : public QObject {
    Q_OBJECT

public:
    // Dialogs and messages open over `fenster`.
    ZellCsvBefehle(Dokument& dokument, QWidget& fenster);

    // The file dialog, then the import dialog; the result is one change of
    // the document.
    void importieren();
    // Rows pasted as text, through the same import dialog.
    void einfuegen(const QString& text);
    void exportieren();

signals:
    // A short confirmation for the status bar.
    void hinweis(const QString& text);

private:
    void uebernehmen(const ZellCsv& csv);

    Dokument& dokument_;
    QWidget& fenster_;
};
