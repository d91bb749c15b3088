#include "ui/hauptfenster/Formular.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QStatusBar>
#include <algorithm>

#include "ui_Hauptfenster.h"

namespace {

// The grid keeps these distances to the right and bottom edges of the
// client area; every other control keeps its place.
constexpr int tabelleRechts = 7;
constexpr int tabelleUnten = 0;
constexpr int clientBreite = 784;
constexpr int clientHoehe = 430;

class TabelleFolgt : public QObject {
public:
    TabelleFolgt(Ui::THauptfenster& ui, QObject* parent) : QObject(parent), ui_(ui) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Resize && objekt == ui_.centralwidget) {
            const QRect r = ui_.Tabelle->geometry();
            const QSize flaeche = ui_.centralwidget->size();
            ui_.Tabelle->setGeometry(r.x(), r.y(), std::max(0, flaeche.width() - r.x() - tabelleRechts),
                                     std::max(0, flaeche.height() - r.y() - tabelleUnten));
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    Ui::THauptfenster& ui_;
};

// Qt's standard key where the desktop's key scheme has one, else the key
// every common desktop uses.
void tasteSetzen(QAction* aktion, QKeySequence::StandardKey standard, const QKeySequence& ersatz)
{
    QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    if (tasten.isEmpty()) tasten << ersatz;
    aktion->setShortcuts(tasten);
}

}  // namespace

void formularEinrichten(Ui::THauptfenster& ui, QMainWindow& fenster)
{
    // The form was laid out for an 11 pixel font; the platform's default
    // would cut the captions.
    QFont schrift = fenster.font();
    schrift.setPixelSize(11);
    schrift.setStretch(QFont::SemiCondensed);
    fenster.setFont(schrift);
    // A caption longer in the user's language ("Required current:") grows to
    // the left, so that its right edge stays beside its field.
    for (QLabel* beschriftung : {ui.Label1, ui.Label2}) {
        const int noetig = QFontMetrics(schrift).horizontalAdvance(beschriftung->text()) + 2;
        const QRect platz = beschriftung->geometry();
        if (noetig <= platz.width()) continue;
        beschriftung->setGeometry(QRect(QPoint(std::max(0, platz.right() + 1 - noetig), platz.top()), platz.bottomRight()));
    }
    ui.Image1->setPixmap(QPixmap(QStringLiteral(":/flugzeug.jpg")));
    ui.centralwidget->installEventFilter(new TabelleFolgt(ui, &fenster));

    tasteSetzen(ui.laden1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    tasteSetzen(ui.speichern1, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    tasteSetzen(ui.speichernunter1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    tasteSetzen(ui.zelleHinzufuegen, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    ui.ZelleEditieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    tasteSetzen(ui.beenden1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui.beenden1->setMenuRole(QAction::QuitRole);
}

void formularPlatzieren(Ui::THauptfenster& ui, QMainWindow& fenster)
{
    fenster.statusBar()->setSizeGripEnabled(false);
    fenster.resize(clientBreite,
                   clientHoehe + fenster.menuBar()->sizeHint().height() + fenster.statusBar()->sizeHint().height());
    fenster.move(202, 163);
    ui.et_maxStrom->setFocus(Qt::OtherFocusReason);
}
