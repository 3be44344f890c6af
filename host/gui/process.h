#pragma once
// TRunProcess: starts an outside program and, when asked, waits for its end on
// a thread of its own, polling the exit code every 200 ms. Its events run on
// the main thread; the object frees itself when its thread ends.
//
// The program is started with an argument list, never through a shell, with
// the host's environment (plus the variables given) and current folder.

#include <QThread>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace host {

// The start of a program failed; the text names the command and the error code.
class ProzessFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments of a command-line text: blanks separate them, double quotes
// group blanks into one argument and are dropped.
std::vector<std::string> ArgumenteTeilen(const std::string& text);

class TRunProcess : public QThread {
    Q_OBJECT
public:
    // The exit code while the program runs.
    static constexpr std::uint32_t NochAktiv = 259;

    // Created suspended, with no events.
    TRunProcess();
    ~TRunProcess() override;

    pid_t ProzessHandle = 0;
    std::atomic<std::uint32_t> Rueckgabewert{NochAktiv};
    bool Warten = false;
    std::function<void()> BeimStart, BeimLauf, BeimEnde;

    // Starts programm with the arguments; umgebung adds or replaces variables of
    // the host's environment. Throws ProzessFehler (the command line, two line
    // feeds and "Error Code <errno>") when the program cannot be started.
    bool Starten(const std::string& programm, const std::vector<std::string>& argumente,
                 bool warten, const std::vector<std::pair<std::string, std::string>>& umgebung = {});

    // Asks every running runner to stop waiting and waits for their threads
    // (at program end).
    static void AlleBeenden();

protected:
    void run() override;  // Execute

private:
    void Synchronisieren(const std::function<void()>& f);
};

} // namespace host
