#pragma once
// Where a non-modal window of the program stands. It opens beside the main
// window the first time, comes back where the user left it (remembered in
// the settings under its key when hidden or destroyed), and a remembered
// place that is no longer (fully) on a screen comes back inside one.

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

class Fensterplatz : public QObject {
public:
    // Places the window at once: its remembered place, or beside its parent's
    // window at the size it has now.
    Fensterplatz(QWidget& fenster, QString schluessel);
    ~Fensterplatz() override;
    Fensterplatz(const Fensterplatz&) = delete;
    Fensterplatz& operator=(const Fensterplatz&) = delete;

    void merken() const;

    // Where a window of this size opens: beside the main window's frame
    // where the screen has room, else as near to it as fits; always inside
    // the available area (and no larger than it).
    static QRect platzNeben(const QSize& groesse, const QRect& hauptfenster, const QRect& verfuegbar);
    // A window rectangle moved (and shrunk where needed) into the area.
    static QRect eingepasst(const QRect& fenster, const QRect& verfuegbar);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void platzieren(bool gemerkt);

    QWidget& fenster_;
    QString schluessel_;
};
