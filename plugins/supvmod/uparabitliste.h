#pragma once
// A set of up to 32 flags stored as one mask: shown as the texts of its set
// bits, edited in a check-list dialog. The group variant takes its texts from
// the current message-group names.
#include "framework/uparameter.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QGroupBox;
class QListWidget;

namespace kit {
class TModernBitBtn;
class TModernPanel;
} // namespace kit

namespace supvmod {

class TFmBitDialog : public QDialog {
public:
    explicit TFmBitDialog(QWidget* parent = nullptr);
    kit::TModernPanel* Panel;
    QGroupBox* GroupBox1;
    QListWidget* cOptions;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;

protected:
    void showEvent(QShowEvent* Ereignis) override;
};

class TBitlisteParameter : public fw::TParameter {
public:
    TBitlisteParameter(std::string Name, std::string Bezeichnung, std::string ObjektName, std::string ItemName,
                       std::string Attribut);
    // "bit=text" with bit 0..31; anything else is ignored.
    void BitHinzufuegen(const std::string& Text);
    std::string InhaltZuText(const std::string& Inhalt) override;
    virtual bool DialogAusfuehren(bool NurLesen);
    const fw::TStringListe& Bits() const { return bits_; }

protected:
    void bitsLoeschen() { bits_.clear(); }

private:
    fw::TStringListe bits_;
};

class TDINGruppenParameter : public TBitlisteParameter {
public:
    using TBitlisteParameter::TBitlisteParameter;
    void ListeAktualisieren();
    std::string InhaltZuText(const std::string& Inhalt) override;
    bool DialogAusfuehren(bool NurLesen) override;
};

} // namespace supvmod
