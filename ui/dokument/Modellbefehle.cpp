/*
 * Keeps named models in the settings file and offers them in a submenu. The settings file is the
 * only store: each command reads the list afresh with gespeicherte(), and those that change it
 * write it back whole with speichern(). After a command has gone through, menuFuellen() rebuilds
 * the menu and signals tell the window, which has to apply a chosen model itself. The only state
 * kept here between commands is gewaehlt_, a name and not an index, so it still fits when the
 * order changes.
 */
#include "ui/dokument/Modellbefehle.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>

#include "datei/einstellungen.h"
#include "ui/dokument/ModellVerwaltung.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

namespace {

const QString modellSchluessel = QStringLiteral("modelle");

}  // namespace

// The window is the parent and so owns this object. stand is kept and called at each save, so it
// must stay callable as long as this object lives.
Modellbefehle::Modellbefehle(QMenu& datei, QAction* vor, QWidget& fenster, std::function<Modell()> stand)
    : QObject(&fenster), fenster_(fenster), stand_(std::move(stand))
{
    // insertMenu does not take ownership, so the parent given here is what deletes the submenu.
    menu_ = new QMenu(tr("Modelle"), &datei);
    menu_->setObjectName(QStringLiteral("modelle1"));
    datei.insertMenu(vor, menu_);
    menuFuellen();
}

std::vector<Modell> Modellbefehle::gespeicherte()
{
    QSettings s = Einstellungen::oeffnen();
    std::vector<Modell> aus;
    const int n = s.beginReadArray(modellSchluessel);
    // The count comes from the file; the limit keeps a damaged one from causing a huge loop. A
    // missing array counts as 0 and gives an empty list.
    for (int i = 0; i < std::min(n, 1000); ++i) {
        s.setArrayIndex(i);
        std::string fehler;
        // A model that no longer reads is skipped, never half taken.
        if (auto m = modellLesen(s.value(QStringLiteral("text")).toString().toStdString(), Sprache::deutsch, fehler))
            aus.push_back(std::move(*m));
    }
    s.endArray();
    return aus;
}

void Modellbefehle::speichern(const std::vector<Modell>& modelle)
{
    QSettings s = Einstellungen::oeffnen();
    // Without this, entries of a longer earlier list would stay in the file behind the new ones.
    s.remove(modellSchluessel);
    s.beginWriteArray(modellSchluessel, static_cast<int>(modelle.size()));
    for (std::size_t i = 0; i < modelle.size(); ++i) {
        s.setArrayIndex(static_cast<int>(i));
        s.setValue(QStringLiteral("text"), QString::fromStdString(modellText(modelle[i])));
    }
    s.endArray();
}

void Modellbefehle::menuFuellen()
{
    // The entries carry their place in the list, so they are rebuilt as a whole whenever the list
    // or the choice changes.
    menu_->clear();
    QAction* speichernAktion = menu_->addAction(tr("Als Modell speichern..."));
    speichernAktion->setObjectName(QStringLiteral("alsModellSpeichern1"));
    connect(speichernAktion, &QAction::triggered, this, [this] { geschuetzt([this] { alsModellSpeichern(); }); });
    const std::vector<Modell> modelle = gespeicherte();
    if (!modelle.empty()) menu_->addSeparator();
    for (std::size_t i = 0; i < modelle.size(); ++i) {
        // "&" would make the next letter a key.
        QString name = QString::fromStdString(modelle[i].name);
        // replace() changes name itself, which is why the comparison for the check mark below goes
        // back to the model's own name.
        QAction* a = menu_->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setObjectName(QStringLiteral("modell%1").arg(i + 1));
        a->setCheckable(true);
        // There is no action group: a click toggles only its own entry, and the rebuild in
        // waehlen() puts the mark where gewaehlt_ says.
        a->setChecked(QString::fromStdString(modelle[i].name) == gewaehlt_);
        connect(a, &QAction::triggered, this, [this, i] { geschuetzt([this, i] { waehlen(static_cast<int>(i)); }); });
    }
    menu_->addSeparator();
    QAction* verwaltenAktion = menu_->addAction(tr("Modelle verwalten..."));
    verwaltenAktion->setObjectName(QStringLiteral("modelleVerwalten1"));
    connect(verwaltenAktion, &QAction::triggered, this, [this] { geschuetzt([this] { verwalten(); }); });
}

void Modellbefehle::alsModellSpeichern()
{
    QInputDialog frage(&fenster_);
    frage.setObjectName(QStringLiteral("modellName"));
    frage.setWindowTitle(tr("Als Modell speichern"));
    frage.setLabelText(tr("Name des Modells:"));
    frage.setTextValue(gewaehlt_);
    if (dialogAusfuehren(frage) != QDialog::Accepted) return;
    const QString name = frage.textValue().trimmed();
    if (name.isEmpty()) return;
    // The inputs are fetched only after the name is confirmed; whatever name the callback gives
    // them is overwritten.
    Modell m = stand_();
    m.name = name.toStdString();
    std::vector<Modell> modelle = gespeicherte();
    // Names match exactly, so "heli" does not replace "Heli". A replaced model keeps its place in
    // the menu.
    const auto gleich = std::find_if(modelle.begin(), modelle.end(), [&](const Modell& x) { return x.name == m.name; });
    if (gleich != modelle.end())
        *gleich = m;
    else
        modelle.push_back(m);
    speichern(modelle);
    // Set before the menu is rebuilt, so the check mark falls on the saved model, and before the
    // signal, so that listeners already read the new name.
    gewaehlt_ = name;
    menuFuellen();
    emit gewaehltGeaendert();
    emit hinweis(tr("Modell „%1“ gespeichert.").arg(name));
}

void Modellbefehle::waehlen(int nummer)
{
    const std::vector<Modell> modelle = gespeicherte();
    // The list is read again and may have become shorter since the menu was built, so the number
    // is checked.
    if (nummer < 0 || nummer >= static_cast<int>(modelle.size())) return;
    const Modell& m = modelle[static_cast<std::size_t>(nummer)];
    gewaehlt_ = QString::fromStdString(m.name);
    menuFuellen();
    emit gewaehltGeaendert();
    // Sent after gewaehltGeaendert, so gewaehlt() already names this model while the window
    // applies it.
    emit anwenden(m);
    emit hinweis(tr("Modell „%1“ gewählt.").arg(gewaehlt_));
}

void Modellbefehle::verwalten()
{
    ModellVerwaltung dialog(gespeicherte(), &fenster_);
    dialogAusfuehren(dialog);
    // The dialog's result is not looked at: however it was closed, its list is taken over and
    // written.
    const std::vector<Modell>& neu = dialog.liste();
    speichern(neu);
    // A chosen model that was renamed or deleted is no longer the chosen one.
    if (std::none_of(neu.begin(), neu.end(),
                     [this](const Modell& m) { return QString::fromStdString(m.name) == gewaehlt_; }))
        gewaehlt_.clear();
    menuFuellen();
    emit gewaehltGeaendert();
}
