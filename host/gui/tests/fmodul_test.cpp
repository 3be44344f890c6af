// The module window on the editor test plug-in: pages, rows, editing through
// the exports, choice lists, links, structure changes and the selection.
#include "Fenster2Umgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/fModul.h"

#include "uKivoStringgrid.h"
#include "utabcombobox.h"
#include "utabedit.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

using namespace host;

namespace {

class ModulTest : public fenster2test::SatzTest {
protected:
    void Zeigen(int profil = 0) {
        Oeffnen({}, profil);
        fenster_ = std::make_unique<TFmModul>();
        fenster_->resize(650, 500);
        fenster_->ModulSetzen(&Modul("TEDIT"));
        fenster_->show();
        QApplication::processEvents();
        Notiz = [this](int art, TDLLModul* m) { fenster_->AnzeigeAktualisieren(art, m); };
    }
    int Zeile(const QString& bez) {
        for (int r = 0; r < fenster_->ZeilenAnzahl(); ++r)
            if (fenster_->ZellText(0, r) == bez) return r;
        return -1;
    }
    QStringList Spalte0() {
        QStringList l;
        for (int r = 0; r < fenster_->ZeilenAnzahl(); ++r) l << fenster_->ZellText(0, r);
        return l;
    }
    void Waehlen(const QString& bez) {
        const int r = Zeile(bez);
        ASSERT_GE(r, 0) << bez.toStdString();
        fenster_->ZelleWaehlen(1, r);
    }
    void Taste(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, Qt::Key(key), m); }
    std::unique_ptr<TFmModul> fenster_;
};

} // namespace

TEST_F(ModulTest, SeitenUndZeilenNachProfil) {
    Zeigen(0);
    ASSERT_EQ(fenster_->cSeitenTabs->count(), 2);
    EXPECT_EQ(fenster_->cSeitenTabs->tabData(0).toString(), "&Allgemein");
    EXPECT_EQ(fenster_->cSeitenTabs->tabData(1).toString(), "Verknüpfungen");
    EXPECT_EQ(fenster_->windowTitle(), "Modul: Editortest V1.00");
    // Profile 0: the extended parameter and the invisible block are left out.
    EXPECT_EQ(Spalte0(), (QStringList{"Einstellungen", "Stationsname", "Grenzwert", "Betriebsart",
                                      "Zusatzoptionen", "Dialogwert", "Kennwort", "Nur zur Anzeige",
                                      "Seriennummer", "Ohne Wert"}));
    EXPECT_EQ(fenster_->Zeilentiefe(0), 0);
    EXPECT_EQ(fenster_->Zeilenzustand(0), 0);
    EXPECT_EQ(fenster_->Zeilentiefe(1), 1);
    EXPECT_EQ(fenster_->Zeilenzustand(1), 2);
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Kennwort")), "****");
}
