/*
 * Shows a cell as ten texts, reads them back, has them checked, and pages through a copy of the
 * cell table. Fields are known by their row number from 0 to 9, so texte(), tabFolge() and the
 * captions in pruefen() must keep the same order. zeigen() fills the fields and texte() reads
 * them; pruefen() passes those texts to the core and leads the user to the field it rejects.
 * ZellBlaettern keeps the texts read right after a cell is shown and compares later ones with them
 * to detect an edit.
 */
#include "ui/zellen/ZellFormular.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "core/zellen/einheiten.h"
#include "core/tabelle/ergebnis.h"
#include "core/text/fehler.h"
#include "core/text/zahlen_lesen.h"
#include "core/text/zahlen.h"
#include "core/zellen/zelldatei.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"
#include "ui_ZellFormular.h"

namespace {

// The type field is a combo box or, after nurLesen(), a plain edit, so the widget's class decides.
// Null or another kind of widget gives an empty text.
QString feldText(const QWidget* feld)
{
    if (const auto* kombi = qobject_cast<const QComboBox*>(feld)) return kombi->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(feld)) return edit->text();
    return {};
}

void feldSetzen(QWidget* feld, const QString& text)
{
    if (auto* kombi = qobject_cast<QComboBox*>(feld)) {
        // Any text is shown as it is, also one that is not in the list.
        kombi->setCurrentIndex(kombi->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // findText() gives -1 for an unlisted text, and changing the index rewrites the edit line,
        // so the text has to be set last.
        kombi->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(feld)) {
        edit->setText(text);
    }
}

// Shrinks the font of a label whose caption does not fit beside its field
// (the captions were laid out for a narrower font than most systems have).
void beschriftungenEinpassen(QWidget* gruppe)
{
    for (QLabel* label : gruppe->findChildren<QLabel*>()) {
        QFont schrift = label->font();
        // Goes down in half points and stops at 5 even if the caption is still too wide: from 8
        // points that is at most six steps. A font sized in pixels reports a point size of -1 and
        // is left as it is.
        while (QFontMetrics(schrift).horizontalAdvance(label->text()) > label->contentsRect().width() &&
               schrift.pointSizeF() > 5.0) {
            schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        }
        label->setFont(schrift);
    }
}

}  // namespace

// Never answers Intermediate, so a refused character does not appear at all. An empty or
// unfinished number passes here; that is left to feldPruefen(). Code page 1252 uses one byte per
// character, which is why counting characters keeps the byte limit.
QValidator::State Cp1252Validator::validate(QString& eingabe, int&) const
{
    if (eingabe.size() > maxLaenge) return Invalid;
    for (const QChar c : eingabe) {
        if (!inCp1252(c)) return Invalid;
    }
    return Acceptable;
}

ZellFormular::ZellFormular(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::ZellFormular>())
{
    ui->setupUi(this);
    beschriftungenEinpassen(this);
    akkutyp = ui->et_akkutyp;
    for (QLineEdit* edit : {ui->et_name, ui->et_gewicht, ui->et_spannung, ui->et_kapazitaet, ui->et_ri,
                            ui->et_maxStromDauer, ui->et_maxStromKurz, ui->et_preis, ui->et_anbieter}) {
        edit->setValidator(new Cp1252Validator(edit));
    }
    // The type list never grows from typed text.
    ui->et_akkutyp->setInsertPolicy(QComboBox::NoInsert);
    ui->et_akkutyp->setValidator(new Cp1252Validator(ui->et_akkutyp));
    // The label starts 6 pixels right of the field and ends 4 before the group's edge: beside a
    // field ending at 150 in a group 300 wide it begins at 156 and is 140 wide.
    const auto anzeige = [this](QLineEdit* feld, const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(feld->geometry().right() + 6, feld->y() + 2, width() - feld->geometry().right() - 10, 17);
        return label;
    };
    stromDauerA_ = anzeige(ui->et_maxStromDauer, "lb_stromDauerA");
    stromKurzA_ = anzeige(ui->et_maxStromKurz, "lb_stromKurzA");
    // The capacity is watched too, since a C-rate becomes a current only through it. setText()
    // also emits textChanged, so the labels follow when zeigen() fills the form.
    for (QLineEdit* edit : {ui->et_kapazitaet, ui->et_maxStromDauer, ui->et_maxStromKurz})
        connect(edit, &QLineEdit::textChanged, this, [this] { geschuetzt([this] { stroemeAnzeigen(); }); });
}

void ZellFormular::stroemeAnzeigen()
{
    std::optional<std::int32_t> kapazitaet;
    try {
        // A capacity that does not convert is normal while the user is still typing. It counts as
        // missing, as zero or less does further down, instead of ending the update.
        kapazitaet = StrToInt(kommaZuPunkt(nachCp1252(ui->et_kapazitaet->text())));
    } catch (const Fehler&) {
        kapazitaet.reset();
    }
    const char trenner = dezimaltrenner();
    for (const auto& [feld, label] : {std::pair{ui->et_maxStromDauer, stromDauerA_}, std::pair{ui->et_maxStromKurz, stromKurzA_}}) {
        const std::string text = nachCp1252(feld->text());
        // Only a C-rate needs translating. For other texts the label is emptied, or the current
        // worked out for an earlier text would remain beside the field.
        if (!cRateZahl(kommaZuPunkt(text))) {
            label->clear();
            continue;
        }
        if (!kapazitaet || *kapazitaet <= 0) {
            label->setText(tr("C-Rate: Kapazität fehlt"));
            continue;
        }
        try {
            // Uses one place and the locale's separator, as zeigen() does for the currents.
            label->setText(QStringLiteral("= %1 A").arg(ausCp1252(zellZahl(stromFeld(text, *kapazitaet), 1, trenner))));
        } catch (const Fehler&) {
            label->setText(tr("keine Zahl"));
        }
    }
}

// Defined here because the unique_ptr can delete Ui::ZellFormular only where that type is
// complete.
ZellFormular::~ZellFormular() = default;

void ZellFormular::nurLesen()
{
    // True only until the first swap: afterwards akkutyp is the plain edit and ui->et_akkutyp is
    // null, so a second call just disables the fields again. Other methods must reach the type
    // field through akkutyp.
    if (akkutyp == ui->et_akkutyp) {
        auto* edit = new QLineEdit(this);
        edit->setGeometry(ui->et_akkutyp->x(), ui->et_akkutyp->y(), ui->et_anbieter->width(),
                          ui->et_akkutyp->height());
        edit->setValidator(new Cp1252Validator(edit));
        // The list leaves before its replacement takes the name.
        ui->et_akkutyp->setObjectName(QString());
        delete ui->et_akkutyp;
        ui->et_akkutyp = nullptr;
        edit->setObjectName(QStringLiteral("et_akkutyp"));
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        edit->show();
        akkutyp = edit;
    }
    for (QWidget* feld : tabFolge()) feld->setEnabled(false);
}

FeldTexte ZellFormular::texte() const
{
    return {nachCp1252(ui->et_name->text()),         nachCp1252(ui->et_gewicht->text()),
            nachCp1252(ui->et_spannung->text()),     nachCp1252(ui->et_kapazitaet->text()),
            nachCp1252(ui->et_ri->text()),           nachCp1252(ui->et_maxStromDauer->text()),
            nachCp1252(ui->et_maxStromKurz->text()), nachCp1252(ui->et_preis->text()),
            nachCp1252(ui->et_anbieter->text()),     nachCp1252(feldText(akkutyp))};
}

void ZellFormular::zeigen(const zelle& z)
{
    const char trenner = dezimaltrenner();
    // The texts the cell file holds, so that taking them back changes nothing.
    const auto zahl = [trenner](float wert, int stellen) { return ausCp1252(zellZahl(wert, stellen, trenner)); };
    ui->et_name->setText(ausCp1252(z.getName()));
    ui->et_gewicht->setText(zahl(z.getGewicht(), 1));
    ui->et_spannung->setText(zahl(z.getSpannung(), 1));
    ui->et_kapazitaet->setText(ausCp1252(IntToStr(z.getKapazitaet())));
    ui->et_ri->setText(zahl(z.getRi(), 4));
    ui->et_maxStromDauer->setText(zahl(z.getMaxStromDauer(), 1));
    ui->et_maxStromKurz->setText(zahl(z.getMaxStromKurz(), 1));
    ui->et_preis->setText(zahl(z.getPreis(), 1));
    ui->et_anbieter->setText(ausCp1252(z.getAnbieter()));
    feldSetzen(akkutyp, ausCp1252(z.getAkkutyp()));
}

QList<QWidget*> ZellFormular::tabFolge() const
{
    return {ui->et_name,          ui->et_gewicht,       ui->et_spannung, ui->et_kapazitaet, ui->et_ri,
            ui->et_maxStromDauer, ui->et_maxStromKurz, ui->et_preis,    ui->et_anbieter,   akkutyp};
}

std::optional<zelle> ZellFormular::pruefen()
{
    FeldPruefung p = feldPruefen(texte());
    if (p.ergebnis) {
        // A zero value is stored; the user learns what it will cause.
        if (const auto hinweis = nullHinweis(std::span<const zelle>(&*p.ergebnis, 1))) zeigeHinweis(*hinweis);
        // p.ergebnis is a member of a local, which a plain return would copy.
        return std::move(p.ergebnis);
    }

    QWidget* feld = tabFolge().value(p.feld);
    // Follows the field numbers, not the label numbers: field 4, the internal resistance, has
    // Label10, and field 5 goes on with Label5. A new field needs its entry here and in
    // tabFolge().
    const QList<QLabel*> beschriftungen = {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label10,
                                           ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9};
    QString name = beschriftungen.value(p.feld)->text();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    // An empty message from the core means the field was left blank, not that its text is wrong.
    if (p.meldung.empty()) {
        zeigeHinweis(tr("Bitte das Feld „%1“ ausfüllen.").arg(name));
    } else if (englischeOberflaeche()) {
        // The core's message is German; in English it is built from the
        // translated label and the translated platform message.
        zeigeFehler(p.negativ ? tr("%1 darf nicht negativ sein").arg(name)
                              : name + QStringLiteral(": ") + meldungsText(p.plattform));
    } else {
        zeigeFehler(ausCp1252(p.meldung));
    }
    feld->setFocus(Qt::OtherFocusReason);
    // A text that does not convert is selected, so typing replaces it.
    if (!p.meldung.empty()) {
        if (auto* edit = qobject_cast<QLineEdit*>(feld)) edit->selectAll();
        if (auto* kombi = qobject_cast<QComboBox*>(feld)) kombi->lineEdit()->selectAll();
    }
    return std::nullopt;
}

// The first cell is shown at once, so geaendert() has texts to compare with from the start. The
// form is only pointed to and must outlive this object.
ZellBlaettern::ZellBlaettern(ZellFormular* formular, std::vector<zelle> zellen, QLabel* position)
    : formular_(formular), zellen_(std::move(zellen)), position_(position)
{
    zeigen();
}

void ZellBlaettern::vor()
{
    if (kannVor()) {
        ++index_;
        zeigen();
    }
}

void ZellBlaettern::zurueck()
{
    if (kannZurueck()) {
        --index_;
        zeigen();
    }
}

bool ZellBlaettern::geaendert() const { return index_ < anzahl() && formular_->texte() != gezeigt_; }

// Changes the copy only. The form and gezeigt_ stay as they are until the next zeigen(), and at()
// throws when there is no cell.
void ZellBlaettern::ersetzen(const zelle& z) { zellen_.at(static_cast<std::size_t>(index_)) = z; }

void ZellBlaettern::zeigen()
{
    if (index_ < anzahl()) {
        formular_->zeigen(zellen_[static_cast<std::size_t>(index_)]);
        // What the form made of the cell: the measure of a change.
        gezeigt_ = formular_->texte();
    }
    if (position_ != nullptr) {
        position_->setText(anzahl() > 0 ? ZellFormular::tr("Zelle %1 von %2").arg(index_ + 1).arg(anzahl())
                                        : QString());
    }
}

void tabFolgeSetzen(const QList<QWidget*>& folge)
{
    // Each call puts the second widget right behind the first, so the pairs must run front to
    // back: a, b, c gives (a, b), then (b, c). With fewer than two widgets nothing happens.
    for (qsizetype i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
}

void ZellFormular::anpassungenMelden(const FeldTexte& texte)
{
    QStringList hinweise;
    // Name, supplier and type, the free texts among the ten. The numbers are not looked at here,
    // and several notes share one message.
    for (const int feld : {0, 8, 9}) {
        if (const auto m = zelltextHinweis(feld, texte[static_cast<std::size_t>(feld)])) hinweise << meldungsText(*m);
    }
    if (!hinweise.isEmpty()) zeigeHinweis(hinweise.join(QLatin1Char('\n')));
}
