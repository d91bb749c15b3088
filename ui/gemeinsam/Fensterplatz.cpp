/*
 * Restores, fits and remembers the place of one window. The constructor loads the stored geometry
 * and corrects it, an event filter stores it again on each hide, and the destructor does so for a
 * window still visible. The two static functions do pure rectangle arithmetic on outer frames,
 * while platzieren supplies the screen and frame margins.
 */
#include "ui/gemeinsam/Fensterplatz.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "datei/einstellungen.h"

Fensterplatz::Fensterplatz(QWidget& fenster, QString schluessel) : fenster_(fenster), schluessel_(std::move(schluessel))
{
    // restoreGeometry returns false when nothing usable is stored, which platzieren treats as a
    // first opening.
    platzieren(fenster_.restoreGeometry(Einstellungen::oeffnen().value(schluessel_).toByteArray()));
    fenster_.installEventFilter(this);
}

Fensterplatz::~Fensterplatz()
{
    // Held by the window: it is still whole here, and closing the program
    // with the window open keeps its place too.
    if (fenster_.isVisible()) merken();
}

void Fensterplatz::merken() const { Einstellungen::oeffnen().setValue(schluessel_, fenster_.saveGeometry()); }

bool Fensterplatz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &fenster_ && ereignis->type() == QEvent::Hide) merken();
    return QObject::eventFilter(objekt, ereignis);
}

QRect Fensterplatz::eingepasst(const QRect& fenster, const QRect& verfuegbar)
{
    // Shrinking comes first: with a window larger than the area, the upper limit of std::clamp
    // would fall below the lower one, which is undefined.
    QRect r(fenster.topLeft(), fenster.size().boundedTo(verfuegbar.size()));
    // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 1919, a window 800
    // wide at 1500 moves to 1920 - 800 = 1120.
    r.moveLeft(std::clamp(r.left(), verfuegbar.left(), verfuegbar.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), verfuegbar.top(), verfuegbar.bottom() + 1 - r.height()));
    return r;
}

QRect Fensterplatz::platzNeben(const QSize& groesse, const QRect& hauptfenster, const QRect& verfuegbar)
{
    QRect r(QPoint(0, hauptfenster.top()), groesse.boundedTo(verfuegbar.size()));
    // Right of the main window first, then left, else flush with the area's right edge,
    // overlapping it. With an area up to 1919 and a main window from 500 to 1699, a width of 400
    // does not fit on the right (2100 > 1920) and lands at 100 to 499.
    if (hauptfenster.right() + 1 + r.width() <= verfuegbar.right() + 1)
        r.moveLeft(hauptfenster.right() + 1);
    else if (hauptfenster.left() - r.width() >= verfuegbar.left())
        r.moveRight(hauptfenster.left() - 1);
    else
        r.moveRight(verfuegbar.right());
    return eingepasst(r, verfuegbar);
}

void Fensterplatz::platzieren(bool gemerkt)
{
    const QWidget* haupt = fenster_.parentWidget() != nullptr ? fenster_.parentWidget()->window() : nullptr;
    QScreen* bildschirm = nullptr;
    // Null when the remembered centre lies on no screen, for instance after a monitor was
    // unplugged; the main window's screen then steps in.
    if (gemerkt) bildschirm = QGuiApplication::screenAt(fenster_.frameGeometry().center());
    if (bildschirm == nullptr && haupt != nullptr) bildschirm = haupt->screen();
    if (bildschirm == nullptr) bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr) return;
    const QRect verfuegbar = bildschirm->availableGeometry();
    // The frame this window will get, judged by the main window's.
    QMargins rahmen;
    if (haupt != nullptr) {
        const QRect aussen = haupt->frameGeometry(), innen = haupt->geometry();
        rahmen = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                          aussen.bottom() - innen.bottom());
    }
    const QRect aussen = gemerkt || haupt == nullptr
                             ? eingepasst(fenster_.geometry().marginsAdded(rahmen), verfuegbar)
                             : platzNeben(fenster_.size().grownBy(rahmen), haupt->frameGeometry(), verfuegbar);
    // setGeometry expects the area without the frame, so the margins added for fitting come off
    // again.
    fenster_.setGeometry(aussen.marginsRemoved(rahmen));
}
