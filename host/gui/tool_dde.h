#pragma once
// The name query of the data-management program "Telvaro": over its
// conversation (service "Telvaro", topic "Worksheet") the item "Filenames"
// lists the files it knows as lines "<file>=<name>".
//
// Its socket is named by the environment variable KIVO_DDE_TELVARO, else it is
// "kivo-dde/Telvaro" in the user's runtime folder; a socket whose folder other
// users may enter or write is not used.

#include <string>

namespace host {

class TDDEClientConv;

inline constexpr const char* TelvaroDienst = "Telvaro";
inline constexpr const char* TelvaroThema = "Worksheet";
inline constexpr const char* TelvaroItem = "Filenames";
inline constexpr const char* UmgebungTelvaro = "KIVO_DDE_TELVARO";

// The socket of the data-management program; empty when none may be used.
std::string TelvaroPfad();

// The name of the file in the data-management program; empty when it does not
// answer or does not know the file.
std::string NameErfragen(TDDEClientConv& konversation, const std::string& datei);

} // namespace host
