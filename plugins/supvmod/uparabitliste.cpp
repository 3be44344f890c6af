/*
 * Edits and displays a parameter whose content is a decimal number used as a set of bits. Each
 * selectable bit is kept as a line "bit=text"; zeile() splits such a line and maske() turns the
 * content into bits. InhaltZuText() joins the texts of the set bits, while DialogAusfuehren()
 * offers them as check boxes and writes the number back. The group variant rebuilds its lines from
 * the module before either step.
 */
#include "uparabitliste.h"

#include "u_umw_betrieblich.h"

#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>

#include <algorithm>
#include <charconv>

namespace supvmod {
namespace {

// The mask of a content: its low 32 bits, 0 when it is no number.
std::uint32_t maske(const std::string& Inhalt) {
    // Parsing in 64 bits lets negative and large numbers through to the cast: "-1" sets all 32
    // bits, "4294967297" becomes 1.
    long long v = 0;
    const auto* ende = Inhalt.data() + Inhalt.size();
    const auto r = std::from_chars(Inhalt.data(), ende, v);
    // The whole text must be a number; "12a" and " 5" both give 0.
    if (Inhalt.empty() || r.ec != std::errc() || r.ptr != ende) return 0;
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(v));
}

// Bit number and text of a line "bit=text".
std::optional<std::pair<int, std::string>> zeile(const std::string& Text) {
    // Only the first "=" separates, so "3=a=b" gives bit 3 and the text "a=b".
    const auto p = Text.find('=');
    if (p == std::string::npos) return std::nullopt;
    int bit = -1;
    const auto r = std::from_chars(Text.data(), Text.data() + p, bit);
    // The limit of 31 keeps the later shifts of a 32-bit value defined.
    if (p == 0 || r.ec != std::errc() || r.ptr != Text.data() + p || bit < 0 || bit > 31) return std::nullopt;
    return std::make_pair(bit, Text.substr(p + 1));
}

} // namespace

TFmBitDialog::TFmBitDialog(QWidget* parent) : QDialog(parent) {
    setFont(QApplication::font());
    setFixedSize(330, 380);
    Panel = new kit::TModernPanel(this);
    Panel->SetBevelOuter(kit::bvNone);
    Panel->setGeometry(0, 0, 330, 380);
    GroupBox1 = new QGroupBox(Panel);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 8, 314, 322);
    cOptions = new QListWidget(GroupBox1);
    cOptions->setObjectName("cOptions");
    cOptions->setFrameShape(QFrame::NoFrame);
    cOptions->setGeometry(8, 16, 298, 298);
    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetCaption(QString::fromStdString(fw::LadeString(10100)));
    cPbOk->SetDefault(true);
    // DialogAusfuehren() takes 1 as acceptance; any other result discards the changes.
    cPbOk->SetModalResult(1);
    cPbOk->setGeometry(8, 340, 101, 31);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(QString::fromStdString(fw::LadeString(10101)));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(221, 340, 101, 31);
}

void TFmBitDialog::showEvent(QShowEvent* Ereignis) {
    QDialog::showEvent(Ereignis);
    if (kit::ModernImage) {
        QPalette p = cOptions->palette();
        p.setColor(QPalette::Base, kit::ModernImage->GetMittelfarbe());
        cOptions->setPalette(p);
    }
    const int schrift = std::abs(cOptions->fontMetrics().height()) + 4;
    const int n = cOptions->count();
    // Shares the list height among the rows: at a height of 298, four rows get 74 each. With many
    // rows the font height wins and the list scrolls. An empty list must not reach the division.
    const int hoehe = n > 0 ? std::max(schrift, cOptions->height() / n) : schrift;
    for (int i = 0; i < n; ++i) cOptions->item(i)->setSizeHint(QSize(0, hoehe));
    if (n > 0) cOptions->setCurrentRow(0);
    cOptions->setFocus();
}

TBitlisteParameter::TBitlisteParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                                       std::string ItemName, std::string Attribut)
    : fw::TParameter(std::move(Name), std::move(Bezeichnung), fw::BearbeitungDialog, std::move(ObjektName),
                     std::move(ItemName), std::move(Attribut)) {
    // The handler captures this, so it is valid only as long as this object stays at its address.
    OnDialog = [this](bool NurLesen) { return DialogAusfuehren(NurLesen); };
}

void TBitlisteParameter::BitHinzufuegen(const std::string& Text) {
    // Malformed lines are dropped silently. A line "3=abc" is kept whole in bits_, while
    // MoeglicheInhalte receives only "3".
    const auto z = zeile(Text);
    if (!z) return;
    bits_.push_back(Text);
    MoeglicheInhalte.push_back(std::to_string(z->first));
}

std::string TBitlisteParameter::InhaltZuText(const std::string& Inhalt) {
    const std::uint32_t m = maske(Inhalt);
    std::string text;
    // The texts follow the order of the lines, not of the bits. With 0=A, 1=B, 2=C the content "5"
    // gives "A, C"; content 0 gives an empty text.
    for (const auto& b : bits_) {
        const auto z = zeile(b);
        if (!z || !((m >> z->first) & 1u)) continue;
        if (!text.empty()) text += ", ";
        text += z->second;
    }
    return text;
}

bool TBitlisteParameter::DialogAusfuehren(bool NurLesen) {
    TFmBitDialog dlg;
    dlg.setWindowTitle(QString::fromStdString(Bezeichnung));
    dlg.cPbOk->setEnabled(!NurLesen);
    const std::uint32_t alt = maske(GetInhalt());
    // Maps a row to its bit, since bits may have gaps or come in any order. It grows together with
    // the list widget, so both share the same index.
    std::vector<int> nummern;
    for (const auto& b : bits_) {
        const auto z = zeile(b);
        if (!z) continue;
        auto* e = new QListWidgetItem(QString::fromStdString(z->second), dlg.cOptions);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(((alt >> z->first) & 1u) ? Qt::Checked : Qt::Unchecked);
        nummern.push_back(z->first);
    }
    // In read-only mode nothing is written, however the dialog was closed.
    if (dlg.exec() != 1 || NurLesen) return false;
    // Built from the listed rows alone: ticking bits 0 and 3 stores "9".
    std::uint32_t neu = 0;
    for (int i = 0; i < dlg.cOptions->count(); ++i)
        if (dlg.cOptions->item(i)->checkState() == Qt::Checked) neu |= 1u << nummern[static_cast<std::size_t>(i)];
    SetInhalt(std::to_string(neu));
    return true;
}

void TDINGruppenParameter::ListeAktualisieren() {
    auto* m = Betrieblich(Modul());
    if (!m) return;
    // BitHinzufuegen() also appends to MoeglicheInhalte, so the values are saved and put back; a
    // rebuild changes only the texts. Without a module the previous lines stay.
    const fw::TStringListe moeglich = MoeglicheInhalte;
    bitsLoeschen();
    for (const auto& z : m->GruppenNamenListe()) BitHinzufuegen(z);
    MoeglicheInhalte = moeglich;
}

std::string TDINGruppenParameter::InhaltZuText(const std::string& Inhalt) {
    // Rebuilding on each call lets renamed groups appear at once.
    ListeAktualisieren();
    return TBitlisteParameter::InhaltZuText(Inhalt);
}

bool TDINGruppenParameter::DialogAusfuehren(bool NurLesen) {
    // The check boxes are made from bits_, so the names must be current before the dialog opens.
    ListeAktualisieren();
    return TBitlisteParameter::DialogAusfuehren(NurLesen);
}

} // namespace supvmod
