#include "ui/gemeinsam/Tastenvorrang.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

namespace {

// Whether a key belongs to the text: typing, moving in it and deleting
// without Ctrl, Alt or Meta, and the clipboard keys.
bool textTaste(const QKeyEvent& taste)
{
    if (taste.matches(QKeySequence::Copy) || taste.matches(QKeySequence::Paste) ||
        taste.matches(QKeySequence::Cut) || taste.matches(QKeySequence::SelectAll))
        return true;
    if ((taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
    switch (taste.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return taste.key() < Qt::Key_Escape;
    }
}

// Whether a shortcut of this object reaches the fields of `fenster`: it
// belongs to the window itself or to one of its menus, not to a window of
// its own such as the comparison window.
bool imFenster(const QObject& objekt, const QWidget& fenster)
{
    for (const QObject* p = objekt.parent(); p != nullptr; p = p->parent()) {
        const auto* w = qobject_cast<const QWidget*>(p);
        // A menu is a window of its own on screen, but belongs to where it opens.
        if (w == nullptr || qobject_cast<const QMenu*>(w) != nullptr) continue;
        return w->window() == &fenster;
    }
    return false;
}

bool fensterweit(Qt::ShortcutContext kontext)
{
    return kontext == Qt::WindowShortcut || kontext == Qt::ApplicationShortcut;
}

// What a key is to the window: a command's key, and whether that command
// is the undo or the redo of something (its keys include the standard ones).
struct Bedeutung {
    bool befehl = false;
    bool rueckgaengig = false;
    bool wiederherstellen = false;
};

void einordnen(Bedeutung& b, const QList<QKeySequence>& tasten, const QKeySequence& taste)
{
    if (!tasten.contains(taste)) return;
    b.befehl = true;
    for (const QKeySequence& t : tasten) {
        if (QKeySequence::keyBindings(QKeySequence::Undo).contains(t)) b.rueckgaengig = true;
        if (QKeySequence::keyBindings(QKeySequence::Redo).contains(t)) b.wiederherstellen = true;
    }
}

Bedeutung bedeutung(const QWidget& fenster, const QKeyEvent& ereignis)
{
    const QKeySequence taste(QKeyCombination(ereignis.modifiers() & ~Qt::KeypadModifier, Qt::Key(ereignis.key())));
    Bedeutung b;
    for (const QAction* a : fenster.findChildren<QAction*>()) {
        if (fensterweit(a->shortcutContext()) && imFenster(*a, fenster)) einordnen(b, a->shortcuts(), taste);
    }
    for (const QShortcut* s : fenster.findChildren<QShortcut*>()) {
        if (fensterweit(s->context()) && imFenster(*s, fenster)) einordnen(b, s->keys(), taste);
    }
    return b;
}

}  // namespace

Tastenvorrang::Tastenvorrang(QWidget& fenster, const QList<QLineEdit*>& felder) : QObject(&fenster), fenster_(fenster)
{
    for (QLineEdit* feld : felder) feld->installEventFilter(this);
}

bool Tastenvorrang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool vorab = ereignis->type() == QEvent::ShortcutOverride;
    if (!vorab && ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, ereignis);
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (feld == nullptr || textTaste(*taste)) return QObject::eventFilter(objekt, ereignis);
    const Bedeutung b = bedeutung(fenster_, *taste);
    if (!b.befehl) return QObject::eventFilter(objekt, ereignis);

    // Undo and redo act on the field's own typing while it has some; the
    // field's own keys for them differ between desktops, so it is told here.
    const bool imFeld = (b.rueckgaengig && feld->isUndoAvailable()) || (b.wiederherstellen && feld->isRedoAvailable());
    if (imFeld) {
        if (vorab) {
            ereignis->accept();
        } else if (b.rueckgaengig && feld->isUndoAvailable()) {
            feld->undo();
        } else {
            feld->redo();
        }
        return true;
    }
    // The command's key: the shortcut runs once the field does not claim
    // it. A key that still arrives belongs to a disabled command.
    if (vorab) {
        ereignis->ignore();
    } else {
        emit gesperrt(QKeySequence(QKeyCombination(taste->modifiers() & ~Qt::KeypadModifier, Qt::Key(taste->key()))));
    }
    return true;
}
