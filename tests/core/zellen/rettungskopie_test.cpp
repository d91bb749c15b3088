// The recovery copy keeps what the cell file cannot: every float bit for bit
// and every text byte for byte; a damaged copy reads as none.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "core/zellen/rettungskopie.h"
#include "testhilfen/testzelle.h"

namespace {

// Includes the NUL byte, line breaks and the comma, so a reader that stops at a separator or at a
// zero would lose part of the text.
std::string alleBytes()
{
    std::string t;
    // The counter is an int because an eight-bit one would wrap to 0 and never reach 256.
    for (int b = 0; b < 256; ++b) t.push_back(static_cast<char>(b));
    return t;
}

// Floats compared by their bits, so that -0 and 0 differ.
std::string bits(const zelle& z)
{
    // Covers the six float fields; the capacity and the texts are left to the comparison with ==.
    std::string aus;
    for (const float f : {z.getGewicht(), z.getSpannung(), z.getRi(), z.getMaxStromDauer(), z.getMaxStromKurz(),
                          z.getPreis()})
        aus += std::to_string(std::bit_cast<std::uint32_t>(f)) + " ";
    return aus;
}

Rettungskopie beispiel()
{
    Rettungskopie k;
    k.zeitMs = 1765881120000;
    // A comma, a line break and a character beyond ASCII in the path: none of them may end the
    // entry early.
    k.datei = "/home/anna/Akkus, neu\n\xE2\x82\xAC.txt";
    k.speicherbar = false;
    k.stand = {1234, 1765880000123, std::string(64, 'a')};
    // 0.1F has no exact binary value and 1e-45F becomes the smallest positive float; the second
    // cell adds minus zero, the largest float, infinity and the smallest capacity.
    k.zellen = {testzelle("A", {.gewicht = 0.1F, .ri = 1e-45F}),
                testzelle(alleBytes(), {.gewicht = -0.0F,
                                        .spannung = std::numeric_limits<float>::max(),
                                        .kapazitaet = std::numeric_limits<std::int32_t>::min(),
                                        .preis = std::numeric_limits<float>::infinity()})};
    // With the text appended below, 309 characters and a comma.
    std::string langerAnbieter(300, 'x');
    langerAnbieter.append("Shop,Zwei");
    k.zellen[1].setAnbieter(langerAnbieter);
    k.zellen[1].setAkkutyp("");
    k.zellen[1].setSchaltung("7s2p");
    return k;
}

}  // namespace

TEST(Rettungskopie, BleibtBitFuerBitGleich)
{
    // The default copy stands for the case without cells.
    const std::vector<Rettungskopie> faelle = {Rettungskopie{}, beispiel()};
    for (const Rettungskopie& k : faelle) {
        SCOPED_TRACE(k.zellen.size());
        const auto gelesen = rettungskopieLesen(rettungskopieSchreiben(k));
        // Must hold before the result is dereferenced below.
        ASSERT_TRUE(gelesen.has_value());
        EXPECT_EQ(*gelesen, k);
        for (std::size_t i = 0; i < k.zellen.size(); ++i) EXPECT_EQ(bits(gelesen->zellen[i]), bits(k.zellen[i]));
    }
}

TEST(Rettungskopie, TexteAlsUtf8)
{
    const std::string bytes = rettungskopieSchreiben(beispiel());
    // The euro sign of a name (0x80 in the cell) is stored as UTF-8.
    EXPECT_NE(bytes.find("\xE2\x82\xAC"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(bytes.rfind("Zellomat-Rettungskopie 1\n", 0), 0U);
}

TEST(Rettungskopie, BeschaedigteKopieIstKeine)
{
    const std::string gut = rettungskopieSchreiben(beispiel());
    // Every copy cut short, wherever the cut falls.
    for (std::size_t n = 0; n < gut.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(rettungskopieLesen(gut.substr(0, n)).has_value());
    }
    struct Fall {
        const char* name;
        std::string bytes;
    };
    std::string andereVersion = gut;
    // Position 23 is the version digit: "Zellomat-Rettungskopie " fills 0 to 22.
    andereVersion[23] = '2';
    std::string zuLang = gut;
    // The stated length still says 4 while the text now has 5 bytes, so what follows no longer
    // fits.
    zuLang.replace(zuLang.find("7s2p"), 4, "7s2p!");
    const std::vector<Fall> faelle = {
        {"andere Version", andereVersion},
        {"mehr danach", gut + "x"},
        {"Text länger als angegeben", zuLang},
        {"riesige Anzahl", "Zellomat-Rettungskopie 1\nzeit 1\ndatei 0:\nspeicherbar 1\nstand 0 0 0:\nzellen "
                           "99999999999\nende\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(rettungskopieLesen(f.bytes).has_value());
    }
}
