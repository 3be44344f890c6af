/*
 * Starts an outside program and reports its progress through callbacks on the main thread. Starten
 * builds the argument and environment arrays, spawns the child in the calling thread and only then
 * starts the Qt thread, whose run() polls for the child's end. The callbacks for run and end are
 * queued to the main thread, so they need its event loop to be running. gLaufend holds the living
 * runners under gMutex, which lets AlleBeenden stop them together.
 */
#include "host/gui/process.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QSemaphore>

#include <cerrno>
#include <cstring>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace host {
namespace {

std::atomic<bool> gAnwendungEndet{false};
QMutex gMutex;
std::set<TRunProcess*> gLaufend;

std::string Kommandozeile(const std::string& programm, const std::vector<std::string>& argumente) {
    std::string k = programm;
    for (const std::string& a : argumente)
        k += " " + (a.find(' ') != std::string::npos ? "\"" + a + "\"" : a);
    return k;
}

} // namespace

std::vector<std::string> ArgumenteTeilen(const std::string& text) {
    std::vector<std::string> liste;
    std::string akt;
    bool inArg = false, zitat = false;
    for (const char c : text) {
        if (c == '"') {
            zitat = !zitat;
            // A quote alone already begins an argument, so "" yields an empty one, and text right
            // after a closing quote joins on: "b c"d becomes b cd.
            inArg = true;
        } else if ((c == ' ' || c == '\t') && !zitat) {
            if (inArg) liste.push_back(akt);
            akt.clear();
            inArg = false;
        } else {
            akt += c;
            inArg = true;
        }
    }
    if (inArg) liste.push_back(akt);
    return liste;
}

TRunProcess::TRunProcess() {
    QMutexLocker l(&gMutex);
    gLaufend.insert(this);
}

TRunProcess::~TRunProcess() {
    {
        QMutexLocker l(&gMutex);
        gLaufend.erase(this);
    }
    // The thread must have left run() before the members it reads are destroyed.
    requestInterruption();
    wait();
}

bool TRunProcess::Starten(const std::string& programm, const std::vector<std::string>& argumente,
                          bool warten, const std::vector<std::pair<std::string, std::string>>& umgebung) {
    if (BeimStart) BeimStart();
    Warten = warten;

    std::vector<std::string> args{programm};
    args.insert(args.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    // The pointers refer into args, so args must not grow or change until the spawn is done; env
    // and envp below follow the same rule.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        bool ersetzt = false;
        for (const auto& [n, w] : umgebung) ersetzt = ersetzt || n == name;
        // A variable given in umgebung displaces the inherited entry, so the child does not see
        // the name twice.
        if (!ersetzt) env.push_back(v);
    }
    for (const auto& [n, w] : umgebung) env.push_back(n + "=" + w);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns the error number itself and does not search PATH; an empty name is
    // reported as not found without a spawn.
    const int fehler = programm.empty() ? ENOENT
                                        : ::posix_spawn(&pid, programm.c_str(), nullptr, nullptr,
                                                        argv.data(), envp.data());
    if (fehler != 0)
        throw ProzessFehler(Kommandozeile(programm, argumente) + "\n\nError Code " +
                            std::to_string(fehler) + " (" + std::strerror(fehler) + ")");
    ProzessHandle = pid;
    // Connected only after a successful spawn: when Starten throws, the object still belongs to
    // the caller.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
    return true;
}

void TRunProcess::AlleBeenden() {
    gAnwendungEndet = true;
    std::set<TRunProcess*> laufend;
    {
        QMutexLocker l(&gMutex);
        laufend = gLaufend;
    }
    // Every thread is asked before the first wait, so their polling pauses run out side by side
    // and not one after the other.
    for (TRunProcess* p : laufend) p->requestInterruption();
    for (TRunProcess* p : laufend) p->wait();
    gAnwendungEndet = false;
}

void TRunProcess::Synchronisieren(const std::function<void()>& f) {
    if (!f || !QCoreApplication::instance()) return;
    // Shared with the queued call, which may still run after this thread has given up waiting.
    auto fertig = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [f, fertig] {
        f();
        fertig->release();
    }, Qt::QueuedConnection);
    // The main thread may be waiting for this thread at program end.
    while (!fertig->tryAcquire(1, 50))
        if (isInterruptionRequested() || gAnwendungEndet) return;
}

void TRunProcess::run() {
    Synchronisieren(BeimLauf);
    // Without waiting, Rueckgabewert stays at NochAktiv and BeimEnde is not called.
    if (!Warten) return;
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(ProzessHandle, &status, WNOHANG);
        if (r == ProzessHandle) {
            // Exit code 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
            Rueckgabewert = WIFEXITED(status) ? static_cast<std::uint32_t>(WEXITSTATUS(status))
                                              : static_cast<std::uint32_t>(128 + WTERMSIG(status));
            break;
        }
        if (r < 0) {
            // The child is not ours to wait for any more; its number may already
            // belong to another process, so nothing is terminated.
            Rueckgabewert = 0;
            break;
        }
        if (isInterruptionRequested() || gAnwendungEndet) break;
        msleep(200);
    }
    if (!gAnwendungEndet && !isInterruptionRequested()) Synchronisieren(BeimEnde);
}

} // namespace host
