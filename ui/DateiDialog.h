#pragma once
// The one file dialog of every open and save: Qt's own dialog (the same on
// every desktop), the filters, the folder and the proposed name set up in
// one place. Tests answer it through a seam instead of finding it on screen.

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <functional>

class DateiDialog : public QFileDialog {
    Q_OBJECT

public:
    enum class Art { Oeffnen, Speichern };

    // Any name may be chosen; one that cannot be read or written is reported
    // by the command. A save replaces a file without a question; `ordner`
    // is used when it exists.
    DateiDialog(QWidget* parent, Art art, const QStringList& filter, const QString& name,
                const QString& ordner = {}, const QString& titel = {});

    // Shows the dialog: the chosen file, or empty when cancelled.
    QString waehlen();

    // Test seam: the next dialog is not shown; `antwort` gets it set up as
    // the user would see it and returns the file chosen (empty cancels).
    static void naechsteAntwort(std::function<QString(DateiDialog&)> antwort);
    // The same for a plain answer.
    static void naechsterDateiname(const QString& pfad);
};
