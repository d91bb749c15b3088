#pragma once
// What the renderers of the message catalogue share: the quotation marks,
// quoting, line lists and the parts of a message. Only the catalogue's own
// sources include this.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/meldung.h"

namespace meldungsteile {

// „…“ and the en dash, in UTF-8.
inline const std::string auf = "\xE2\x80\x9E";
inline const std::string zu = "\xE2\x80\x9C";
inline const std::string strich = "\xE2\x80\x93";

// "„X“" in German, "“X”" in English.
std::string zitiert(const std::string& text, bool en);
// The same for a text as found, shortened after 60 characters.
std::string zitiert(std::string_view text, bool en);
// "7, 9–12, 15": runs of consecutive lines as ranges.
std::string zeilenListe(const std::vector<long long>& zeilen);

class Teile {
public:
    explicit Teile(const Meldung& m) : m_(m) {}
    const std::string& text(std::size_t i) const
    {
        static const std::string leer;
        return i < m_.texte.size() ? m_.texte[i] : leer;
    }
    long long zahl(std::size_t i) const { return i < m_.zahlen.size() ? m_.zahlen[i] : 0; }
    std::string nummer(std::size_t i) const { return std::to_string(zahl(i)); }
    std::string innen(Sprache sprache) const { return m_.innen.empty() ? std::string() : meldungsText(m_.innen.front(), sprache); }

private:
    const Meldung& m_;
};

}  // namespace meldungsteile

// The catalogue's messages of flights, profiles and logs.
std::string flugMeldungsText(const Meldung& m, Sprache sprache);
