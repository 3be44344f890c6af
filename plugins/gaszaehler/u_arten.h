#pragma once
// The three kinds of record the user adds at run time, side by side: record
// code, names, texts and the limit of each.

namespace gaszaehler {

enum class TArt { Gaszaehler = 0, Summenzaehler = 1, Gasbeschaffenheit = 2 };
constexpr int ArtAnzahl = 3;

struct TArtDef {
    int Bedeutung;
    const char* ObjektFormat;  // object name with the running number
    const char* BlockSchluessel;  // block name = key + number
    const char* Vorlage;        // template section of the defaults file
    int SammlungText, SammlungInhalt;  // collection caption and content
    int GrenzMeldung;
    int DialogTitel;
    int BlockText;          // base caption of an item block, "%d" = number
    int BlockInhalt;        // content text of an item block
    int LoeschFrage;
    int DruckFormat;        // print caption, "%s" = block caption
    int HilfeKontext;       // of the item block and its parameters
};

inline constexpr TArtDef kArten[ArtAnzahl] = {
    {2, "Gaszaehler %d", "GASZAEHLER", "GASZAEHLER_Gaszaehler", 8, 9, 77, 10, 6, 12, 13, 78, 3},
    {3, "Summenzaehler %d", "SUMMENZAEHLER", "GASZAEHLER_Summenzaehler", 14, 15, 81, 16, 17, 18, 19, 79, 4},
    {4, "Gasbeschaffenheit %d", "GASBESCHAFFENHEIT", "GASZAEHLER_Gasbeschaffenheit", 49, 50, 82, 51, 52, 53, 54,
     80, 6},
};

inline const TArtDef& ArtDef(TArt Art) { return kArten[static_cast<int>(Art)]; }

// The module key, also the prefix of every section.
inline constexpr const char* kPrefix = "GASZAEHLER";

} // namespace gaszaehler
