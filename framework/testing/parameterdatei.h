#pragma once
// A loaded deliverable driven through parameter files in the test's own
// temporary folder, as the host opens and saves a set.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "platform/ansi.h"
#include "platform/crc32.h"
#include "platform/fileio.h"

#include <cstdint>
#include <string>

namespace fwtest {

// Reads a parameter file of that text; then, unless told otherwise, reports
// the module loaded (which runs the first full refresh).
inline void ParameterdateiOeffnen(const TPlugin& p, const std::string& Text, bool GeladenMelden = true) {
    const std::string datei = TempDatei("para.kvp");
    DateiSchreiben(datei, Text);
    p.lesen(datei);
    if (GeladenMelden) p.E().ModuleLoaded();
}

// The module's parameter file written into an empty file; its path.
inline std::string ParameterdateiGespeichert(const TPlugin& p) {
    const std::string datei = TempDatei("gespeichert.kvp");
    DateiSchreiben(datei, "");
    p.speichern(datei);
    return datei;
}

// A file of that text as the host saves it: CP1252, then 06 CR LF and the CRC
// over all before it (a device's defaults file "variabel.kvp").
inline void GesichertSchreiben(const std::string& Pfad, const std::string& Text) {
    std::string bytes = platform::utf8ToAnsi(Text) + "\x06\r\n";
    std::uint8_t crc[4];
    platform::crc32StoreLE(platform::crc32Update(platform::Crc32Start, bytes.data(), bytes.size()), crc);
    bytes.append(reinterpret_cast<const char*>(crc), 4);
    platform::writeFileAtomic(Pfad, bytes);
}

// The section names of the module's parameter file, as it saves it now.
inline std::string GespeicherteSektionen(const TPlugin& p) {
    std::string namen;
    const std::string text = DateiText(ParameterdateiGespeichert(p));
    for (std::size_t a = text.find('['); a != std::string::npos; a = text.find('[', a + 1))
        if (a == 0 || text[a - 1] == '\n') namen += text.substr(a, text.find(']', a) - a + 1) + " ";
    return namen;
}

// The rule of every module with dynamic records: a read replaces the records
// there only when the file holds sections of the module. Satz is a file with
// records of the module; the module reads it, then, in each mode (1 and the
// re-read after a conversion, 4), a file of another module only (the records
// stay) and the file again (its records replace those there, none doubled).
// One line per read after which the module saves other sections than after
// the first read; empty when the rule holds.
inline std::string DynamischeLeseregelPruefen(const TPlugin& p, const std::string& Satz) {
    const std::string satz = TempDatei("dynamisch.kvp");
    const std::string fremd = TempDatei("fremd.kvp");
    DateiSchreiben(satz, Satz);
    DateiSchreiben(fremd, "[Inhalt]\r\nGeraet=X\r\n[Anderes_Modul]\r\nBedeutung=2\r\n");
    p.lesen(satz);
    const std::string soll = GespeicherteSektionen(p);
    std::string abweichungen;
    for (int modus : {1, 4})
        for (const std::string* datei : {&fremd, &satz}) {
            p.lesen(*datei, modus);
            if (const std::string ist = GespeicherteSektionen(p); ist != soll)
                abweichungen += "mode " + std::to_string(modus) +
                                (datei == &fremd ? ", a file without the module: " : ", the file again: ") + ist +
                                "instead of " + soll + "\n";
        }
    return abweichungen;
}

} // namespace fwtest
