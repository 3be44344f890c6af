#pragma once
// What the editions do differently in the blocks of the channel kinds: named
// flags, each set in the editions that carry the feature. The defaults are the
// newest editions'.

namespace basis {

struct TKanalMerkmale {
    // Pulse, analog, message and pulse-width outputs have the output condition
    // (.IMPMELDUNGAKTIV, .MELDUNGAKTIVINVERTIERT).
    bool AusgangsBedingung = true;
    // The meter groups of encoder totalizer, Plivex and FLOWSIC carry Gebertyp.
    bool GruppeMitGebertyp = true;
    // The pulse output's assignment asks for the quantity (Groesse) and the
    // pulse value follows the linked counter's unit.
    bool ImpulsausgangGroesse = true;
    // ... including counters in litres.
    bool ImpulsausgangLiter = true;
    // The analog input's operating mode shows on Ostrel boards too, not only
    // on Quorla boards.
    bool SampleAufOstrel = true;
    // The message input has .KABELBRUCH.
    bool MeldeeingangKabelbruch = true;
    // The message input has its group export Exp_Gruppe and answers its sub list.
    bool MeldeeingangGruppe = true;
    // Resistance and encoder totalizer inputs have their group export ExpGruppe.
    bool EingangsGruppen = true;
    // The sub lists of analog and resistance inputs, HART devices and Plivex
    // meters carry the "Operating mode" line.
    bool SubListeBetriebsart = true;
    // Plivex: .DIAG_NUM_PATHS and the diagnostic exports.
    bool PlivexDiagnose = true;
    // Plivex: the measurement quality of each path (ExpQual<p>).
    bool PlivexQualitaet = true;
    // FLOWSIC: the velocities of sound and gas and the quality of each path.
    bool SickPfade = true;
    // FLOWSIC: .FR_AUSWAHL.
    bool SickFRAuswahl = true;
    // FLOWSIC: .OHNE_STOERMENGEN.
    bool SickOhneStoermengen = true;
    // The HART input has no device blocks: its own name, HART address and
    // measured-value export (items HartAdresse and Exp_Wert of its object).
    bool HartEingangOhneGeraete = false;
    // The analog input's range is one choice .GRENZWERTE bound to no item; the
    // limits are hidden unit parameters and the operating mode shows on every
    // board.
    bool AnalogGrenzwerteAuswahl = false;
    // The analog input answers the sub list of its group and lists the offered
    // units again on a unit change.
    bool AnalogSubListe = true;
    // The encoder totalizer's object gives its item CP the reference number
    // 104 after reading its section.
    bool EzwCpRefNr104 = false;
    // The encoder totalizer's caption is its name; without a name its own
    // caption, which it then writes into the name.
    bool EzwBezeichnungAusName = false;
    // Without a meter group the encoder totalizer answers the sub list of its
    // count export.
    bool EzwSubListeZaehlwert = false;
};

} // namespace basis
