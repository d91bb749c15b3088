/*
 * Carries a cell between the widgets of a dialog and a zelle, in both directions. For reading,
 * feldTexte turns the widgets into ten code page 1252 strings, felderVollstaendig checks them for
 * gaps, and zelleAusTexten converts them by position. For showing, zelleAnzeigen formats the
 * values and fills the same widgets. The two reading steps share nothing but the order of the
 * array, so they must change together.
 */
#include "zellformular.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "plattform.h"
#include "zahlen.h"

namespace {

// Yields an empty text for null or for a widget that is neither a combo box nor a line edit.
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
        // Must come after setCurrentIndex: for an unlisted text findText gives -1, and selecting
        // -1 clears the edit line.
        kombi->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(feld)) {
        edit->setText(text);
    }
}

}  // namespace

QValidator::State Cp1252Validator::validate(QString& eingabe, int&) const
{
    // Code page 1252 uses one byte per character, so counting characters also counts bytes.
    if (eingabe.size() > maxLaenge) return Invalid;
    for (const QChar c : eingabe) {
        if (!inCp1252(c)) return Invalid;
    }
    return Acceptable;
}

void beschriftungenEinpassen(QWidget* gruppe)
{
    for (QLabel* label : gruppe->findChildren<QLabel*>()) {
        QFont schrift = label->font();
        // Shrinks in half-point steps, from 9 pt at most eight times down to 5. A font sized in
        // pixels reports -1 points and stays as it is.
        while (QFontMetrics(schrift).horizontalAdvance(label->text()) > label->contentsRect().width() &&
               schrift.pointSizeF() > 5.0) {
            schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        }
        label->setFont(schrift);
    }
}

void zellFelderEinrichten(const ZellFelder& f)
{
    for (QLineEdit* edit : {f.name, f.gewicht, f.spannung, f.kapazitaet, f.ri, f.maxStromDauer, f.maxStromKurz,
                            f.preis, f.anbieter}) {
        // setValidator takes no ownership; the edit as parent deletes the validator.
        edit->setValidator(new Cp1252Validator(edit));
    }
    if (auto* kombi = qobject_cast<QComboBox*>(f.akkutyp)) {
        kombi->setInsertPolicy(QComboBox::NoInsert);
        kombi->setValidator(new Cp1252Validator(kombi));
    } else if (auto* edit = qobject_cast<QLineEdit*>(f.akkutyp)) {
        edit->setValidator(new Cp1252Validator(edit));
    }
}

FeldTexte feldTexte(const ZellFelder& f)
{
    // The position is the only link to the field: 3 is the capacity, 9 the type. A swap would
    // still compile.
    return {nachCp1252(f.name->text()),         nachCp1252(f.gewicht->text()),
            nachCp1252(f.spannung->text()),     nachCp1252(f.kapazitaet->text()),
            nachCp1252(f.ri->text()),           nachCp1252(f.maxStromDauer->text()),
            nachCp1252(f.maxStromKurz->text()), nachCp1252(f.preis->text()),
            nachCp1252(f.anbieter->text()),     nachCp1252(feldText(f.akkutyp))};
}

bool felderVollstaendig(const FeldTexte& texte)
{
    for (const std::string& t : texte) {
        if (t.empty()) return false;
    }
    return true;
}

zelle zelleAusTexten(const FeldTexte& t)
{
    zelle z;
    z.setName(t[0]);
    z.setGewicht(strtodSingle(t[1]));
    z.setSpannung(strtodSingle(t[2]));
    z.setKapazitaet(StrToInt(t[3]));
    z.setRi(strtodSingle(t[4]));
    z.setMaxStromDauer(strtodSingle(t[5]));
    z.setMaxStromKurz(strtodSingle(t[6]));
    z.setPreis(strtodSingle(t[7]));
    z.setAnbieter(t[8]);
    z.setAkkutyp(t[9]);
    return z;
}

void zelleAnzeigen(const ZellFelder& f, const zelle& z)
{
    // Fetched once, so all numbers of the cell share one separator.
    const char trenner = dezimaltrenner();
    const auto zahl = [trenner](float wert, int stellen) {
        return ausCp1252(FloatToStrF(wert, stellen, trenner));
    };
    f.name->setText(ausCp1252(z.getName()));
    f.gewicht->setText(zahl(z.getGewicht(), 1));
    f.spannung->setText(zahl(z.getSpannung(), 1));
    f.kapazitaet->setText(ausCp1252(IntToStr(z.getKapazitaet())));
    f.ri->setText(zahl(z.getRi(), 4));
    f.maxStromDauer->setText(zahl(z.getMaxStromDauer(), 1));
    f.maxStromKurz->setText(zahl(z.getMaxStromKurz(), 1));
    f.preis->setText(zahl(z.getPreis(), 1));
    f.anbieter->setText(ausCp1252(z.getAnbieter()));
    feldSetzen(f.akkutyp, ausCp1252(z.getAkkutyp()));
}
