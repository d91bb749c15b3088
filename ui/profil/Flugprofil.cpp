/*
 * Window for editing a flight's load profile as a table, with presets, profile files and flight
 * logs as further sources. Every change of the rows builds a complete new table and hands it to
 * schritt(), which pushes it on the undo stack; the push runs redo(), and that calls
 * zeilenSetzen(). There the model, picture, preset box and hint are brought up to date, and
 * profil_ is replaced if the rows last longer than zero. The planned flight time takes its own way
 * through landungGeaendert() and is not part of the undo history. Both ways remember the values
 * and emit geaendert().
 */
#include "ui/profil/Flugprofil.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "core/flug/flugprofil.h"
#include "core/text/zahlen_lesen.h"
#include "datei/dateizugriff.h"
#include "ui/dokument/Dokument.h"
#include "ui/dokument/Gemerkt.h"
#include "ui/dokument/Schritte.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/gemeinsam/Fensterplatz.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/profil/ProfilBild.h"
#include "ui/profil/Profilvorlagen.h"
#include "ui/profil/ProtokollImport.h"

namespace {

// The unit column is chosen from its three values, not typed.
class EinheitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("einheitWahl"));
        for (const LastArt art : {LastArt::strom, LastArt::leistung, LastArt::prozent})
            box->addItem(ProfilModell::einheitText(art));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast relies on createEditor(), which makes nothing but a combo box.
        auto* box = static_cast<QComboBox*>(editor);
        // The cell's text must match an entry exactly; otherwise findText() gives -1 and the box
        // opens with nothing chosen.
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

std::vector<ProfilZeile> zeilenVon(const std::vector<FlugAbschnitt>& profil)
{
    std::vector<ProfilZeile> aus;
    aus.reserve(profil.size());
    for (const FlugAbschnitt& a : profil) aus.push_back(ProfilModell::zeileVon(a));
    return aus;
}

// Total duration, 0 for an empty list. zeilenSetzen() uses it to decide whether the rows make a
// usable profile.
double summe(const std::vector<FlugAbschnitt>& profil)
{
    double s = 0;
    for (const FlugAbschnitt& a : profil) s += a.dauer;
    return s;
}

}  // namespace

// One change of the rows: the whole table before and after, and the row
// the cursor stands on in each.
class TFlugprofil::Schritt : public QUndoCommand {
public:
    Schritt(TFlugprofil& fenster, const QString& text, std::vector<ProfilZeile> vorher, int zeileVorher,
            std::vector<ProfilZeile> nachher, int zeileNachher)
        : QUndoCommand(text), fenster_(fenster), vorher_(std::move(vorher)), nachher_(std::move(nachher)),
          zeileVorher_(zeileVorher), zeileNachher_(zeileNachher)
    {
    }
    void undo() override { fenster_.zeilenSetzen(vorher_, zeileVorher_); }
    // QUndoStack::push() calls redo() at once, so this also applies a change the first time, and
    // schritt() must not set the rows itself.
    void redo() override { fenster_.zeilenSetzen(nachher_, zeileNachher_); }

private:
    // The window owns the stack and the stack owns this command, so a plain reference is enough.
    TFlugprofil& fenster_;
    std::vector<ProfilZeile> vorher_;
    std::vector<ProfilZeile> nachher_;
    int zeileVorher_;
    int zeileNachher_;
};

TFlugprofil::TFlugprofil(Dokument& dokument, QWidget* parent) : TFlugprofil(dokument.annahmen().flug, parent)
{
    // Connected after the other constructor has finished, so a signal emitted while the window is
    // being built doesn't reach the document.
    connect(this, &TFlugprofil::geaendert, &dokument, [this, &dokument] {
        // Starts from the document's current assumptions and replaces just the two values edited
        // here, so that changes made elsewhere in the meantime are kept.
        Annahmen a = dokument.annahmen();
        a.flug.profil = profil();
        a.flug.landungMinuten = landungMinuten();
        dokument.annahmenSetzen(a);
    });
}

TFlugprofil::TFlugprofil(const FlugAnnahmen& start, QWidget* parent)
    : QWidget(parent, Qt::Window), modell_(new ProfilModell(this)), schritte_(new QUndoStack(this)),
      profil_(start.profil), landung_(start.landungMinuten)
{
    setObjectName(QStringLiteral("Flugprofil"));
    setWindowTitle(tr("Zellomat – Flugprofil"));
    auto* haupt = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    auto* vorlageText = new QLabel(tr("Vorlage:"), this);
    vorlage_ = new QComboBox(this);
    vorlage_->setObjectName(QStringLiteral("vorlage"));
    vorlage_->setPlaceholderText(tr("eigenes"));
    // The entries keep the order of profilvorlagen(), because vorlageWaehlen() uses the box's
    // index to look up the preset.
    for (const Profilvorlage& v : profilvorlagen()) vorlage_->addItem(v.name);
    vorlageText->setBuddy(vorlage_);
    oben->addWidget(vorlageText);
    oben->addWidget(vorlage_);
    oben->addStretch();
    haupt->addLayout(oben);
    // activated comes only from the user, also when the same entry is chosen again. With
    // currentIndexChanged, the setCurrentIndex() in zeilenSetzen() would apply a preset in the
    // middle of an update.
    connect(vorlage_, &QComboBox::activated, this, [this](int i) { geschuetzt([&] { vorlageWaehlen(i); }); });

    tabelle_ = new QTableView(this);
    tabelle_->setObjectName(QStringLiteral("profilTabelle"));
    tabelle_->setModel(modell_);
    tabelle_->setItemDelegateForColumn(ProfilModell::spalteEinheit, new EinheitDelegate(tabelle_));
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
    tabelle_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    haupt->addWidget(tabelle_, 1);
    connect(modell_, &ProfilModell::bearbeitet, this, [this](int zeile, const ProfilZeile& neu) {
        geschuetzt([&] {
            // The model announces the edited row instead of the window reading it back: the new
            // row goes into a copy of the table, so schritt() still finds the old rows in the
            // model for undo.
            std::vector<ProfilZeile> zeilen = modell_->zeilen();
            zeilen[static_cast<std::size_t>(zeile)] = neu;
            schritt(tr("Zeile %1 ändern").arg(zeile + 1), std::move(zeilen), zeile);
        });
    });

    // The row commands: by button, and by key while the table has the focus
    // (in the planned time's field Delete deletes a character).
    auto* knoepfe = new QHBoxLayout;
    const auto befehl = [&](const char* name, const QString& text, const QKeySequence& taste, auto&& tun) {
        auto* aktion = new QAction(text, tabelle_);
        aktion->setObjectName(QLatin1String(name) + QStringLiteral("Taste"));
        aktion->setShortcut(taste);
        aktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tabelle_->addAction(aktion);
        // tun is captured by copy, because the connection outlives this call and the lambda passed
        // to it does not.
        connect(aktion, &QAction::triggered, this, [this, tun] { geschuetzt([&] { tun(this); }); });
        auto* knopf = new QPushButton(text, this);
        knopf->setObjectName(QLatin1String(name));
        knopf->setToolTip(taste.toString(QKeySequence::NativeText));
        knopf->setAutoDefault(false);
        // The button triggers the action instead of calling the command, so key and click share
        // one path.
        connect(knopf, &QPushButton::clicked, aktion, &QAction::trigger);
        knoepfe->addWidget(knopf);
    };
    befehl("zeileEinfuegen", tr("Zeile einfügen"), QKeySequence(Qt::Key_Insert), [](TFlugprofil* w) { w->einfuegen(); });
    befehl("zeileEntfernen", tr("Zeile entfernen"), QKeySequence(Qt::Key_Delete), [](TFlugprofil* w) { w->entfernen(); });
    befehl("zeileHoch", tr("Nach oben"), QKeySequence(Qt::CTRL | Qt::Key_Up), [](TFlugprofil* w) { w->verschieben(-1); });
    befehl("zeileRunter", tr("Nach unten"), QKeySequence(Qt::CTRL | Qt::Key_Down),
           [](TFlugprofil* w) { w->verschieben(1); });
    knoepfe->addStretch();
    haupt->addLayout(knoepfe);

    auto* form = new QFormLayout;
    landungFeld_ = new QLineEdit(this);
    landungFeld_->setObjectName(QStringLiteral("flugLandung"));
    {
        // Up to 15 significant digits and no trailing zeros: 12.5 appears as 12,5 where the
        // separator is a comma. The text is set before textChanged is connected, so filling the
        // field doesn't count as an edit.
        QString s = QString::number(landung_, 'g', 15);
        s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
        landungFeld_->setText(s);
    }
    form->addRow(tr("Geplante Flugzeit [min] (0: keine)"), landungFeld_);
    haupt->addLayout(form);
    connect(landungFeld_, &QLineEdit::textChanged, this, [this] { geschuetzt([this] { landungGeaendert(); }); });

    bild_ = new ProfilBild(this);
    haupt->addWidget(bild_);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("hinweis"));
    hinweis_->setWordWrap(true);
    haupt->addWidget(hinweis_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    haupt->addWidget(status_);

    auto* dateien = new QHBoxLayout;
    const auto knopf = [&](const char* name, const QString& text, void (TFlugprofil::*tun)()) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, tun] { geschuetzt([&] { (this->*tun)(); }); });
        dateien->addWidget(k);
    };
    knopf("profilLaden", tr("Profil laden..."), &TFlugprofil::laden);
    knopf("profilSpeichern", tr("Profil speichern..."), &TFlugprofil::speichern);
    knopf("ausProtokoll", tr("Aus Flugprotokoll..."), &TFlugprofil::ausProtokoll);
    dateien->addStretch();
    haupt->addLayout(dateien);

    // The window's own history: Ctrl+S stays the main window's, saving the cells.
    auto* rueckgaengig = new QAction(this);
    rueckgaengig->setObjectName(QStringLiteral("profilRueckgaengig"));
    auto* wiederherstellen = new QAction(this);
    wiederherstellen->setObjectName(QStringLiteral("profilWiederherstellen"));
    schrittAktionenEinrichten(*schritte_, *rueckgaengig, *wiederherstellen);
    addActions({rueckgaengig, wiederherstellen});

    // The opening rows bypass schritt(), so the history starts empty and undo can't go back behind
    // them. The second call sets the cursor, picture, preset box and hint, and therefore has to
    // wait until all these widgets exist.
    modell_->zeilenSetzen(zeilenVon(profilZeilen(profil_)));
    zeilenSetzen(modell_->zeilen(), 0);
    resize(520, 560);
    platz_ = std::make_unique<Fensterplatz>(*this, QStringLiteral("Flugprofil/geometrie"));
}

TFlugprofil::~TFlugprofil() = default;

void TFlugprofil::maxStromSetzen(double ampere)
{
    // Kept as a member because zeilenSetzen() passes it to the picture again with every change of
    // the rows.
    maxStrom_ = ampere;
    bild_->setzen(modell_->gueltige(), maxStrom_);
}

int TFlugprofil::aktuelleZeile() const
{
    const QModelIndex i = tabelle_->currentIndex();
    // Without a cursor the result is -1: einfuegen() then appends, while entfernen() and
    // verschieben() do nothing.
    return i.isValid() ? i.row() : -1;
}

void TFlugprofil::schritt(const QString& text, std::vector<ProfilZeile> neu, int aktuelleZeile)
{
    // An edit that leaves the table as it was would otherwise add an undo step with no visible
    // effect.
    if (neu == modell_->zeilen()) return;
    // The old rows and the old cursor row are taken here, before push() runs redo() and overwrites
    // both.
    schritte_->push(new Schritt(*this, text, modell_->zeilen(), this->aktuelleZeile(), std::move(neu), aktuelleZeile));
}

// Single place where new rows take effect, whether from an edit, undo, redo or a preset. It may be
// called again with the same rows: geaendert() follows only if the resulting profile differs from
// profil_.
void TFlugprofil::zeilenSetzen(const std::vector<ProfilZeile>& zeilen, int aktuelleZeile)
{
    // Read before the model changes, since the new rows may cost the table its cursor. Without a
    // cursor the column is -1 and becomes 0.
    const int spalte = std::max(0, tabelle_->currentIndex().column());
    modell_->zeilenSetzen(zeilen);
    // A row outside the table, such as -1 after the last row was removed, sets no cursor.
    if (aktuelleZeile >= 0 && aktuelleZeile < modell_->rowCount()) {
        tabelle_->setCurrentIndex(modell_->index(aktuelleZeile, spalte));
        tabelle_->selectionModel()->select(modell_->index(aktuelleZeile, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    const std::vector<FlugAbschnitt> gueltig = modell_->gueltige();
    const std::vector<FlugAbschnitt> neu = profilAusZeilen(gueltig);
    // Rows that add up to 0 never replace profil_, so the document and saved files keep the last
    // profile with a duration while the table may be empty for a moment.
    const bool dauert = summe(gueltig) > 0;
    if (dauert && neu != profil_) {
        profil_ = neu;
        merken();
        emit geaendert();
    }
    // The picture follows the same rule and shows the profile that still applies when the table
    // has no duration.
    bild_->setzen(dauert ? gueltig : profilZeilen(profil_), maxStrom_);

    // Which preset the table is, if any.
    const QString name = profilName(gueltig);
    // gueltig lacks the inactive rows, so a preset plus one inactive row would still carry the
    // preset's name; any inactive row therefore gives -1. A name that is not in the box gives -1
    // as well, and the placeholder appears.
    vorlage_->setCurrentIndex(modell_->ungueltige() == 0 ? vorlage_->findText(name) : -1);

    QStringList hinweis;
    if (!dauert)
        hinweis << tr("Ein Profil von 0 s gilt nicht: es bleibt das letzte gültige (%1).").arg(profilName(profil_));
    const int aus = modell_->ungueltige();
    if (aus == 1)
        hinweis << tr("1 Zeile ist nicht aktiv.");
    else if (aus > 1)
        hinweis << tr("%1 Zeilen sind nicht aktiv.").arg(aus);
    hinweis_->setText(hinweis.join(QLatin1Char(' ')));
    // Hidden when empty, so that the label takes no space in the layout.
    hinweis_->setVisible(!hinweis.isEmpty());
}

void TFlugprofil::landungGeaendert()
{
    // An invalid number is marked and keeps the last valid value.
    bool gut = false;
    double wert = 0;
    try {
        // Runs at every keystroke, so half-typed input comes through here too. The number is read
        // with the same separator the constructor wrote it with.
        wert = static_cast<double>(StrToFloat(nachCp1252(landungFeld_->text().trimmed()), dezimaltrenner()));
        // Infinite values, NaN and negative numbers are refused even though they parse; 0 is
        // accepted and stands for no planned time.
        gut = std::isfinite(wert) && wert >= 0;
    } catch (const Fehler& f) {
        landungFeld_->setToolTip(meldungsText(f.meldung()));
    }
    if (!gut && landungFeld_->toolTip().isEmpty()) landungFeld_->setToolTip(tr("Die Zahl ist zu klein."));
    if (gut) landungFeld_->setToolTip({});
    landungFeld_->setProperty("ungueltig", !gut);
    landungFeld_->setStyleSheet(gut ? QString() : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
    // Typing on from 12 to 12,0 changes the text but not the number, so nothing is stored or
    // announced.
    if (!gut || wert == landung_) return;
    landung_ = wert;
    merken();
    emit geaendert();
}

void TFlugprofil::merken() const
{
    // Profile and planned time are stored together, so a change of one passes the current value of
    // the other along.
    gemerkt::profilMerken(profil_, landung_);
}

void TFlugprofil::einfuegen()
{
    std::vector<ProfilZeile> zeilen = modell_->zeilen();
    // The new row goes below the cursor: with the cursor in row 2 it gets index 3. Without a
    // cursor it goes to the end, which also covers the empty table.
    const int nach = aktuelleZeile() < 0 ? static_cast<int>(zeilen.size()) : aktuelleZeile() + 1;
    zeilen.insert(zeilen.begin() + nach, ProfilModell::zeileVon({10, LastArt::prozent, 100}));
    schritt(tr("Zeile einfügen"), std::move(zeilen), nach);
    // A click on the button can take the focus from the table, and the row keys work only while
    // the table has it.
    tabelle_->setFocus();
}

void TFlugprofil::entfernen()
{
    // The selected rows when the cursor stands in them, else the cursor's row.
    std::vector<int> weg;
    const int aktuell = aktuelleZeile();
    if (aktuell < 0) return;
    if (tabelle_->selectionModel()->isRowSelected(aktuell)) {
        for (const QModelIndex& i : tabelle_->selectionModel()->selectedRows()) weg.push_back(i.row());
    } else {
        weg.push_back(aktuell);
    }
    // Qt gives selectedRows() in no promised order, but the loop below needs the rows ascending.
    std::sort(weg.begin(), weg.end());
    std::vector<ProfilZeile> zeilen;
    const std::vector<ProfilZeile>& alt = modell_->zeilen();
    zeilen.reserve(alt.size());
    // Walks both lists side by side, k pointing at the next row to drop. Of five rows with 1 and 3
    // to go, rows 0, 2 and 4 are kept.
    for (std::size_t i = 0, k = 0; i < alt.size(); ++i) {
        if (k < weg.size() && static_cast<std::size_t>(weg[k]) == i) {
            ++k;
            continue;
        }
        zeilen.push_back(alt[i]);
    }
    // The cursor goes to the row that moves up into the first gap, or to the new last row.
    // Removing 3 and 4 of five rows leaves three, so min(3, 2) = 2; removing all gives -1 and no
    // cursor.
    const int danach = std::min(weg.front(), static_cast<int>(zeilen.size()) - 1);
    schritt(weg.size() == 1 ? tr("Zeile %1 entfernen").arg(weg.front() + 1) : tr("%1 Zeilen entfernen").arg(weg.size()),
            std::move(zeilen), danach);
}

void TFlugprofil::verschieben(int richtung)
{
    const int von = aktuelleZeile();
    const int nach = von + richtung;
    // von needs its own check: without a cursor it is -1, and moving down would make nach 0, a row
    // that may exist.
    if (von < 0 || nach < 0 || nach >= modell_->rowCount()) return;
    std::vector<ProfilZeile> zeilen = modell_->zeilen();
    std::swap(zeilen[static_cast<std::size_t>(von)], zeilen[static_cast<std::size_t>(nach)]);
    // The cursor goes along to nach, so pressing the key again moves the same row further.
    schritt(richtung < 0 ? tr("Zeile %1 nach oben").arg(von + 1) : tr("Zeile %1 nach unten").arg(von + 1),
            std::move(zeilen), nach);
}

void TFlugprofil::vorlageWaehlen(int vorlage)
{
    const auto& vorlagen = profilvorlagen();
    if (vorlage < 0 || vorlage >= static_cast<int>(vorlagen.size())) return;
    const Profilvorlage& v = vorlagen[static_cast<std::size_t>(vorlage)];
    schritt(tr("Vorlage „%1“").arg(v.name), zeilenVon(v.abschnitte), 0);
    // Choosing the preset the rows already are changes nothing, but the box
    // shows it again.
    zeilenSetzen(modell_->zeilen(), aktuelleZeile());
}

void TFlugprofil::laden()
{
    const auto datei = csvOeffnen(this, tr("Profil laden"));
    if (!datei) return;
    Meldung grund;
    const auto gelesen = profilDateiLesen(datei->inhalt, grund);
    if (!gelesen) {
        zeigeFehler(meldungNichtGeoeffnet(datei->pfad, grund));
        return;
    }
    // Loading is an ordinary step: undo brings back the rows from before, and a file that could
    // not be read has left the table untouched.
    schritt(tr("Profil laden"), zeilenVon(*gelesen), 0);
    status_->setText(tr("Profil aus „%1“ geladen.").arg(datei->pfad));
}

void TFlugprofil::speichern()
{
    DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("CSV-Dateien (*.csv)"), tr("Alle Dateien (*)")},
                       QStringLiteral("flugprofil.csv"), {}, tr("Profil speichern"));
    const QString pfad = dialog.waehlen();
    if (pfad.isEmpty()) return;
    Meldung grund;
    // Writes profil_, not the table: inactive rows are left out, and while the table has no
    // duration the file gets the last profile that had one.
    if (!dateiSpeichern(pfad, profilDateiText(profilZeilen(profil_), oberflaechenSprache()), grund)) {
        zeigeFehler(meldungNichtGespeichert(pfad, grund));
        return;
    }
    status_->setText(tr("Profil nach „%1“ gespeichert.").arg(pfad));
}

void TFlugprofil::ausProtokoll()
{
    const auto datei = csvOeffnen(this, tr("Aus Flugprotokoll"));
    if (!datei) return;
    const auto ergebnis = protokollImportieren(zellCsvZerlegen(datei->inhalt), this);
    // Without a result the rows, the history and the status line stay as they were.
    if (!ergebnis) return;
    schritt(tr("Aus Flugprotokoll"), zeilenVon(ergebnis->profil), 0);
    // The import's status text comes without its full stop, which is added here.
    status_->setText(ergebnis->status + QLatin1Char('.'));
}
