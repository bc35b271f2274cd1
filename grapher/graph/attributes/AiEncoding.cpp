/*
 * Turns label text into the single-byte strings of an Illustrator file and writes the encoding
 * vector that gives those bytes their meaning. Encode sends a letter through VectorCode first; one
 * without a fixed code takes the next entry of kFreeCodes and is recorded in added_, which the
 * calls on one object share. Vector then writes the fixed differences followed by the entries of
 * added_, named by GlyphNameOf. The strings of one file must therefore go through one AiEncoding
 * object, and Vector must run after the last Encode, or letters added later would have bytes
 * without a name.
 */
#include "graph/attributes/AiEncoding.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "graph/attributes/VisualLetters.h"
#include "text/TextLetters.h"

namespace graph {
namespace {

// The differences from the standard encoding that every file lists: the Windows letters of the
// Latin alphabet, as Illustrator 3 writes them.
constexpr const char* kVector =
    "[\n"
    "39/quotesingle 96/grave 130/quotesinglbase/florin/quotedblbase/ellipsis\n"
    "/dagger/daggerdbl/circumflex/perthousand/Scaron/guilsinglleft/OE 145/quoteleft\n"
    "/quoteright/quotedblleft/quotedblright/bullet/endash/emdash/tilde/trademark\n"
    "/scaron/guilsinglright/oe/dotlessi 159/Ydieresis /space 164/currency 166/brokenbar\n"
    "168/dieresis/copyright/ordfeminine 172/logicalnot/hyphen/registered/macron/ring\n"
    "/plusminus/twosuperior/threesuperior/acute/mu 183/periodcentered/cedilla\n"
    "/onesuperior/ordmasculine 188/onequarter/onehalf/threequarters 192/Agrave\n"
    "/Aacute/Acircumflex/Atilde/Adieresis/Aring/AE/Ccedilla/Egrave/Eacute\n"
    "/Ecircumflex/Edieresis/Igrave/Iacute/Icircumflex/Idieresis/Eth/Ntilde\n"
    "/Ograve/Oacute/Ocircumflex/Otilde/Odieresis/multiply/Oslash/Ugrave\n"
    "/Uacute/Ucircumflex/Udieresis/Yacute/Thorn/germandbls/agrave/aacute\n"
    "/acircumflex/atilde/adieresis/aring/ae/ccedilla/egrave/eacute/ecircumflex\n"
    "/edieresis/igrave/iacute/icircumflex/idieresis/eth/ntilde/ograve/oacute\n"
    "/ocircumflex/otilde/odieresis/divide/oslash/ugrave/uacute/ucircumflex\n"
    "/udieresis/yacute/thorn/ydieresis\n";

// The letters of codes 128 to 159 under that vector (0: none).
constexpr char32_t kWindowsLetters[32] = {
    0,      0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0131, 0,      0x0178};

// The code a letter has under the vector: ASCII, the list above, and from 160 on Latin-1 but
// for 176, which the vector gives the ring accent (the degree sign takes a code of its own).
int VectorCode(char32_t letter) {
  // ASCII can map to itself, quotes included, only because the vector puts quotesingle at 39 and
  // grave at 96, where the standard encoding has the curly quotes. The range stops before 0x7F
  // because 127 is in kFreeCodes and may stand for an added letter.
  if (letter >= 0x20 && letter < 0x7F) return static_cast<int>(letter);
  // Must come before the Latin-1 range below, which would return 176 and show a ring accent. With
  // -1 the degree sign goes on to a free code: as the first added letter it takes 128, and Vector
  // lists "128/degree".
  if (letter == 0xB0) return -1;
  if (letter == 0x02DA) return 176;
  // Codes such as 161 to 163 are not in kVector because the standard encoding already has the
  // Latin-1 letter there. Code 160 is listed as a space, so a no-break space is drawn as a plain
  // one.
  if (letter >= 0xA0 && letter <= 0xFF) return static_cast<int>(letter);
  // The position in the table plus 128 is the code: the bullet, 0x2022, stands at index 21 and
  // gives 149, which the vector reaches by counting on from 145/quoteleft. The table and kVector
  // must change together.
  const auto* found = std::find(std::begin(kWindowsLetters), std::end(kWindowsLetters), letter);
  return found != std::end(kWindowsLetters) ? 128 + static_cast<int>(found - std::begin(kWindowsLetters)) : -1;
}

// The codes the vector leaves free, in the order they are taken; tab, line feed and carriage
// return keep their own.
constexpr unsigned char kFreeCodes[] = {128, 129, 141, 142, 143, 144, 158, 127, 1,  2,  3,  4,  5,  6,  7,  8,  11, 12,
                                        14,  15,  16,  17,  18,  19,  20,  21,  22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// One row of kGlyphNames. The rows must stay in ascending order of letter, because GlyphNameOf
// finds them by binary search and could miss one that is out of place. The name is held without
// the slash, which Vector puts before it.
struct GlyphName {
  char32_t letter;
  const char* name;
};

// The names of the Adobe Glyph List that the standard PostScript fonts give their glyphs, by
// letter; a letter not listed is named uniXXXX.
constexpr GlyphName kGlyphNames[] = {
    {0x00B0, "degree"}, {0x0100, "Amacron"}, {0x0101, "amacron"}, {0x0102, "Abreve"}, {0x0103, "abreve"},
    {0x0104, "Aogonek"}, {0x0105, "aogonek"}, {0x0106, "Cacute"}, {0x0107, "cacute"}, {0x0108, "Ccircumflex"},
    {0x0109, "ccircumflex"}, {0x010A, "Cdotaccent"}, {0x010B, "cdotaccent"}, {0x010C, "Ccaron"}, {0x010D, "ccaron"},
    {0x010E, "Dcaron"}, {0x010F, "dcaron"}, {0x0110, "Dcroat"}, {0x0111, "dcroat"}, {0x0112, "Emacron"},
    {0x0113, "emacron"}, {0x0114, "Ebreve"}, {0x0115, "ebreve"}, {0x0116, "Edotaccent"}, {0x0117, "edotaccent"},
    {0x0118, "Eogonek"}, {0x0119, "eogonek"}, {0x011A, "Ecaron"}, {0x011B, "ecaron"}, {0x011C, "Gcircumflex"},
    {0x011D, "gcircumflex"}, {0x011E, "Gbreve"}, {0x011F, "gbreve"}, {0x0120, "Gdotaccent"}, {0x0121, "gdotaccent"},
    {0x0122, "Gcommaaccent"}, {0x0123, "gcommaaccent"}, {0x0124, "Hcircumflex"}, {0x0125, "hcircumflex"},
    {0x0126, "Hbar"}, {0x0127, "hbar"}, {0x0128, "Itilde"}, {0x0129, "itilde"}, {0x012A, "Imacron"},
    {0x012B, "imacron"}, {0x012C, "Ibreve"}, {0x012D, "ibreve"}, {0x012E, "Iogonek"}, {0x012F, "iogonek"},
    {0x0130, "Idotaccent"}, {0x0132, "IJ"}, {0x0133, "ij"}, {0x0134, "Jcircumflex"}, {0x0135, "jcircumflex"},
    {0x0136, "Kcommaaccent"}, {0x0137, "kcommaaccent"}, {0x0138, "kgreenlandic"}, {0x0139, "Lacute"},
    {0x013A, "lacute"}, {0x013B, "Lcommaaccent"}, {0x013C, "lcommaaccent"}, {0x013D, "Lcaron"}, {0x013E, "lcaron"},
    {0x013F, "Ldot"}, {0x0140, "ldot"}, {0x0141, "Lslash"}, {0x0142, "lslash"}, {0x0143, "Nacute"},
    {0x0144, "nacute"}, {0x0145, "Ncommaaccent"}, {0x0146, "ncommaaccent"}, {0x0147, "Ncaron"}, {0x0148, "ncaron"},
    {0x0149, "napostrophe"}, {0x014A, "Eng"}, {0x014B, "eng"}, {0x014C, "Omacron"}, {0x014D, "omacron"},
    {0x014E, "Obreve"}, {0x014F, "obreve"}, {0x0150, "Ohungarumlaut"}, {0x0151, "ohungarumlaut"}, {0x0154, "Racute"},
    {0x0155, "racute"}, {0x0156, "Rcommaaccent"}, {0x0157, "rcommaaccent"}, {0x0158, "Rcaron"}, {0x0159, "rcaron"},
    {0x015A, "Sacute"}, {0x015B, "sacute"}, {0x015C, "Scircumflex"}, {0x015D, "scircumflex"}, {0x015E, "Scedilla"},
    {0x015F, "scedilla"}, {0x0162, "Tcommaaccent"}, {0x0163, "tcommaaccent"}, {0x0164, "Tcaron"}, {0x0165, "tcaron"},
    {0x0166, "Tbar"}, {0x0167, "tbar"}, {0x0168, "Utilde"}, {0x0169, "utilde"}, {0x016A, "Umacron"},
    {0x016B, "umacron"}, {0x016C, "Ubreve"}, {0x016D, "ubreve"}, {0x016E, "Uring"}, {0x016F, "uring"},
    {0x0170, "Uhungarumlaut"}, {0x0171, "uhungarumlaut"}, {0x0172, "Uogonek"}, {0x0173, "uogonek"},
    {0x0174, "Wcircumflex"}, {0x0175, "wcircumflex"}, {0x0176, "Ycircumflex"}, {0x0177, "ycircumflex"},
    {0x0179, "Zacute"}, {0x017A, "zacute"}, {0x017B, "Zdotaccent"}, {0x017C, "zdotaccent"}, {0x017D, "Zcaron"},
    {0x017E, "zcaron"}, {0x017F, "longs"}, {0x01FA, "Aringacute"}, {0x01FB, "aringacute"}, {0x01FC, "AEacute"},
    {0x01FD, "aeacute"}, {0x01FE, "Oslashacute"}, {0x01FF, "oslashacute"}, {0x0218, "Scommaaccent"},
    {0x0219, "scommaaccent"}, {0x02C7, "caron"}, {0x02D8, "breve"}, {0x02D9, "dotaccent"}, {0x02DB, "ogonek"},
    {0x02DD, "hungarumlaut"}, {0x0384, "tonos"}, {0x0385, "dieresistonos"}, {0x0386, "Alphatonos"},
    {0x0388, "Epsilontonos"}, {0x0389, "Etatonos"}, {0x038A, "Iotatonos"}, {0x038C, "Omicrontonos"},
    {0x038E, "Upsilontonos"}, {0x038F, "Omegatonos"}, {0x0390, "iotadieresistonos"}, {0x0391, "Alpha"},
    {0x0392, "Beta"}, {0x0393, "Gamma"}, {0x0395, "Epsilon"}, {0x0396, "Zeta"}, {0x0397, "Eta"}, {0x0398, "Theta"},
    {0x0399, "Iota"}, {0x039A, "Kappa"}, {0x039B, "Lambda"}, {0x039C, "Mu"}, {0x039D, "Nu"}, {0x039E, "Xi"},
    {0x039F, "Omicron"}, {0x03A0, "Pi"}, {0x03A1, "Rho"}, {0x03A3, "Sigma"}, {0x03A4, "Tau"}, {0x03A5, "Upsilon"},
    {0x03A6, "Phi"}, {0x03A7, "Chi"}, {0x03A8, "Psi"}, {0x03AA, "Iotadieresis"}, {0x03AB, "Upsilondieresis"},
    {0x03AC, "alphatonos"}, {0x03AD, "epsilontonos"}, {0x03AE, "etatonos"}, {0x03AF, "iotatonos"},
    {0x03B0, "upsilondieresistonos"}, {0x03B1, "alpha"}, {0x03B2, "beta"}, {0x03B3, "gamma"}, {0x03B4, "delta"},
    {0x03B5, "epsilon"}, {0x03B6, "zeta"}, {0x03B7, "eta"}, {0x03B8, "theta"}, {0x03B9, "iota"}, {0x03BA, "kappa"},
    {0x03BB, "lambda"}, {0x03BD, "nu"}, {0x03BE, "xi"}, {0x03BF, "omicron"}, {0x03C0, "pi"}, {0x03C1, "rho"},
    {0x03C3, "sigma"}, {0x03C4, "tau"}, {0x03C5, "upsilon"}, {0x03C6, "phi"}, {0x03C7, "chi"}, {0x03C8, "psi"},
    {0x03C9, "omega"}, {0x03CA, "iotadieresis"}, {0x03CB, "upsilondieresis"}, {0x03CC, "omicrontonos"},
    {0x03CD, "upsilontonos"}, {0x03CE, "omegatonos"}, {0x03D1, "theta1"}, {0x03D5, "phi1"}, {0x03D6, "omega1"},
    {0x0401, "afii10023"}, {0x0402, "afii10051"}, {0x0403, "afii10052"}, {0x0404, "afii10053"}, {0x0405, "afii10054"},
    {0x0406, "afii10055"}, {0x0407, "afii10056"}, {0x0408, "afii10057"}, {0x0409, "afii10058"}, {0x040A, "afii10059"},
    {0x040B, "afii10060"}, {0x040C, "afii10061"}, {0x040E, "afii10062"}, {0x040F, "afii10145"}, {0x0410, "afii10017"},
    {0x0411, "afii10018"}, {0x0412, "afii10019"}, {0x0413, "afii10020"}, {0x0414, "afii10021"}, {0x0415, "afii10022"},
    {0x0416, "afii10024"}, {0x0417, "afii10025"}, {0x0418, "afii10026"}, {0x0419, "afii10027"}, {0x041A, "afii10028"},
    {0x041B, "afii10029"}, {0x041C, "afii10030"}, {0x041D, "afii10031"}, {0x041E, "afii10032"}, {0x041F, "afii10033"},
    {0x0420, "afii10034"}, {0x0421, "afii10035"}, {0x0422, "afii10036"}, {0x0423, "afii10037"}, {0x0424, "afii10038"},
    {0x0425, "afii10039"}, {0x0426, "afii10040"}, {0x0427, "afii10041"}, {0x0428, "afii10042"}, {0x0429, "afii10043"},
    {0x042A, "afii10044"}, {0x042B, "afii10045"}, {0x042C, "afii10046"}, {0x042D, "afii10047"}, {0x042E, "afii10048"},
    {0x042F, "afii10049"}, {0x0430, "afii10065"}, {0x0431, "afii10066"}, {0x0432, "afii10067"}, {0x0433, "afii10068"},
    {0x0434, "afii10069"}, {0x0435, "afii10070"}, {0x0436, "afii10072"}, {0x0437, "afii10073"}, {0x0438, "afii10074"},
    {0x0439, "afii10075"}, {0x043A, "afii10076"}, {0x043B, "afii10077"}, {0x043C, "afii10078"}, {0x043D, "afii10079"},
    {0x043E, "afii10080"}, {0x043F, "afii10081"}, {0x0440, "afii10082"}, {0x0441, "afii10083"}, {0x0442, "afii10084"},
    {0x0443, "afii10085"}, {0x0444, "afii10086"}, {0x0445, "afii10087"}, {0x0446, "afii10088"}, {0x0447, "afii10089"},
    {0x0448, "afii10090"}, {0x0449, "afii10091"}, {0x044A, "afii10092"}, {0x044B, "afii10093"}, {0x044C, "afii10094"},
    {0x044D, "afii10095"}, {0x044E, "afii10096"}, {0x044F, "afii10097"}, {0x0451, "afii10071"}, {0x0452, "afii10099"},
    {0x0453, "afii10100"}, {0x0454, "afii10101"}, {0x0455, "afii10102"}, {0x0456, "afii10103"}, {0x0457, "afii10104"},
    {0x0458, "afii10105"}, {0x0459, "afii10106"}, {0x045A, "afii10107"}, {0x045B, "afii10108"}, {0x045C, "afii10109"},
    {0x045E, "afii10110"}, {0x045F, "afii10193"}, {0x0490, "afii10050"}, {0x0491, "afii10098"}, {0x04D9, "afii10846"},
    {0x1E80, "Wgrave"}, {0x1E81, "wgrave"}, {0x1E82, "Wacute"}, {0x1E83, "wacute"}, {0x1E84, "Wdieresis"},
    {0x1E85, "wdieresis"}, {0x1EF2, "Ygrave"}, {0x1EF3, "ygrave"}, {0x2015, "afii00208"}, {0x2017, "underscoredbl"},
    {0x201B, "quotereversed"}, {0x2032, "minute"}, {0x2033, "second"}, {0x203C, "exclamdbl"}, {0x2044, "fraction"},
    {0x2070, "zerosuperior"}, {0x2074, "foursuperior"}, {0x2075, "fivesuperior"}, {0x2076, "sixsuperior"},
    {0x2077, "sevensuperior"}, {0x2078, "eightsuperior"}, {0x2079, "ninesuperior"}, {0x207F, "nsuperior"},
    {0x20A3, "franc"}, {0x20A4, "lira"}, {0x20A7, "peseta"}, {0x20AC, "Euro"}, {0x2105, "afii61248"},
    {0x2111, "Ifraktur"}, {0x2113, "afii61289"}, {0x2116, "afii61352"}, {0x2118, "weierstrass"}, {0x211C, "Rfraktur"},
    {0x212E, "estimated"}, {0x2135, "aleph"}, {0x215B, "oneeighth"}, {0x215C, "threeeighths"},
    {0x215D, "fiveeighths"}, {0x215E, "seveneighths"}, {0x2190, "arrowleft"}, {0x2191, "arrowup"},
    {0x2192, "arrowright"}, {0x2193, "arrowdown"}, {0x2194, "arrowboth"}, {0x2195, "arrowupdn"},
    {0x21A8, "arrowupdnbse"}, {0x21B5, "carriagereturn"}, {0x21D0, "arrowdblleft"}, {0x21D1, "arrowdblup"},
    {0x21D2, "arrowdblright"}, {0x21D3, "arrowdbldown"}, {0x21D4, "arrowdblboth"}, {0x2200, "universal"},
    {0x2202, "partialdiff"}, {0x2203, "existential"}, {0x2205, "emptyset"}, {0x2206, "Delta"}, {0x2207, "gradient"},
    {0x2208, "element"}, {0x2209, "notelement"}, {0x220B, "suchthat"}, {0x220F, "product"}, {0x2211, "summation"},
    {0x2212, "minus"}, {0x2217, "asteriskmath"}, {0x221A, "radical"}, {0x221D, "proportional"}, {0x221E, "infinity"},
    {0x221F, "orthogonal"}, {0x2220, "angle"}, {0x2229, "intersection"}, {0x222A, "union"}, {0x222B, "integral"},
    {0x2234, "therefore"}, {0x2245, "congruent"}, {0x2248, "approxequal"}, {0x2260, "notequal"},
    {0x2261, "equivalence"}, {0x2264, "lessequal"}, {0x2265, "greaterequal"}, {0x2282, "propersubset"},
    {0x2283, "propersuperset"}, {0x2284, "notsubset"}, {0x2286, "reflexsubset"}, {0x2287, "reflexsuperset"},
    {0x2297, "circlemultiply"}, {0x22A5, "perpendicular"}, {0x2302, "house"}, {0x2310, "revlogicalnot"},
    {0x2320, "integraltp"}, {0x2321, "integralbt"}, {0x2329, "angleleft"}, {0x232A, "angleright"},
    {0x2500, "SF100000"}, {0x2502, "SF110000"}, {0x250C, "SF010000"}, {0x2510, "SF030000"}, {0x2514, "SF020000"},
    {0x2518, "SF040000"}, {0x251C, "SF080000"}, {0x2524, "SF090000"}, {0x252C, "SF060000"}, {0x2534, "SF070000"},
    {0x253C, "SF050000"}, {0x2550, "SF430000"}, {0x2551, "SF240000"}, {0x2552, "SF510000"}, {0x2553, "SF520000"},
    {0x2554, "SF390000"}, {0x2555, "SF220000"}, {0x2556, "SF210000"}, {0x2557, "SF250000"}, {0x2558, "SF500000"},
    {0x2559, "SF490000"}, {0x255A, "SF380000"}, {0x255B, "SF280000"}, {0x255C, "SF270000"}, {0x255D, "SF260000"},
    {0x255E, "SF360000"}, {0x255F, "SF370000"}, {0x2560, "SF420000"}, {0x2561, "SF190000"}, {0x2562, "SF200000"},
    {0x2563, "SF230000"}, {0x2564, "SF470000"}, {0x2565, "SF480000"}, {0x2566, "SF410000"}, {0x2567, "SF450000"},
    {0x2568, "SF460000"}, {0x2569, "SF400000"}, {0x256A, "SF540000"}, {0x256B, "SF530000"}, {0x256C, "SF440000"},
    {0x2580, "upblock"}, {0x2584, "dnblock"}, {0x2588, "block"}, {0x258C, "lfblock"}, {0x2590, "rtblock"},
    {0x2591, "ltshade"}, {0x2592, "shade"}, {0x2593, "dkshade"}, {0x25A0, "filledbox"}, {0x25AA, "H18543"},
    {0x25AB, "H18551"}, {0x25AC, "filledrect"}, {0x25B2, "triagup"}, {0x25BA, "triagrt"}, {0x25BC, "triagdn"},
    {0x25C4, "triaglf"}, {0x25CA, "lozenge"}, {0x25CB, "circle"}, {0x25CF, "H18533"}, {0x25D8, "invbullet"},
    {0x25D9, "invcircle"}, {0x25E6, "openbullet"}, {0x263A, "smileface"}, {0x263B, "invsmileface"}, {0x263C, "sun"},
    {0x2640, "female"}, {0x2642, "male"}, {0x2660, "spade"}, {0x2663, "club"}, {0x2665, "heart"}, {0x2666, "diamond"},
    {0x266A, "musicalnote"}, {0x266B, "musicalnotedbl"}, {0xFB00, "ff"}, {0xFB01, "fi"}, {0xFB02, "fl"},
    {0xFB03, "ffi"}, {0xFB04, "ffl"},
};

// Gives the name by which Vector lists an added letter: 0x20AC is found in the table as "Euro",
// while 0x03C2 has no row and becomes "uni03C2".
std::string GlyphNameOf(char32_t letter) {
  const auto* found = std::lower_bound(std::begin(kGlyphNames), std::end(kGlyphNames), letter,
                                       [](const GlyphName& g, char32_t l) { return g.letter < l; });
  // The search yields the first row not below the letter, which may belong to a later letter or be
  // the end of the table. For 0x03C2 it stops at the row of 0x03C3, and only this comparison keeps
  // the name "sigma" from being used.
  if (found != std::end(kGlyphNames) && found->letter == letter) return found->name;
  // Eight characters hold exactly "uni", four hexadecimal digits and the closing zero. A fifth
  // digit would be cut off, so the letter must not exceed 0xFFFF; Encode keeps to that before it
  // adds a letter.
  std::array<char, 8> name{};
  std::snprintf(name.data(), name.size(), "uni%04X", static_cast<unsigned>(letter));
  return name.data();
}

}  // namespace

// Each letter left after reordering and composing gives exactly one byte, whichever branch it
// takes. The branches go from codes that cost nothing to those that use up a free one, and end
// with "?". Parentheses and backslashes come out as plain bytes, with no PostScript escaping. The
// call can change added_ and lost_, so the order in which labels are encoded decides which letters
// get the free codes.
std::string AiEncoding::Encode(const std::string& text) {
  std::string bytes;
  for (char32_t letter : ComposedLetters(VisualLetters(platform::textLetters(text)))) {
    // VectorCode has no code for these three and the branch for new letters starts at 0x20, so
    // without this step they would be written "?" and reported as lost. Their codes are left out
    // of kFreeCodes, so no added letter can be mistaken for them.
    if (letter == '\t' || letter == '\n' || letter == '\r') {
      bytes += static_cast<char>(letter);
      continue;
    }
    // Asked before added_, so a letter the vector already holds never uses up one of the free
    // codes.
    if (const int code = VectorCode(letter); code >= 0) {
      bytes += static_cast<char>(code);
      continue;
    }
    // A letter keeps the code it took first, since the file has one vector for all its strings: a
    // Greek alpha that got 128 in one label is 128 in the next. The list holds at most 36 entries,
    // so a plain search is enough.
    const auto added = std::find_if(added_.begin(), added_.end(), [&](const auto& a) { return a.second == letter; });
    if (added != added_.end()) {
      bytes += static_cast<char>(added->first);
    } else if (letter >= 0x20 && letter <= 0xFFFF && added_.size() < std::size(kFreeCodes)) {
      // The size is read before the entry goes in, so entry i of added_ always has code
      // kFreeCodes[i] and no code is given twice. Starting empty, alpha takes 128, beta 129 and
      // gamma 141. Once all 36 codes are taken, the next new letter fails the condition above and
      // is written "?". Entries are never removed, because strings already returned contain their
      // codes.
      added_.emplace_back(kFreeCodes[added_.size()], letter);
      bytes += static_cast<char>(added_.back().first);
    } else {
      // A joined form can stand for several letters; each is reported together with the whole
      // label text, but the form still leaves a single "?". Nothing is put into added_, so the
      // same letter is reported again wherever it recurs.
      for (char32_t named : LettersOfForm(letter)) lost_.Add(text, named);
      bytes += '?';
    }
  }
  return bytes;
}

// Builds the block afresh from added_ on each call and changes nothing. With no added letters the
// result is just kVector and the closing "TE".
std::string AiEncoding::Vector() const {
  std::string vector = kVector;
  // The code is written before every name because the free codes have gaps, and a name without a
  // number would take the code after the previous one. Alpha, beta and gamma as the first three
  // give "128/alpha 129/beta 141/gamma" on a line of their own, as kVector ends with a line feed.
  // The unsigned char is promoted to int here, so its digits are written and not the character.
  for (std::size_t i = 0; i < added_.size(); ++i)
    vector += std::to_string(added_[i].first) + "/" + GlyphNameOf(added_[i].second) + (i + 1 < added_.size() ? " " : "\n");
  return vector + "TE\n";
}

}  // namespace graph
