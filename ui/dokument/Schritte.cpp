/*
 * Ties two actions to an undo stack and builds the window caption. One closure rewrites text and
 * enabled state of both actions from the stack; it runs on four of the stack's signals and once at
 * setup, while triggering an action goes straight to the stack's undo or redo. The caption depends
 * only on its arguments and the program version.
 */
#include "ui/dokument/Schritte.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QUndoStack>

#include "core/version.h"

namespace {

void folgen(QAction& aktion, const QString& basis, const QString& schritt, bool moeglich)
{
    // Both texts go into one arg() call, so a "%1" inside a step's text is not taken for a
    // placeholder.
    aktion.setText(schritt.isEmpty() ? basis : QStringLiteral("%1: %2").arg(basis, schritt));
    aktion.setEnabled(moeglich);
}

}  // namespace

void schrittAktionenEinrichten(QUndoStack& schritte, QAction& rueckgaengig, QAction& wiederherstellen)
{
    rueckgaengig.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    wiederherstellen.setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const QString zurueck = QCoreApplication::translate("Verlauf", "Rückgängig");
    const QString wieder = QCoreApplication::translate("Verlauf", "Wiederherstellen");
    // Stack and actions are held by reference and must outlive the connections; the two words are
    // locals here and therefore copied.
    const auto setzen = [&schritte, &rueckgaengig, &wiederherstellen, zurueck, wieder] {
        folgen(rueckgaengig, zurueck, schritte.undoText(), schritte.canUndo());
        folgen(wiederherstellen, wieder, schritte.redoText(), schritte.canRedo());
    };
    QObject::connect(&schritte, &QUndoStack::undoTextChanged, &rueckgaengig, setzen);
    QObject::connect(&schritte, &QUndoStack::canUndoChanged, &rueckgaengig, setzen);
    QObject::connect(&schritte, &QUndoStack::redoTextChanged, &wiederherstellen, setzen);
    QObject::connect(&schritte, &QUndoStack::canRedoChanged, &wiederherstellen, setzen);
    QObject::connect(&rueckgaengig, &QAction::triggered, &schritte, &QUndoStack::undo);
    QObject::connect(&wiederherstellen, &QAction::triggered, &schritte, &QUndoStack::redo);
    // The signals only report changes, so the present state is set by hand.
    setzen();
}

QString fensterTitel(const QString& datei, bool geaendert, const QString& modell)
{
    const QString vorne = modell.isEmpty() ? QString() : modell + QStringLiteral(" – ");
    QString programm = QStringLiteral("Zellomat %1 (19.01.04)").arg(QLatin1String(zellomatVersion));
    if (datei.isEmpty() && !geaendert) return vorne + programm;
    const QString name = datei.isEmpty() ? QCoreApplication::translate("Verlauf", "Unbenannt") : QFileInfo(datei).fileName();
    return vorne + QStringLiteral("%1%2 – %3").arg(name, geaendert ? QStringLiteral("*") : QString(), programm);
}
