#pragma once
// The recovery copy of a running program: after a change of the cells (at
// most once a second) and before every file dialog, the document's unsaved
// cells go to a file of their own beside a lock that says this program
// still runs. A save, "Verwerfen" and a clean exit remove it. At the next
// start, copies whose program is gone are offered back, newest first.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class Dokument;
class QLockFile;
class QWidget;

class Rettung : public QObject {
    Q_OBJECT

public:
    // Copies live in `ordner`; questions open over `fenster`.
    Rettung(Dokument& dokument, QWidget& fenster, const QString& ordner = standardOrdner());
    // A clean exit: the copy and its lock go.
    ~Rettung() override;

    // $XDG_STATE_HOME/zellomat, or ~/.local/state/zellomat without it.
    static QString standardOrdner();

    // Asks about each copy of a program that is gone, newest first: "Ja"
    // restores it into the document and leaves further copies for a later
    // start, "Nein" removes it. True when cells were restored.
    bool anbieten();

    // Writes the copy now if changes wait for it.
    void jetztSichern();
    // Every program's copy in place before a file dialog opens.
    static void alleSichern();

    // This program's copy, whether it exists or not.
    QString kopie() const;

private:
    void vormerken();
    void schreiben();
    void entfernen();

    Dokument& dokument_;
    QWidget& fenster_;
    QString ordner_;
    QString name_;
    std::unique_ptr<QLockFile> sperre_;
    QTimer takt_;
    QElapsedTimer seitLetzterKopie_;
};
