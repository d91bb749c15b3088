#pragma once
// The one file dialog of every open and save: Qt's own dialog (the same on
// every desktop), the filters, the folder and the proposed name set up in
// one place. A save adds the chosen filter's extension to a name without
// one and asks before it replaces a file. Tests answer it through a seam
// instead of finding it on screen.

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class DateiDialog : public QFileDialog {
    Q_OBJECT

public:
    enum class Art { Oeffnen, Speichern };

    // Any name may be chosen; one that cannot be read or written is reported
    // by the command. `ordner` is used when it exists.
    DateiDialog(QWidget* parent, Art art, const QStringList& filter, const QString& name,
                const QString& ordner = {}, const QString& titel = {});

    // Shows the dialog: the chosen file, or empty when cancelled.
    QString waehlen();

    // A save's name as it will be written: with the selected filter's
    // extension when it has none, and only once the user agreed to replace
    // an existing file; nothing when the user said no.
    std::optional<QString> speicherName(const QString& pfad);

    // Test seam: the next dialog is not shown; `antwort` gets it set up as
    // the user would see it and returns the name typed (empty cancels). The
    // name goes through speicherName like a typed one; when the replace
    // question is answered "Nein", the next queued answer is the user's next
    // try, and without one the dialog counts as cancelled. An empty answer
    // takes back those not used.
    static void antwortVorgeben(std::function<QString(DateiDialog&)> antwort);
    // The same for a plain answer.
    static void dateinameVorgeben(const QString& pfad);

public slots:
    void accept() override;

private:
    // The name a save accepted, with its extension.
    QString gewaehlt_;
};

// A table file chosen in the open dialog and read whole.
struct GeoeffneteDatei {
    QString pfad;
    std::string inhalt;
};
// The open dialog for CSV and text files, titled `titel`, then the file read
// whole; nothing when the user cancelled or the file could not be read, which
// was then reported.
std::optional<GeoeffneteDatei> csvOeffnen(QWidget* parent, const QString& titel);
