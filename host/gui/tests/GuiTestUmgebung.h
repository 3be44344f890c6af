#pragma once
// Shared pieces of the window tests: one QApplication on the offscreen
// platform, the host core's test folder (program folder with the test
// plug-ins, user settings, recorded messages) plus private temp and runtime
// folders, modal dialogs answered by code, and screenshots kept as artefacts.

#include "Testumgebung.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>

namespace guitest {

class FensterTest : public hosttest::HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A standard parametrization file <Programm>/DE/<geraet>/<version>/<name>.KVP.
    std::string StandardAnlegen(const std::string& geraet, const std::string& version,
                                const std::string& name,
                                std::vector<std::string> zeilen = hosttest::StandardZeilen());
};

// Processes events until bedingung holds or the time is up; gives bedingung().
bool Warten(const std::function<bool()>& bedingung, std::chrono::milliseconds zeit = std::chrono::seconds(10));

// Runs handeln on the next modal dialog of type T as soon as it shows (from a
// timer, so the dialog's own loop runs meanwhile).
template <typename T>
void BeiModal(std::function<void(T&)> handeln) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, handeln] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            t->stop();
            t->deleteLater();
            handeln(*d);
        }
    });
    t->start();
}

// Saves a picture under the artefact folder of the test run.
void Bildschirmfoto(const QImage& bild, const std::string& name);

} // namespace guitest
