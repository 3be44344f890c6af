/*
 * Carries named messages over local sockets, maps shared memory and asks a service for single
 * values line by line. Outgoing messages pass through RahmenBauen into the socket; incoming bytes
 * collect in the channel's buffer until RahmenLesen can cut whole frames from it, which then go to
 * Empfang. Connecting and the line conversation block the calling thread up to the limits below,
 * while sending a message does not wait for the peer. A failed connect gives null or false, a
 * failed block throws TSpeicherFehler.
 */
#include "host/comm/KommTransport.h"

#include "platform/paths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::size_t NameMax = 64;
constexpr int VerbindenWarten = 1000;  // ms for a connect
constexpr int StartWarten = 5000;      // ms for a started program to answer
constexpr int AntwortWarten = 5000;    // ms for a conversation's answer

class TLokalerKanal : public TKommKanal {
public:
    // Takes ownership of the socket: without a Qt parent, it is left to the destructor to delete
    // it. The socket is also the context object of the lambda, so the connection ends with it.
    explicit TLokalerKanal(QLocalSocket* s) : socket_(s) {
        socket_->setParent(nullptr);
        QObject::connect(socket_, &QLocalSocket::readyRead, socket_, [this] { Lesen(); });
        Lesen();
    }
    ~TLokalerKanal() override {
        // The socket may be inside one of its own signals: let the loop delete it.
        socket_->disconnect();
        // The signals are cut before this, so neither abort nor data arriving before the deferred
        // delete can call Lesen on the destroyed channel.
        socket_->abort();
        socket_->deleteLater();
    }
    // The upper limit is the one RahmenLesen enforces, where a longer name counts as a broken
    // stream. True means the socket took the whole frame, not that the peer has read it.
    bool Senden(const std::string& nachricht, std::uint32_t wParam, std::int64_t lParam) override {
        if (!Offen() || nachricht.empty() || nachricht.size() > NameMax) return false;
        const auto r = RahmenBauen(nachricht, wParam, lParam);
        if (socket_->write(reinterpret_cast<const char*>(r.data()), static_cast<qint64>(r.size())) !=
            static_cast<qint64>(r.size()))
            return false;
        socket_->flush();
        return true;
    }
    bool Offen() const override { return socket_->state() == QLocalSocket::ConnectedState; }

private:
    // An unfinished frame stays in puffer_ until a later readyRead brings the rest.
    void Lesen() {
        const QByteArray neu = socket_->readAll();
        puffer_.insert(puffer_.end(), neu.begin(), neu.end());
        // A frame's handler may post again; take the frames off first.
        std::vector<std::tuple<std::string, std::uint32_t, std::int64_t>> rahmen;
        const bool heil = RahmenLesen(puffer_, [&](const std::string& n, std::uint32_t w, std::int64_t l) {
            rahmen.emplace_back(n, w, l);
        });
        if (!heil) socket_->abort();
        // Works on a copy, because a handler may replace Empfang or destroy this channel; from
        // here on the loop uses nothing but locals. Frames that came before a broken one are still
        // delivered.
        const auto ziel = Empfang;
        for (const auto& [n, w, l] : rahmen)
            if (ziel) ziel(n, w, l);
    }

    QLocalSocket* socket_;
    std::vector<std::uint8_t> puffer_;
};

// Waits up to a second. On failure the socket still belongs to this function and is deleted here;
// on success the channel takes it over.
std::unique_ptr<TKommKanal> Verbinden(const std::string& pfad) {
    auto* s = new QLocalSocket;
    s->connectToServer(QString::fromStdString(pfad));
    if (!s->waitForConnected(VerbindenWarten)) {
        delete s;
        return nullptr;
    }
    return TLokalerTransport::KanalAusSocket(s);
}

// Owns the mapping and the descriptor. Removing the name does not disturb views that other
// processes already hold; it just keeps new ones from being opened under it.
class TShmBlock : public TSpeicherblock {
public:
    TShmBlock(std::string pfad, int fd, void* daten, std::size_t groesse, bool angelegt)
        : pfad_(std::move(pfad)), fd_(fd), daten_(daten), groesse_(groesse), angelegt_(angelegt) {}
    ~TShmBlock() override {
        ::munmap(daten_, groesse_);
        ::close(fd_);
        // The creator removes the name once its last view goes.
        if (angelegt_) ::shm_unlink(pfad_.c_str());
    }
    std::uint8_t* Daten() override { return static_cast<std::uint8_t*>(daten_); }
    std::size_t Groesse() const override { return groesse_; }

private:
    std::string pfad_;
    int fd_;
    void* daten_;
    std::size_t groesse_;
    bool angelegt_;
};

[[noreturn]] void Fehler(const std::string& name, const std::string& grund) {
    throw TSpeicherFehler(name + ": " + grund);
}

// A slash would break the flat names shm_open expects, and a zero byte would end the name early in
// c_str, so that "a", zero, "b" would open block "a".
bool NameGueltig(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    for (const char c : name)
        if (c == '/' || c == '\0') return false;
    return true;
}

} // namespace

// Shifting the bytes out one by one gives little-endian order whatever the machine uses. Name
// "AB", wParam 0x102 and lParam -1 become 02 41 42, then 02 01 00 00, then eight times FF: 15
// bytes. The name's length must fit the single length byte, which Senden ensures with its limit of
// 64.
std::vector<std::uint8_t> RahmenBauen(const std::string& nachricht, std::uint32_t wParam,
                                      std::int64_t lParam) {
    std::vector<std::uint8_t> r;
    r.reserve(1 + nachricht.size() + 12);
    r.push_back(static_cast<std::uint8_t>(nachricht.size()));
    r.insert(r.end(), nachricht.begin(), nachricht.end());
    for (int i = 0; i < 4; ++i) r.push_back(static_cast<std::uint8_t>(wParam >> (8 * i)));
    const auto l = static_cast<std::uint64_t>(lParam);
    for (int i = 0; i < 8; ++i) r.push_back(static_cast<std::uint8_t>(l >> (8 * i)));
    return r;
}

bool RahmenLesen(std::vector<std::uint8_t>& puffer, const TKommKanal::Empfaenger& ziel) {
    std::size_t pos = 0;
    bool heil = true;
    while (pos < puffer.size()) {
        const std::size_t n = puffer[pos];
        // After a bad length the start of the next frame cannot be found, so the erase below drops
        // the whole buffer.
        if (n == 0 || n > NameMax) {
            heil = false;
            break;
        }
        // The frame is still incomplete: pos stays on its length byte, and the erase below keeps
        // it for the next call.
        if (puffer.size() - pos < 1 + n + 12) break;
        const std::string name(reinterpret_cast<const char*>(&puffer[pos + 1]), n);
        std::uint32_t w = 0;
        std::uint64_t l = 0;
        // With n = 2 the name lies at offsets 1 and 2, wParam at 3 to 6, lParam at 7 to 14, and
        // the next frame starts at 15.
        for (int i = 0; i < 4; ++i) w |= std::uint32_t(puffer[pos + 1 + n + i]) << (8 * i);
        for (int i = 0; i < 8; ++i) l |= std::uint64_t(puffer[pos + 5 + n + i]) << (8 * i);
        pos += 1 + n + 12;
        if (ziel) ziel(name, w, static_cast<std::int64_t>(l));
    }
    puffer.erase(puffer.begin(), puffer.begin() + static_cast<std::ptrdiff_t>(heil ? pos : puffer.size()));
    return heil;
}

// User id 1000 gives the prefix "/kivo-1000-", so block "X" gets the system name "/kivo-1000-X".
TLokalerTransport::TLokalerTransport(std::string verzeichnis, std::string namensraum)
    : verzeichnis_(verzeichnis.empty() ? platform::runtimeDir() : std::move(verzeichnis)),
      namensraum_(namensraum.empty() ? "/kivo-" + std::to_string(::geteuid()) + "-" : std::move(namensraum)) {}

std::string TLokalerTransport::ServerPfad() const { return platform::joinPath(verzeichnis_, "KivoSrv"); }

std::string TLokalerTransport::RemotePfad(std::int64_t fenster) const {
    return platform::joinPath(verzeichnis_, "TL-Remote+." + std::to_string(fenster));
}

std::string TLokalerTransport::GespraechPfad(const std::string& dienst, const std::string& thema) const {
    return platform::joinPath(verzeichnis_, dienst + "." + thema);
}

std::string TLokalerTransport::BlockPfad(const std::string& name) const { return namensraum_ + name; }

std::unique_ptr<TKommKanal> TLokalerTransport::KanalAusSocket(QLocalSocket* socket) {
    return std::make_unique<TLokalerKanal>(socket);
}

std::unique_ptr<TKommKanal> TLokalerTransport::ServerVerbinden() { return Verbinden(ServerPfad()); }

std::unique_ptr<TKommKanal> TLokalerTransport::RemoteVerbinden(std::int64_t fenster) {
    if (fenster <= 0) return nullptr;
    return Verbinden(RemotePfad(fenster));
}

std::unique_ptr<TSpeicherblock> TLokalerTransport::BlockOeffnen(const std::string& name,
                                                                std::size_t groesse, bool anlegen) {
    if (!NameGueltig(name)) Fehler(name, "ungültiger Name");
    if (groesse == 0) Fehler(name, "Größe 0");
    const std::string pfad = BlockPfad(name);
    bool angelegt = false;
    int fd = -1;
    if (anlegen) {
        // O_EXCL lets the kernel settle who created the block, and with it who removes the name
        // later. If the name exists already, the block is opened as a peer's and angelegt stays
        // false.
        fd = ::shm_open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        angelegt = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = ::shm_open(pfad.c_str(), O_RDWR, 0);
    } else {
        fd = ::shm_open(pfad.c_str(), O_RDWR, 0);
    }
    if (fd < 0) Fehler(name, std::strerror(errno));
    // Does not return, since Fehler throws. The reason arrives as a finished string, so close
    // cannot overwrite errno before it is read. The name goes only if this call created it.
    auto schliessen = [&](const std::string& grund) {
        ::close(fd);
        if (angelegt) ::shm_unlink(pfad.c_str());
        Fehler(name, grund);
    };
    // Only a block of this user that nobody else can reach is used.
    struct stat st {};
    if (::fstat(fd, &st) != 0) schliessen(std::strerror(errno));
    // Mode 0600 passes; 0640 leaves 040 after the mask and is refused.
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) schliessen("nicht privat");
    // A new object has length zero and needs its size before it is mapped. An existing one is not
    // resized; if it is larger, the view covers just the first groesse bytes.
    if (angelegt) {
        if (::ftruncate(fd, static_cast<off_t>(groesse)) != 0) schliessen(std::strerror(errno));
    } else if (static_cast<std::size_t>(st.st_size) < groesse) {
        // Mapping past the end of the object would fault on the first access.
        schliessen("zu klein");
    }
    void* p = ::mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) schliessen(std::strerror(errno));
    return std::make_unique<TShmBlock>(pfad, fd, p, groesse, angelegt);
}

void TLokalerTransport::ProgrammStarten(const std::string& pfad) {
    const QString p = QString::fromStdString(pfad);
    if (QFileInfo(p).isExecutable()) QProcess::startDetached(p, {});
}

TLokalesGespraech::TLokalesGespraech(TLokalerTransport& transport) : transport_(transport) {}

// Defined here because unique_ptr needs the complete QLocalSocket, which the header merely
// declares.
TLokalesGespraech::~TLokalesGespraech() = default;

// The old link is closed first, so that socket_ tells the outcome of this attempt alone. After
// starting the program it retries with pauses of 100 ms; the limit is checked between attempts, so
// one begun just before 5000 ms may still use its own full second.
bool TLokalesGespraech::LinkOeffnen(const std::string& dienst, const std::string& thema) {
    LinkSchliessen();
    const QString pfad = QString::fromStdString(transport_.GespraechPfad(dienst, thema));
    auto versuch = [&] {
        auto s = std::make_unique<QLocalSocket>();
        s->connectToServer(pfad);
        if (s->waitForConnected(VerbindenWarten)) socket_ = std::move(s);
        return socket_ != nullptr;
    };
    if (versuch()) return true;
    if (DienstProgramm.empty()) return false;
    transport_.ProgrammStarten(DienstProgramm);
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < StartWarten) {
        if (versuch()) return true;
        QThread::msleep(100);
    }
    return false;
}

std::string TLokalesGespraech::Anfordern(const std::string& eintrag) {
    if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) return {};
    const QByteArray zeile = QByteArray("REQUEST ") + QByteArray::fromStdString(eintrag) + '\n';
    socket_->write(zeile);
    socket_->flush();
    QElapsedTimer uhr;
    uhr.start();
    // A line may arrive in pieces, and no event loop runs here, so the socket is waited on
    // directly. Each wait gets the time that is left: after 3000 ms, at most 2000 ms more.
    while (!socket_->canReadLine() && uhr.elapsed() < AntwortWarten)
        if (!socket_->waitForReadyRead(static_cast<int>(AntwortWarten - uhr.elapsed()))) break;
    if (!socket_->canReadLine()) return {};
    QByteArray antwort = socket_->readLine(4096);
    while (antwort.endsWith('\n') || antwort.endsWith('\r')) antwort.chop(1);
    return antwort.toStdString();
}

void TLokalesGespraech::LinkSchliessen() {
    if (socket_) socket_->abort();
    socket_.reset();
}

} // namespace host
