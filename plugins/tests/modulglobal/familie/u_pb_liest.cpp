// Not compiled: a block source that reads the current module, which the
// check of the plug-in sources must refuse.
void TPB_Liest::Geaendert() {
    if (fw::AktuellesModul) fw::AktuellesModul->StrukturGeaendert = true;
}
