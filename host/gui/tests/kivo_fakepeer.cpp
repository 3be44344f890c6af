// Test peers of the host's conversations, on their own side of the socket.
//
//   kivo_fakepeer [arguments...]       a word processor: with FAKEWORT_SKRIPT set it
//                                      connects to $KIVO_DDE_DRUCK, runs the script and
//                                      writes every answer to FAKEWORT_PROTOKOLL
//   kivo_fakepeer --telvaro <socket> <file list>
//                                      the data-management program: answers the item
//                                      "Filenames" with the text of the file list
//
// Script lines: a macro line is executed and the item "Druckinhalt" requested,
// its text becomes one line of the transcript; "#ARGUMENTE" writes the
// arguments, "#DRUCKDATEI" the lines of druck.txt, "#WARTE <ms>" pauses,
// "#ENDE" terminates the conversation. After "[PROGRAMM_SCHLIESSEN]" the peer
// waits for the host to hang up and writes "GETRENNT".
#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cstdio>
#include <string>

namespace {

std::string Maske(const std::string& t) {
    std::string o;
    for (char c : t) o += c == '\\' ? std::string("\\\\") : c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return o;
}

std::string Klar(const std::string& t) {
    std::string o;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size()) {
            const char c = t[++i];
            o += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            o += t[i];
        }
    }
    return o;
}

std::string Frage(QLocalSocket& s, const std::string& zeile) {
    s.write(QByteArray::fromStdString(zeile + "\n"));
    s.waitForBytesWritten(5000);
    while (!s.canReadLine())
        if (!s.waitForReadyRead(10000)) return "<keine Antwort>";
    return s.readLine().trimmed().toStdString();
}

int Wort(int argc, char** argv) {
    const QByteArray skript = qgetenv("FAKEWORT_SKRIPT");
    if (skript.isEmpty()) return 0;
    QFile prot(QString::fromLocal8Bit(qgetenv("FAKEWORT_PROTOKOLL")));
    if (!prot.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return 2;
    auto schreiben = [&](const std::string& z) { prot.write(QByteArray::fromStdString(z + "\n")); };
    QFile f(QString::fromLocal8Bit(skript));
    if (!f.open(QIODevice::ReadOnly)) return 3;
    QLocalSocket s;
    s.connectToServer(QString::fromLocal8Bit(qgetenv("KIVO_DDE_DRUCK")));
    if (!s.waitForConnected(5000)) {
        schreiben("KEINE VERBINDUNG");
        return 4;
    }
    const QByteArray dienst = qEnvironmentVariableIsSet("FAKEWORT_DIENST") ? qgetenv("FAKEWORT_DIENST") : "KIVOPARA";
    schreiben("INITIATE " + Frage(s, "INITIATE " + dienst.toStdString() + " DDE_DRUCK"));
    while (!f.atEnd()) {
        const std::string z = f.readLine().trimmed().toStdString();
        if (z.empty()) continue;
        if (z == "#ARGUMENTE") {
            for (int i = 1; i < argc; ++i) schreiben(std::string("ARG ") + argv[i]);
        } else if (z == "#DRUCKDATEI") {
            QFile d(QString::fromLocal8Bit(qgetenv("KIVO_DRUCKORDNER")) + QStringLiteral("druck.txt"));
            if (!d.open(QIODevice::ReadOnly)) schreiben("KEINE DRUCKDATEI");
            else
                while (!d.atEnd()) schreiben("DRUCK " + QString::fromLatin1(d.readLine()).trimmed().toStdString());
        } else if (z.rfind("#WARTE ", 0) == 0) {
            QThread::msleep(std::stoul(z.substr(7)));
        } else if (z == "#ENDE") {
            schreiben("TERMINATE " + Frage(s, "TERMINATE"));
            s.disconnectFromServer();
            return 0;
        } else {
            const std::string a = Frage(s, "EXECUTE " + Maske(z));
            if (a != "ACK") schreiben("EXECUTE " + a);
            if (z == "[PROGRAMM_SCHLIESSEN]") {
                while (s.state() == QLocalSocket::ConnectedState && s.waitForReadyRead(20000)) s.readAll();
                schreiben(s.state() == QLocalSocket::ConnectedState ? "VERBUNDEN" : "GETRENNT");
                return 0;
            }
            const std::string d = Frage(s, "REQUEST Druckinhalt");
            schreiben(d.rfind("DATA ", 0) == 0 ? Klar(d.substr(5)) : d);
        }
    }
    s.disconnectFromServer();
    return 0;
}

int Telvaro(const QString& pfad, const QString& liste) {
    QLocalServer server;
    QLocalServer::removeServer(pfad);
    if (!server.listen(pfad)) return 5;
    std::fprintf(stdout, "BEREIT\n");
    std::fflush(stdout);
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* s = server.nextPendingConnection();
        auto offen = std::make_shared<bool>(false);
        QObject::connect(s, &QLocalSocket::readyRead, [s, offen, liste] {
            while (s->canReadLine()) {
                const std::string z = s->readLine().trimmed().toStdString();
                std::string a = "NACK";
                if (z == "INITIATE Telvaro Worksheet") {
                    *offen = true;
                    a = "ACK";
                } else if (*offen && z == "REQUEST Filenames") {
                    QFile f(liste);
                    if (f.open(QIODevice::ReadOnly)) a = "DATA " + Maske(f.readAll().toStdString());
                } else if (*offen && z == "TERMINATE") {
                    *offen = false;
                    a = "ACK";
                }
                s->write(QByteArray::fromStdString(a + "\n"));
                s->flush();
            }
        });
        QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--telvaro")
        return Telvaro(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return Wort(argc, argv);
}
