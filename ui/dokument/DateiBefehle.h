#pragma once
// The commands of the "Datei" menu on the document: loading (from the file
// dialog, the recent files, a drop, the command line or the sample), saving
// to the current file or under a name, the question before changed cells
// are lost, and the recent-files menu.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Dokument;
class QMenu;
class QMimeData;
class QWidget;
class ZuletztGeoeffnet;

class DateiBefehle : public QObject {
    Q_OBJECT

public:
    // `zuletztMenu` is rebuilt whenever the recent files change; dialogs and
    // questions open over `fenster`.
    DateiBefehle(Dokument& dokument, QMenu& zuletztMenu, QWidget& fenster);
    ~DateiBefehle() override;

    // "...laden": the file dialog, then laden().
    void ladenMitDialog();
    // Loads a cell file. The whole file is read before anything changes: a
    // file that cannot be read, holds a bad number or no cell changes
    // nothing and is reported. Changed cells are offered for saving first.
    void laden(const QString& pfad);
    // A file of the recent-files menu; one that vanished leaves the list.
    void zuletztGewaehlt(const QString& pfad);
    void beispieldatenLaden();

    // "Speichern": writes the current file, or asks for a name when there
    // is none; true when the file was written.
    bool speichern();
    // "...speichern unter": true when the file was written.
    bool speichernUnter();
    // Asks whether changed cells are to be saved first: true when they may
    // go (saved, or discarded), false when the user cancelled or the save
    // failed. Unchanged cells need no question.
    bool aenderungenSichern(const QString& frage);

    // The one local file a drop carries; several files or anything else give
    // nothing.
    static std::optional<QString> abgelegteDatei(const QMimeData* daten);

protected:
    // A single local file dropped on the window loads like "...laden".
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

signals:
    // A file was chosen from the recent-files menu.
    void zuletztAngeklickt(const QString& pfad);
    // A short confirmation for the status bar.
    void hinweis(const QString& text);

private:
    // Loads; `nachfragen` false gives up changed cells unasked.
    void laden(const QString& pfad, bool nachfragen);
    // Writes the cells to `pfad`, sorted by name in the point variant,
    // atomically; a failure is reported.
    bool schreiben(const QString& pfad);
    // Before the document's own file is overwritten: when its bytes changed
    // since the load or the last save, asks whether to save anyway, reload
    // it, or cancel. True when the save may go on.
    bool fremdeAenderungKlaeren(const QString& pfad);
    void zuletztMerken(const QString& pfad);
    void zuletztMenuAufbauen();

    Dokument& dokument_;
    QMenu& zuletztMenu_;
    QWidget& fenster_;
    std::unique_ptr<ZuletztGeoeffnet> zuletzt_;
};
