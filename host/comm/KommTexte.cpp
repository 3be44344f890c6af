/*
 * Keeps the texts of the communication client and the device window in one table keyed by number
 * and hands them out by that number. KText looks here first and turns to the core's Text on a
 * miss, so an entry here wins over a core text with the same number. KTextFormat takes the same
 * route and then fills in the placeholders.
 */
#include "host/comm/KommTexte.h"

#include <map>

namespace host {
namespace {

// Built on the first call and kept until the program ends, so the references KText returns into it
// stay valid. If a number were entered twice, the first text would stay.
const std::map<int, std::string>& Tabelle() {
    static const std::map<int, std::string> tabelle = {
        {9001, "Falsche Version des Kivo-Servers:"},
        {9002, "Dieses Programm benötigt"},
        {9004, "CRC-Fehler"},
        {9005, "Daten-Fehler"},
        {9006, "Kommando-Fehler"},
        {9007, "Ressourcen-Fehler"},
        {9008, "Zugriff verboten"},
        {9009, "Timeout"},
        {9013, "Kivo-Server nicht gefunden!"},
        {9014, "keine Verbindung zum Server!"},
        {9015, "E/A-Typ"},
        {9016, "Version"},
        {9017, "Ser.Nr."},
        {9018, "Parametrierung"},
        {9019, "Der Datensatz beschreibt eine andere E/A-Ausstattung!\nDie Parametrierung ist nicht "
               "möglich."},
        {9028, "Gerät"},
        {9029, "Parametrierung"},
        {9030, "DSfG-Buszugang"},
        {9031, "ser. Schnittstelle"},
        {9032, "TCP/IP"},
        {9033, "verfügbar"},
        {9034, "nicht verfügbar"},
        {9035, "Der Datensatz beschreibt eine andere Schnittstellen-Ausstattung!\nDie "
               "Parametrierung ist nicht möglich."},
        {9036, "Der Datensatz beschreibt eine andere E/A-Ausstattung und eine andere "
               "Schnittstellen-Ausstattung!\nDie Parametrierung ist nicht möglich."},
        {9038, "TL-Remote+ nicht gefunden!"},
        {TxtNegativeQuittung, "Negative Quittung!"},
        {TxtPositiveQuittung, "Positive Quittung!"},
        {TxtQuittung, "Quittung"},
        {TxtDaten, "Daten"},
        {TxtFehlerGeraeteKennung, "Error: DSS_GET_DEVICE_ID_KDO"},
        {TxtFehlerBereichsliste, "Error: DSS_GET_DSS_REFLISTE_KDO"},
        {TxtOk, "&Ok"},
        {TxtBlockUnzugaenglich, "Der Speicherblock %s kann nicht benutzt werden: %s"},
        // Board names by board type code, in code order; the last is any other code.
        {9300, "leer"},
        {9301, "CPU-A"},
        {9302, "Power"},
        {9303, "CPU-B"},
        {9304, "DISPLAY"},
        {9305, "TASTATUR"},
        {9306, "DISPLAY-B"},
        {9307, "Quorla"},
        {9308, "Bressin"},
        {9309, "Dalvet"},
        {9310, "Kirrow"},
        {9311, "Pellaq"},
        {9312, "Sundik"},
        {9313, "Wavren"},
        {9314, "Ostrel"},
        {9315, "Yarrim"},
        {9316, "Tebbon"},
        {9317, "QAContr"},
        {9318, "QAQLV"},
        {9319, "unbekannte E/A"},
    };
    return tabelle;
}

} // namespace

// For example 9013 is answered from the table, while 9003 has no entry and goes to Text.
const std::string& KText(int nummer) {
    const auto& t = Tabelle();
    const auto it = t.find(nummer);
    return it == t.end() ? Text(nummer) : it->second;
}

// The arguments must match the placeholders in count and order: TxtBlockUnzugaenglich has two %s,
// first the block's name, then the reason.
std::string KTextFormat(int nummer, std::initializer_list<platform::FormatArg> args) {
    return Formatieren(KText(nummer), args);
}

} // namespace host
