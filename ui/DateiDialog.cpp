/*
 * Sets up a file dialog from the caller's values and returns the chosen path, or takes the path
 * from a one-time answer held in a static shared by all instances.
 */
#include "ui/DateiDialog.h"

#include <QFileInfo>
#include <utility>

namespace {

std::function<QString(DateiDialog&)>& naechste()
{
    static std::function<QString(DateiDialog&)> antwort;
    return antwort;
}

}  // namespace

DateiDialog::DateiDialog(QWidget* parent, Art art, const QStringList& filter, const QString& name,
                         const QString& ordner, const QString& titel)
    : QFileDialog(parent, titel)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(art == Art::Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    if (art == Art::Speichern) setOption(QFileDialog::DontConfirmOverwrite);
    setNameFilters(filter);
    // A missing folder is ignored and the dialog keeps its own starting directory.
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) setDirectory(ordner);
    selectFile(name);
}

QString DateiDialog::waehlen()
{
    // The exchange empties the slot before the call, so an answer serves one dialog and may itself
    // set the next.
    if (auto antwort = std::exchange(naechste(), {})) return antwort(*this);
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return {};
    return selectedFiles().constFirst();
}

void DateiDialog::naechsteAntwort(std::function<QString(DateiDialog&)> antwort) { naechste() = std::move(antwort); }

void DateiDialog::naechsterDateiname(const QString& pfad)
{
    naechsteAntwort([pfad](DateiDialog&) { return pfad; });
}
