// What a desktop user expects of the main window beyond its own commands:
// shortcuts, Return in the inputs, files dropped on the window, the recent
// files and the sample cell file.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "ui/Hauptfenster.h"
#include "ui/plattform.h"
#include "ui/ZuletztGeoeffnet.h"
#include "ui_Hauptfenster.h"

namespace {

// Qt's standard key where the desktop's key scheme has one, else the key
// every common desktop uses.
void tasteSetzen(QAction* aktion, QKeySequence::StandardKey standard, const QKeySequence& ersatz)
{
    QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    if (tasten.isEmpty()) tasten << ersatz;
    aktion->setShortcuts(tasten);
}

// The one local file a drop carries; several files or anything else give
// nothing.
std::optional<QString> abgelegteDatei(const QMimeData* daten)
{
    if (daten == nullptr || !daten->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = daten->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return std::nullopt;
    const QString pfad = urls.constFirst().toLocalFile();
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

// The sample beside an installed program (bin/../share/zellomat), in the
// desktop's data folders, or in the source tree of a build.
QString beispielDatei()
{
    const QString name = QStringLiteral("zellomat/akkus.txt");
    QStringList kandidaten{QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + name};
    const QString gefunden = QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
    if (!gefunden.isEmpty()) kandidaten << gefunden;
    kandidaten << QStringLiteral(ZELLOMAT_QUELLBEISPIEL);
    for (const QString& k : kandidaten) {
        if (QFileInfo(k).isFile()) return QDir::cleanPath(k);
    }
    return QDir::cleanPath(kandidaten.constFirst());
}

// "&1 /home/anna/akkus.txt": the number is the menu's accelerator; an
// ampersand of the path is shown as itself.
QString menuText(int nummer, const QString& pfad)
{
    QString text = QDir::toNativeSeparators(pfad);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(nummer).arg(text);
}

}  // namespace

void THauptfenster::desktopEinrichten()
{
    tasteSetzen(ui->laden1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    tasteSetzen(ui->speichernunter1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    tasteSetzen(ui->zelleHinzufuegen, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    ui->ZelleEditieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    tasteSetzen(ui->beenden1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->beenden1->setMenuRole(QAction::QuitRole);

    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setObjectName(QStringLiteral("berechneTaste"));
    connect(f9, &QShortcut::activated, this, &THauptfenster::berechnenPerTaste);
    for (QLineEdit* feld : {ui->et_minSpannung, ui->et_maxSpannung, ui->et_maxStrom}) {
        connect(feld, &QLineEdit::returnPressed, this, &THauptfenster::berechnenPerTaste);
        // A file dropped on an input loads too instead of becoming its text.
        feld->setAcceptDrops(false);
    }
    setAcceptDrops(true);

    connect(ui->beenden1, &QAction::triggered, this, &QWidget::close);
    connect(ui->beispieldaten1, &QAction::triggered, this, &THauptfenster::beispieldatenLaden);

    zuletzt_ = std::make_unique<ZuletztGeoeffnet>();
    zuletztMenuAufbauen();
}

void THauptfenster::berechnenPerTaste()
{
    geschuetzt([this] {
        const QWidget* fokus = focusWidget();
        if (fokus == ui->et_minSpannung)
            et_minSpannung_OnEnter();
        else if (fokus == ui->et_maxSpannung)
            et_maxSpannung_OnEnter();
        calculate_OnClick();
    });
}

void THauptfenster::zuletztMenuAufbauen()
{
    ui->zuletzt1->clear();
    int nummer = 1;
    for (const QString& pfad : zuletzt_->dateien()) {
        QAction* eintrag = ui->zuletzt1->addAction(menuText(nummer++, pfad));
        eintrag->setData(pfad);
        eintrag->setToolTip(pfad);
        connect(eintrag, &QAction::triggered, this, [this, pfad] { zuletztGewaehlt(pfad); });
    }
    ui->zuletzt1->setEnabled(!zuletzt_->dateien().isEmpty());
}

void THauptfenster::zuletztGewaehlt(const QString& pfad)
{
    geschuetzt([&] {
        // A file that vanished gets the load's message and leaves the list.
        if (!QFileInfo(pfad).isFile()) {
            zuletzt_->entfernen(pfad);
            zuletztMenuAufbauen();
        }
        dateiLaden(pfad);
    });
}

void THauptfenster::beispieldatenLaden()
{
    geschuetzt([this] { dateiLaden(beispielDatei()); });
}

void THauptfenster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (abgelegteDatei(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void THauptfenster::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (abgelegteDatei(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void THauptfenster::dropEvent(QDropEvent* ereignis)
{
    const auto pfad = abgelegteDatei(ereignis->mimeData());
    if (!pfad) {
        ereignis->ignore();
        return;
    }
    ereignis->acceptProposedAction();
    dateiLaden(*pfad);
}

void THauptfenster::zuletztMerken(const QString& pfad)
{
    zuletzt_->merken(pfad);
    zuletztMenuAufbauen();
}
