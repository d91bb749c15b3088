/*
 * Writes a model as a text of command-line options and reads such a text back. Writing puts one
 * option on each line, quoting conditions and the profile. Reading starts from a default model,
 * takes the text line by line, splits each into option and value, and stores the value through a
 * converter for its kind. An option that is absent therefore keeps its default, and the first bad
 * line ends the reading with a message that names it. The two directions depend on each other: a
 * change to an option's name, quoting or number format has to be made in both.
 */
#include "core/modell.h"

#include <charconv>
#include <cmath>

#include "core/zellen/chemie.h"
#include "core/text/fehler.h"
#include "core/flug/flugprofil.h"
#include "core/text/text1252.h"
#include "core/text/zahlen_lesen.h"

namespace {

constexpr std::string_view modellKennung = "# Zellomat-Modell:";

// The shortest text that reads back as the same double, with ".".
std::string modellZahl(double wert)
{
    // The shortest form of a double needs far fewer than 64 characters, so the fallback below is
    // not reached through lack of room.
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return fehler == std::errc() ? std::string(puffer, ende) : std::string("0");
}

std::string modellGequotet(std::string_view text)
{
    std::string aus = "\"";
    for (const char c : text) {
        // Both the quote and the backslash are escaped, which is what modellWert undoes; a bare
        // quote inside the value would end it early.
        if (c == '"' || c == '\\') aus += '\\';
        aus += c;
    }
    return aus + '"';
}

std::string_view modellGetrimmt(std::string_view s)
{
    // The carriage return counts as blank, so files with CRLF line ends read the same as those
    // with LF.
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The value after an option: quoted with \" and \\, or the rest of the line.
std::optional<std::string> modellWert(std::string_view rest)
{
    rest = modellGetrimmt(rest);
    // An unquoted value is taken as it stands, with backslashes and inner quotes untouched.
    if (rest.empty() || rest.front() != '"') return std::string(rest);
    std::string aus;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\\' && i + 1 < rest.size()) {
            // The character after a backslash is taken literally whatever it is, so an escaped
            // quote does not end the value.
            aus += rest[++i];
        } else if (c == '"') {
            // Just blanks may follow the closing quote; text after it makes the whole value
            // invalid.
            if (!modellGetrimmt(rest.substr(i + 1)).empty()) return std::nullopt;
            return aus;
        } else {
            aus += c;
        }
    }
    return std::nullopt;
}

std::optional<double> modellKommazahl(const std::string& text, bool negativErlaubt)
{
    try {
        // Commas become points first, so 0,5 and 0.5 both read as one half whatever the system's
        // locale.
        const long double w = StrToFloat(kommaZuPunkt(text), '.');
        // NaN passes both comparisons as false, so the finiteness test is what stops it.
        // Magnitudes above 1e9 are refused as well.
        if (!std::isfinite(static_cast<double>(w)) || (!negativErlaubt && w < 0) || std::fabs(w) > 1e9L)
            return std::nullopt;
        return static_cast<double>(w);
    } catch (const Fehler&) {
        return std::nullopt;
    }
}

// "TYP=WERT" into one value per type.
bool modellJeTyp(const std::string& text, JeChemie<double>& werte)
{
    const std::size_t gleich = text.find('=');
    if (gleich == std::string::npos) return false;
    const auto c = chemieNachName(std::string_view(text).substr(0, gleich));
    const auto w = modellKommazahl(text.substr(gleich + 1), false);
    // Nothing is stored unless both the type and the number are good, so a failed line leaves the
    // other types' values and this one as they were.
    if (!c || !w) return false;
    werte[*c] = *w;
    return true;
}

}  // namespace

// Numbers are compared exactly, without a tolerance. That suits the file format, since modellZahl
// writes each finite double so that it reads back as the same value.
bool Modell::operator==(const Modell& b) const
{
    return name == b.name && eingabe.minSpannung == b.eingabe.minSpannung &&
           eingabe.maxSpannung == b.eingabe.maxSpannung && eingabe.maxStrom == b.eingabe.maxStrom &&
           eingabe.annahmen == b.eingabe.annahmen && typen.an == b.typen.an && bedingungen == b.bedingungen &&
           weitereSpalten == b.weitereSpalten;
}

std::string modellText(const Modell& m)
{
    std::string aus = std::string(modellKennung) + " " + m.name + "\n";
    const auto zeile = [&aus](std::string_view option, const std::string& wert) {
        aus += std::string(option) + " " + wert + "\n";
    };
    zeile("--min", std::to_string(m.eingabe.minSpannung));
    zeile("--max", std::to_string(m.eingabe.maxSpannung));
    zeile("--strom", std::to_string(m.eingabe.maxStrom));
    std::string typen;
    for (const Chemie c : alleChemien) {
        // Ticked types are joined with commas in the fixed order of alleChemien, so equal filters
        // give equal text.
        if (!m.typen[c]) continue;
        if (!typen.empty()) typen += ',';
        typen += chemieName(c);
    }
    // No type ticked is no --typ value; the model keeps all four off.
    zeile("--typ", typen.empty() ? std::string("-") : typen);
    for (const Bedingung& b : m.bedingungen) {
        // The German header without its unit, as a user would type it.
        std::string kopf = cp1252ZuUtf8(spaltenKopf(b.spalte, Sprache::deutsch));
        if (const auto klammer = kopf.find('['); klammer != std::string::npos) kopf.resize(klammer);
        zeile("--bedingung", modellGequotet(kopf + (b.vergleich == Vergleich::mindestens ? " >= " : " <= ") +
                                            modellZahl(b.grenze)));
    }
    const Annahmen& a = m.eingabe.annahmen;
    zeile("--verbindung", modellZahl(a.verbindungMilliohm));
    zeile("--zusatzgewicht", modellZahl(a.zusatzGewichtGramm));
    // The per-type options get one line for each type, in the form TYP=WERT that modellJeTyp takes
    // apart.
    for (const Chemie c : alleChemien) zeile("--waerme", std::string(chemieName(c)) + "=" + modellZahl(a.waerme[c]));
    // An empty profile stands for the default flight and gets no line; the reader then leaves the
    // profile empty too.
    if (!a.flug.profil.empty()) zeile("--profil", modellGequotet(profilText(a.flug.profil)));
    zeile("--landung", modellZahl(a.flug.landungMinuten));
    for (const Chemie c : alleChemien)
        zeile("--abschaltung", std::string(chemieName(c)) + "=" + modellZahl(a.flug.abschaltung[c]));
    for (const Chemie c : alleChemien) zeile("--tmax", std::string(chemieName(c)) + "=" + modellZahl(a.flug.tMax[c]));
    zeile("--tstart", modellZahl(a.flug.startTemperatur));
    zeile("--kuehlung", modellZahl(a.flug.kuehlung));
    zeile("--spitzenzeit", modellZahl(a.flug.spitzenzeit));
    if (!m.weitereSpalten.empty()) {
        std::string spalten;
        for (int s : m.weitereSpalten) spalten += (spalten.empty() ? "" : ",") + std::to_string(s);
        zeile("--spalten", spalten);
    }
    return aus;
}

std::optional<Modell> modellLesen(std::string_view text, Sprache sprache, std::string& fehler,
                                  ModellOptionen* gesetzt)
{
    const bool en = sprache == Sprache::englisch;
    Modell m;
    ModellOptionen o;
    int nummer = 0;
    std::size_t anfang = 0;
    // A UTF-8 byte order mark is skipped, since it would otherwise become part of the first line
    // and hide a leading "#" or option.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") anfang = 3;
    while (anfang < text.size()) {
        // The last line may lack its line feed; find then gives npos, and min turns that into the
        // end of the text.
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string_view zeile = modellGetrimmt(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the one an editor shows.
        ++nummer;
        const auto falsch = [&](const std::string& grund) {
            fehler = (en ? "line " : "Zeile ") + std::to_string(nummer) + ": " + grund;
            return std::nullopt;
        };
        if (zeile.empty()) continue;
        if (zeile.front() == '#') {
            // The first line that yields a non-empty name wins; later ones are passed over as
            // comments.
            if (m.name.empty() && zeile.substr(0, modellKennung.size()) == modellKennung)
                m.name = std::string(modellGetrimmt(zeile.substr(modellKennung.size())));
            continue;
        }
        // The first blank, tab or "=" ends the option. So --min 8 and --min=8 read alike, while
        // --waerme TYP=900 splits at the blank and keeps TYP=900 whole as the value.
        std::size_t trenn = zeile.find_first_of(" \t=");
        const std::string option(zeile.substr(0, trenn));
        const auto roh = modellWert(trenn == std::string_view::npos ? std::string_view{} : zeile.substr(trenn + 1));
        if (!roh) return falsch(en ? "the closing quote is missing." : "das schließende Anführungszeichen fehlt.");
        const std::string& wert = *roh;
        const auto ungueltig = [&] {
            std::string grund = en ? "\"" : "„";
            grund += wert;
            grund += en ? "\" is not a valid value for " : "“ ist für ";
            grund += option;
            grund += en ? "." : " kein gültiger Wert.";
            return falsch(grund);
        };
        const auto ganz = [&](std::int32_t& ziel) {
            try {
                // StrToInt reports bad text by throwing Fehler, which becomes false here so that
                // the message can carry the line number.
                ziel = StrToInt(wert);
                return true;
            } catch (const Fehler&) {
                return false;
            }
        };
        const auto zahl = [&](double& ziel, bool negativ = false) {
            const auto w = modellKommazahl(wert, negativ);
            // The target changes just on success.
            if (w) ziel = *w;
            return w.has_value();
        };
        Annahmen& a = m.eingabe.annahmen;
        bool ok = true;
        if (option == "--min") {
            ok = ganz(m.eingabe.minSpannung);
            o.min = true;
        } else if (option == "--max") {
            ok = ganz(m.eingabe.maxSpannung);
            o.max = true;
        } else if (option == "--strom") {
            ok = ganz(m.eingabe.maxStrom);
            o.strom = true;
        } else if (option == "--typ") {
            // The boxes start out ticked, so all are cleared before the listed ones are set. A
            // lone "-" skips the loop and leaves them off, and a second --typ line replaces the
            // first.
            m.typen.an = {false, false, false, false};
            o.typ = true;
            std::size_t von = 0;
            while (wert != "-" && ok) {
                const std::size_t komma = wert.find(',', von);
                // Without a further comma, npos as the length takes the rest of the value. An
                // unknown name ends the loop through ok.
                const auto c = chemieNachName(std::string_view(wert).substr(von, komma == std::string::npos ? komma : komma - von));
                ok = c.has_value();
                if (c) m.typen[*c] = true;
                if (komma == std::string::npos) break;
                von = komma + 1;
            }
        } else if (option == "--bedingung") {
            std::string grund;
            const auto b = bedingungLesen(wert, sprache, grund);
            if (!b) return falsch("--bedingung: " + cp1252ZuUtf8(grund) + ".");
            // Conditions add up over repeated lines, unlike --typ and --spalten, whose last line
            // counts.
            m.bedingungen.push_back(*b);
            o.bedingung = true;
        } else if (option == "--verbindung") {
            ok = zahl(a.verbindungMilliohm);
        } else if (option == "--zusatzgewicht") {
            ok = zahl(a.zusatzGewichtGramm);
        } else if (option == "--waerme") {
            ok = modellJeTyp(wert, a.waerme);
            o.waerme = true;
        } else if (option == "--profil") {
            Meldung grund;
            const auto profil = profilLesen(wert, grund);
            ok = profil.has_value();
            if (profil) a.flug.profil = *profil;
        } else if (option == "--landung") {
            ok = zahl(a.flug.landungMinuten);
        } else if (option == "--abschaltung") {
            ok = modellJeTyp(wert, a.flug.abschaltung);
            o.abschaltung = true;
        } else if (option == "--tmax") {
            ok = modellJeTyp(wert, a.flug.tMax);
            o.tmax = true;
        } else if (option == "--tstart") {
            // The one number that may be negative; the bound is absolute zero in °C. The field is
            // already overwritten when the bound fails, which does no harm because the model is
            // then discarded.
            ok = zahl(a.flug.startTemperatur, true) && a.flug.startTemperatur >= -273.15;
        } else if (option == "--kuehlung") {
            ok = zahl(a.flug.kuehlung);
        } else if (option == "--spitzenzeit") {
            ok = zahl(a.flug.spitzenzeit);
        } else if (option == "--spalten") {
            o.spalten = true;
            // An empty value skips the loop and so means no extra columns.
            m.weitereSpalten.clear();
            std::size_t von = 0;
            while (ok && !wert.empty()) {
                const std::size_t komma = wert.find(',', von);
                const auto s = spalteNachName(std::string_view(wert).substr(von, komma == std::string::npos ? komma : komma - von));
                // Names of the fixed columns are refused, since this list holds just the
                // additional ones. The order of the file is kept.
                ok = s && *s >= ersteWeitereSpalte;
                if (ok) m.weitereSpalten.push_back(*s);
                if (komma == std::string::npos) break;
                von = komma + 1;
            }
        } else {
            return falsch(en ? "unknown option \"" + option + "\"." : "unbekannte Option „" + option + "“.");
        }
        if (!ok) return ungueltig();
    }
    // Written just on success, so after an error the caller's flags are unchanged.
    if (gesetzt != nullptr) *gesetzt = o;
    return m;
}
