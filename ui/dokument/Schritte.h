#pragma once
// The undo and redo items of "Bearbeiten" over the document's history, and
// the caption that names the file and says whether it was changed.

#include <QString>

class QAction;
class QUndoStack;

// Texts, enabled state and keys of both items follow the history, e.g.
// "Rückgängig: Zelle „Zwerg 850“ löschen". Qt's own undo actions would read
// "… rückgängig machen" under the German Qt translation.
void schrittAktionenEinrichten(QUndoStack& schritte, QAction& rueckgaengig, QAction& wiederherstellen);

// "akkus.txt* – Zellomat 1.2 (19.01.04)"; "Unbenannt*" for changed cells
// without a file; without a file and unchanged the program's bare caption.
// A chosen model comes first: "Easy Glider – akkus.txt* – Zellomat ...".
QString fensterTitel(const QString& datei, bool geaendert, const QString& modell = {});
