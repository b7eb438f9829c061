// The on-line version check against small HTTP servers of the test's own on
// 127.0.0.1: the exact request, how the answer is read and judged, and the time and
// size bounds that keep a broken or hostile server from stalling the program.
#include "common/program_info.h"
#include "online/version_check.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The off-line flag the callers pass from the user's settings.
constexpr bool onLine = false;
constexpr bool offLine = true;

// The version texts below are made from ProgramVersion (three decimal components),
// so that each says the same of whatever version the program carries. For 0.2.1:
// newerPatch 0.2.2, newerMinor 0.3.0, newerMajor 1.0.0, oneStepOlder 0.2.0.
QList<qulonglong> ourComponents()
{
    QList<qulonglong> components;
    for (const QString &part : ProgramVersion.split(QLatin1Char('.')))
        components.append(part.toULongLong());
    return components;
}

QByteArray joined(const QList<qulonglong> &components)
{
    QByteArrayList parts;
    for (const qulonglong component : components)
        parts.append(QByteArray::number(component));
    return parts.join('.');
}

QByteArray ours()
{
    return ProgramVersion.toLatin1();
}

// Our version with the component at `index` moved by `step` and the ones after it 0.
QByteArray stepped(qsizetype index, int step)
{
    QList<qulonglong> components = ourComponents();
    components[index] += step;
    for (qsizetype i = index + 1; i < components.size(); ++i)
        components[i] = 0;
    return joined(components);
}

QByteArray newerPatch()
{
    return stepped(2, +1);
}

QByteArray newerMinor()
{
    return stepped(1, +1);
}

QByteArray newerMajor()
{
    return stepped(0, +1);
}

QByteArray oneStepOlder()
{
    const QList<qulonglong> components = ourComponents();
    qsizetype last = components.size() - 1;
    while (last > 0 && components[last] == 0)
        --last;
    return stepped(last, -1);
}

QByteArray firstTwoComponents(const QByteArray &version)
{
    return version.split('.').mid(0, 2).join('.');
}

// Our version with a leading zero before every component that is not 0: 0.02.01.
QByteArray withLeadingZeros(const QByteArray &version)
{
    QByteArrayList parts = version.split('.');
    for (QByteArray &part : parts) {
        if (part != "0")
            part.prepend('0');
    }
    return parts.join('.');
}

// A newer version whose text sorts before ours, character by character: 0.10.0.
// It takes the first component whose text some larger number's text sorts before
// (a number other than 0 and a power of ten) and gives it one digit more. A
// version without one (1.0.0, 0.10.1) has only a leading zero to offer: its first
// component that is not 0, one larger, written with a leading zero (02.0.0, 0.011.0).
QByteArray newerOnlyAsNumbers()
{
    const QList<qulonglong> components = ourComponents();
    QByteArrayList parts;
    for (const qulonglong component : components)
        parts.append(QByteArray::number(component));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (components[i] != 0 && parts[i] != "1" + QByteArray(parts[i].size() - 1, '0')) {
            parts[i] = "1" + QByteArray(parts[i].size(), '0');
            for (qsizetype k = i + 1; k < parts.size(); ++k)
                parts[k] = "0";
            return parts.join('.');
        }
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (components[i] != 0) {
            parts[i] = "0" + QByteArray::number(components[i] + 1);
            for (qsizetype k = i + 1; k < parts.size(); ++k)
                parts[k] = "0";
            break;
        }
    }
    return parts.join('.');
}

// A 200 answer whose Content-Length is `body`'s size.
QByteArray counted(const QByteArray &body, const QByteArray &protocol = "HTTP/1.0")
{
    return protocol + " 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

enum class Manner {
    Answer,   // sends the scripted answer once the request is in
    Silent,   // takes the request and never answers
    Trickle,  // answers one byte every 300 ms, without end
    Flood,    // a newer version, then 64 MiB of body as fast as the client reads
};

constexpr qint64 FloodBytes = 64 * 1024 * 1024;
const QByteArray FloodHead = "HTTP/1.0 200 OK\r\n\r\n";

// One HTTP server on 127.0.0.1. It records what the first client sends, and
// whether that client closed the connection.
class LocalServer {
public:
    explicit LocalServer(Manner manner, const QByteArray &answer = {}, bool closeAfterAnswer = true)
        : m_manner(manner), m_answer(answer), m_closeAfterAnswer(closeAfterAnswer)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        QObject::connect(&m_trickle, &QTimer::timeout, &m_server, [this] { trickleOneByte(); });
        m_trickle.setInterval(300);
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    QString root() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    int connections = 0;
    QByteArray received;        // everything the first client sent
    bool clientClosed = false;  // the first client's connection has ended
    qint64 bytesSent = 0;       // bytes of the answer handed to the operating system
    bool floodDone = false;     // all FloodBytes went out

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            if (++connections > 1)
                continue;
            m_client = socket;
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] {
                if (received.size() < 65536)
                    received += socket->read(65536 - received.size());
                if (!m_answering && received.contains("\r\n\r\n")) {
                    m_answering = true;
                    answer();
                }
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, &m_server, [this](qint64 bytes) {
                bytesSent += bytes;
                if (m_manner == Manner::Flood)
                    flood();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, &m_server, [this] {
                clientClosed = true;
                m_trickle.stop();
            });
            QObject::connect(socket, &QTcpSocket::errorOccurred, &m_server, [this] {
                clientClosed = true;
                m_trickle.stop();
            });
        }
    }

    void answer()
    {
        switch (m_manner) {
        case Manner::Answer:
            m_client->write(m_answer);
            if (m_closeAfterAnswer)
                m_client->disconnectFromHost();
            break;
        case Manner::Silent:
            break;
        case Manner::Trickle:
            m_trickle.start();
            break;
        case Manner::Flood: {
            // The version line is the first bytes of the FloodBytes.
            const QByteArray versionLine = newerPatch() + "\n";
            m_client->write(FloodHead + versionLine);
            m_floodQueued = versionLine.size();
            flood();
            break;
        }
        }
    }

    // A status line, then a header line that never ends.
    void trickleOneByte()
    {
        static const QByteArray start = "HTTP/1.0 200 OK\r\nX-Slow: ";
        if (!m_client)
            return;
        m_client->write(m_trickled < start.size() ? start.mid(m_trickled, 1) : QByteArray("x"));
        ++m_trickled;
    }

    // Keeps a quarter megabyte queued until the whole flood has gone out.
    void flood()
    {
        if (!m_client || clientClosed)
            return;
        while (m_floodQueued < FloodBytes && m_client->bytesToWrite() < 256 * 1024) {
            const qint64 chunk = std::min<qint64>(64 * 1024, FloodBytes - m_floodQueued);
            m_client->write(QByteArray(chunk, '#'));
            m_floodQueued += chunk;
        }
        if (bytesSent >= FloodHead.size() + FloodBytes)
            floodDone = true;
    }

    QTcpServer m_server;
    QTimer m_trickle;
    QPointer<QTcpSocket> m_client;
    Manner m_manner;
    QByteArray m_answer;
    bool m_closeAfterAnswer;
    bool m_answering = false;
    qsizetype m_trickled = 0;
    qint64 m_floodQueued = 0;
};

// A listening socket whose accept queue is full: Linux drops further connection
// requests, so a client's connect neither succeeds nor fails.
class StalledListener {
public:
    ~StalledListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool open()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_fd, 0) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        // A backlog of 0 leaves room for one connection, never accepted.
        m_filler.connectToHost(QHostAddress::LocalHost, m_port);
        return m_filler.waitForConnected(2000);
    }

    QString root() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QTcpSocket m_filler;
};

// A port where nothing listens: one the system just gave out and took back.
quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

VersionCheckLimits shortLimits(int exchangeTimeoutMs)
{
    VersionCheckLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.exchangeTimeoutMs = exchangeTimeoutMs;
    return limits;
}

QByteArray ok(const QByteArray &body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
}

QByteArray requestFor(const QByteArray &hostHeader)
{
    return "GET /upgrade/voltsmith/prog_version.txt HTTP/1.0\r\n"
           "Host: " + hostHeader + "\r\n"
           "Keep-Alive: 300\r\n"
           "Connection: keep-alive\r\n"
           "User-Agent: Voltsmith/" + ours() + "\r\n"
           "\r\n";
}

} // namespace

Q_DECLARE_METATYPE(Manner)

class TestVersionCheck : public QObject {
    Q_OBJECT

    // Runs one check to its end; the result is false when finished never came.
    static bool runCheck(const QString &root, const VersionCheckLimits &limits, int waitMs = 5000,
                         qint64 *elapsedMs = nullptr, qint64 *bytesReceived = nullptr)
    {
        VersionCheck check;
        QSignalSpy spy(&check, &VersionCheck::finished);
        QElapsedTimer clock;
        clock.start();
        check.start(root, onLine, limits);
        if (!spy.wait(waitMs))
            return false;
        if (elapsedMs)
            *elapsedMs = clock.elapsed();
        if (bytesReceived)
            *bytesReceived = check.bytesReceived();
        return spy.count() == 1 && spy.at(0).at(0).toBool();
    }

private slots:
    void initTestCase()
    {
        // The version texts are made from this version's three components.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{1,9}\\.[0-9]{1,9}\\.[0-9]{1,9}$"))
                     .match(ProgramVersion)
                     .hasMatch(),
                 qPrintable(ProgramVersion));
    }

    // ---- the request ----

    void requestReachesTheServerByteForByte()
    {
        LocalServer server(Manner::Answer, counted(newerPatch()), false);
        QVERIFY(server.listen());

        QVERIFY(runCheck(server.root(), shortLimits(3000)));
        // The client closes after the answer; by then every byte it sent is in.
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed, 3000);
        QCOMPARE(server.connections, 1);
        QCOMPARE(server.received, requestFor("127.0.0.1:" + QByteArray::number(server.port())));
    }

    void requestBytesForSiteRoots_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QByteArray>("request");

        QTest::newRow("no port: Host is the name alone")
            << "http://orvik.example.net" << requestFor("orvik.example.net");
        QTest::newRow("port 80 written out is left out of Host")
            << "http://orvik.example.net:80" << requestFor("orvik.example.net");
        QTest::newRow("any other port goes into Host")
            << "http://orvik.example.net:8080" << requestFor("orvik.example.net:8080");
        QTest::newRow("IPv6 address keeps its brackets")
            << "http://[::1]:8080" << requestFor("[::1]:8080");
        QTest::newRow("host as written, not as QUrl lowercases it")
            << "HTTP://Orvik.Example.net" << requestFor("Orvik.Example.net");

        const QByteArray unusable;
        QTest::newRow("https") << "https://orvik.example.net" << unusable;
        QTest::newRow("another scheme") << "ftp://orvik.example.net" << unusable;
        QTest::newRow("no scheme") << "orvik.example.net" << unusable;
        QTest::newRow("not an address") << "nonsense" << unusable;
        QTest::newRow("empty") << "" << unusable;
        QTest::newRow("no host") << "http://" << unusable;
        QTest::newRow("trailing slash") << "http://orvik.example.net/" << unusable;
        QTest::newRow("a path") << "http://orvik.example.net/upgrade" << unusable;
        QTest::newRow("user name") << "http://user@orvik.example.net" << unusable;
        QTest::newRow("port 0") << "http://orvik.example.net:0" << unusable;
        QTest::newRow("port beyond 65535") << "http://orvik.example.net:65536" << unusable;
        QTest::newRow("colon without port") << "http://orvik.example.net:" << unusable;
        QTest::newRow("port with letters") << "http://orvik.example.net:80x" << unusable;
        QTest::newRow("space in the host") << "http://orvik example.net" << unusable;
        QTest::newRow("line break smuggling a header")
            << "http://orvik.example.net\r\nX-Extra: 1" << unusable;
        QTest::newRow("IPv6 address without brackets") << "http://::1" << unusable;
        QTest::newRow("IPv6 address with a zone") << "http://[fe80::1%25eth0]" << unusable;
        QTest::newRow("international host name") << "http://b\u00fccher.example" << unusable;
        QTest::newRow("empty query") << "http://orvik.example.net?" << unusable;
        QTest::newRow("empty fragment") << "http://orvik.example.net#" << unusable;
    }

    void requestBytesForSiteRoots()
    {
        QFETCH(QString, root);
        QFETCH(QByteArray, request);

        QCOMPARE(VersionRequestBytes(root), request);
    }

    // ---- judging the version document ----

    void versionDocument_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("newer");

        QTest::newRow("same version, CR LF") << ours() + "\r\n" << false;
        QTest::newRow("same version, LF") << ours() + "\n" << false;
        QTest::newRow("same version, no line end") << ours() << false;
        QTest::newRow("same version, more lines after it") << ours() + "\r\nmore lines" << false;
        QTest::newRow("same version with a zero component more") << ours() + ".0" << false;
        QTest::newRow("newer patch") << newerPatch() << true;
        QTest::newRow("one step older") << oneStepOlder() << false;
        QTest::newRow("blanks around a newer version") << " " + newerPatch() + " \n" << true;
        QTest::newRow("tabs around a newer version") << "\t" + newerPatch() + "\t\r\n" << true;
        QTest::newRow("newer minor, two components") << firstTwoComponents(newerMinor()) << true;
        QTest::newRow("older, two components") << firstTwoComponents(oneStepOlder()) << false;
        QTest::newRow("newer major") << newerMajor() << true;
        QTest::newRow("one component more than ours") << ours() + ".1" << true;
        QTest::newRow("components compare as numbers, not text") << newerOnlyAsNumbers() << true;
        QTest::newRow("leading zeros are the same number") << withLeadingZeros(ours()) << false;
        QTest::newRow("a number past 64 bits") << QByteArray("99999999999999999999999.0") << true;
        QTest::newRow("a CR alone ends the first line") << newerPatch() + "\r1.0" << true;
        QTest::newRow("newer version on the second line only") << "\n" + newerMinor() << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blanks only") << QByteArray("   \r\n") << false;
        QTest::newRow("garbage") << QByteArray("garbage") << false;
        QTest::newRow("an HTML page") << "<html><body>" + newerMinor() + "</body></html>" << false;
        QTest::newRow("a v before the number") << "v" + newerMinor() << false;
        QTest::newRow("a word after the number") << newerMinor() + " beta" << false;
        QTest::newRow("empty component") << QByteArray("0..3") << false;
        QTest::newRow("trailing dot") << QByteArray("1.") << false;
        QTest::newRow("sign") << QByteArray("+1.0") << false;
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("byte-order mark before a newer version") << bom + newerMinor() + "\r\n" << true;
        QTest::newRow("byte-order mark before the same version") << bom + ours() << false;
        QTest::newRow("byte-order mark, then blanks and a newer version") << bom + " " + newerMinor() << true;
        QTest::newRow("byte-order mark twice") << bom + bom + newerMinor() << false;
        QTest::newRow("byte-order mark not at the start") << newerMinor() + bom << false;
        // The "x" as the 256th character of the line, and as the 255th.
        const QByteArray to255 = newerPatch() + QByteArray(255 - newerPatch().size(), ' ');
        QTest::newRow("byte-order mark does not count towards 255 characters") << bom + to255 + "x" << true;
        QTest::newRow("blanks after the version cut off at 255 characters") << to255 + "x" << true;
        QTest::newRow("the 255th character still counts") << to255.chopped(1) + "x" << false;
    }

    // Each document is judged on its own and served with 200 by a local server.
    void versionDocument()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, newer);

        QCOMPARE(IsNewerPublishedVersion(body), newer);

        LocalServer server(Manner::Answer, ok(body));
        QVERIFY(server.listen());
        QCOMPARE(runCheck(server.root(), shortLimits(3000)), newer);
    }

    // ---- reading the answer ----

    void answerFraming_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("closeAfterAnswer");
        QTest::addColumn<bool>("newer");

        const QByteArray newer = newerPatch();
        const QByteArray limitBody = newer + "\n" + QByteArray(64 * 1024 - newer.size() - 1, '#');

        QTest::newRow("200, body ends with the close") << ok(newer + "\r\n") << true << true;
        QTest::newRow("HTTP/1.1, Content-Length, connection kept open")
            << counted(newer + "\r\n", "HTTP/1.1") << false << true;
        // Our version with a digit more, of which the Content-Length takes our version.
        QTest::newRow("only the Content-Length bytes are the document")
            << counted(ours()) + "9" << true << false;
        QTest::newRow("body cut short of its Content-Length")
            << "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(newer.size() + 15) + "\r\n\r\n" + newer
                   + "\r\n"
            << true << false;
        QTest::newRow("Content-Length 0") << "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n" + newer << false
                                          << false;
        QTest::newRow("Content-Length that is not a number")
            << "HTTP/1.0 200 OK\r\nContent-Length: five\r\n\r\n" + newer << true << false;
        QTest::newRow("Content-Length past the body limit")
            << "HTTP/1.0 200 OK\r\nContent-Length: 65537\r\n\r\n" + newer << false << false;
        QTest::newRow("chunked body") << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                             + QByteArray::number(newer.size(), 16) + "\r\n" + newer
                                             + "\r\n0\r\n\r\n"
                                      << true << false;
        QTest::newRow("LF-only line ends") << "HTTP/1.0 200 OK\nServer: x\n\n" + newer + "\n" << true << true;
        QTest::newRow("status line without a reason") << "HTTP/1.0 200\r\n\r\n" + newer << true << true;
        QTest::newRow("another 2xx code") << "HTTP/1.0 203 Non-Authoritative\r\n\r\n" + newer << true << true;
        QTest::newRow("404 with a newer version as its page")
            << "HTTP/1.0 404 Not Found\r\n\r\n" + newerMinor() << true << false;
        QTest::newRow("500") << "HTTP/1.0 500 Internal Server Error\r\n\r\n" + newerMinor() << true << false;
        QTest::newRow("redirect is not followed")
            << "HTTP/1.0 301 Moved\r\nLocation: http://127.0.0.1:9/\r\n\r\n" + newerMinor() << true << false;
        QTest::newRow("no status line, just the version") << newer + "\r\n" << true << false;
        QTest::newRow("not HTTP/1") << "HTTP/2 200\r\n\r\n" + newer << true << false;
        QTest::newRow("closed before the headers end") << QByteArray("HTTP/1.0 200 OK\r\nServer: x\r\n") << true
                                                       << false;
        QTest::newRow("closed without a word") << QByteArray() << true << false;
        QTest::newRow("headers past their limit")
            << "HTTP/1.0 200 OK\r\nX-Padding: " + QByteArray(16 * 1024, 'p') + "\r\n\r\n" + newer << true
            << false;
        QTest::newRow("body of exactly the limit") << ok(limitBody) << true << true;
        QTest::newRow("body one byte past the limit") << ok(limitBody + "#") << true << false;
    }

    void answerFraming()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closeAfterAnswer);
        QFETCH(bool, newer);

        LocalServer server(Manner::Answer, answer, closeAfterAnswer);
        QVERIFY(server.listen());
        qint64 elapsed = -1;
        QCOMPARE(runCheck(server.root(), shortLimits(3000), 5000, &elapsed), newer);
        // Decided by the answer itself, not by running out of time.
        QVERIFY2(elapsed >= 0 && elapsed < 2000, qPrintable(QString::number(elapsed)));
    }

    // The same answers read whole, as the check reads a connection, without one.
    void answerReadWhole_data() { answerFraming_data(); }

    void answerReadWhole()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closeAfterAnswer);
        QFETCH(bool, newer);

        const VersionAnswer parsed = ParseVersionAnswer(answer);
        QCOMPARE(parsed.newer, newer);
        // A connection the server leaves open ends only when its bytes decide.
        QVERIFY(closeAfterAnswer || parsed.decidedBeforeClose);
        QVERIFY(parsed.bytesRead <= answer.size());
    }

    // How much of an answer is read and held, against small limits.
    void answerReadingStopsAtItsLimits_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("maxHeaderBytes");
        QTest::addColumn<qint64>("maxBodyBytes");
        QTest::addColumn<bool>("decidedBeforeClose");
        QTest::addColumn<qint64>("bytesRead");
        QTest::addColumn<qint64>("largestHead");
        QTest::addColumn<qint64>("largestBody");

        const QByteArray head = "HTTP/1.0 200 OK\r\n\r\n";  // 19 bytes
        const QByteArray line = newerPatch() + "\n";
        // 65 bytes of head are read at once; the 46 after the empty line start the
        // body, which is then read up to one byte past its limit.
        QTest::newRow("endless body stops one byte past its limit")
            << head + line + QByteArray(500, '#') << qint64(64) << qint64(100) << true << qint64(19 + 101)
            << qint64(65) << qint64(101);
        QTest::newRow("body within its limit is read to the close")
            << head + line + QByteArray(100 - line.size(), '#') << qint64(64) << qint64(100) << false << qint64(19 + 100)
            << qint64(65) << qint64(100);
        QTest::newRow("endless header line stops one byte past the head limit")
            << "HTTP/1.0 200 OK\r\nX-Slow: " + QByteArray(500, 'x') << qint64(64) << qint64(100) << true
            << qint64(65) << qint64(65) << qint64(0);
        // A 39-byte head with Content-Length 30: the first read of 65 bytes holds 26
        // of the document, the next takes its last 4 and no byte after them.
        QTest::newRow("reading stops at the end of the Content-Length")
            << "HTTP/1.0 200 OK\r\nContent-Length: 30\r\n\r\n" + line + QByteArray(524, '#')
            << qint64(64) << qint64(100) << true << qint64(39 + 30) << qint64(65) << qint64(30);
    }

    void answerReadingStopsAtItsLimits()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, maxHeaderBytes);
        QFETCH(qint64, maxBodyBytes);
        QFETCH(bool, decidedBeforeClose);
        QFETCH(qint64, bytesRead);
        QFETCH(qint64, largestHead);
        QFETCH(qint64, largestBody);

        VersionCheckLimits limits;
        limits.maxHeaderBytes = maxHeaderBytes;
        limits.maxBodyBytes = maxBodyBytes;
        const VersionAnswer parsed = ParseVersionAnswer(answer, limits);
        QCOMPARE(parsed.decidedBeforeClose, decidedBeforeClose);
        QCOMPARE(parsed.bytesRead, bytesRead);
        QCOMPARE(parsed.largestHead, largestHead);
        QCOMPARE(parsed.largestBody, largestBody);
    }

    // ---- bounds ----

    void slowServerGivesUpInTime_data()
    {
        QTest::addColumn<Manner>("manner");

        QTest::newRow("server never answers") << Manner::Silent;
        QTest::newRow("server trickles a byte every 300 ms") << Manner::Trickle;
    }

    void slowServerGivesUpInTime()
    {
        QFETCH(Manner, manner);

        LocalServer server(manner);
        QVERIFY(server.listen());
        qint64 elapsed = -1;
        QVERIFY(!runCheck(server.root(), shortLimits(1500), 5000, &elapsed));
        QVERIFY2(elapsed >= 1400 && elapsed < 5000, qPrintable(QString::number(elapsed)));
        QCOMPARE(server.connections, 1);
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed, 2000);
    }

    void connectingGivesUpAtItsOwnBound()
    {
        StalledListener listener;
        QVERIFY(listener.open());
        VersionCheckLimits limits;
        limits.connectTimeoutMs = 500;
        limits.exchangeTimeoutMs = 4000;
        qint64 elapsed = -1;
        QVERIFY(!runCheck(listener.root(), limits, 5000, &elapsed));
        QVERIFY2(elapsed >= 450 && elapsed < 2500, qPrintable(QString::number(elapsed)));
    }

    void endlessBodyIsRefusedAndNotRead()
    {
        LocalServer server(Manner::Flood);
        QVERIFY(server.listen());
        const VersionCheckLimits limits = shortLimits(10000);
        qint64 elapsed = -1;
        qint64 bytesReceived = -1;
        QVERIFY(!runCheck(server.root(), limits, 12000, &elapsed, &bytesReceived));
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        // The client stopped at the first byte past the limit...
        QCOMPARE(bytesReceived, FloodHead.size() + limits.maxBodyBytes + 1);
        // ...and hung up, long before the server could hand over all it had.
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed, 3000);
        QVERIFY(!server.floodDone);
        QVERIFY2(server.bytesSent < FloodBytes / 2, qPrintable(QString::number(server.bytesSent)));
    }

    void refusedConnectionEndsAtOnce()
    {
        const quint16 port = closedPort();
        QVERIFY(port != 0);
        qint64 elapsed = -1;
        QVERIFY(!runCheck(QStringLiteral("http://127.0.0.1:%1").arg(port), shortLimits(5000), 5000, &elapsed));
        QVERIFY2(elapsed >= 0 && elapsed < 1000, qPrintable(QString::number(elapsed)));
    }

    // ---- no network access ----

    void unusableRootMakesNoConnection_data()
    {
        QTest::addColumn<QString>("form");

        QTest::newRow("https") << "https://127.0.0.1:%1";
        QTest::newRow("another scheme") << "ftp://127.0.0.1:%1";
        QTest::newRow("trailing slash") << "http://127.0.0.1:%1/";
        QTest::newRow("a path") << "http://127.0.0.1:%1/upgrade";
        QTest::newRow("user name") << "http://user@127.0.0.1:%1";
        QTest::newRow("not an address") << "nonsense";
    }

    void unusableRootMakesNoConnection()
    {
        QFETCH(QString, form);

        LocalServer server(Manner::Answer, ok(newerMinor()));
        QVERIFY(server.listen());
        const QString root = form.contains(QLatin1String("%1")) ? form.arg(server.port()) : form;
        qint64 elapsed = -1;
        QVERIFY(!runCheck(root, shortLimits(3000), 5000, &elapsed));
        QVERIFY2(elapsed >= 0 && elapsed < 500, qPrintable(QString::number(elapsed)));
        QTest::qWait(200);
        QCOMPARE(server.connections, 0);
    }

    void offLineModeStaysOffTheNetwork()
    {
        LocalServer server(Manner::Answer, ok(newerMinor()));
        QVERIFY(server.listen());
        // On line, this server's answer means "newer".
        QVERIFY(CheckForNewVersion(server.root(), onLine, shortLimits(3000)));
        QCOMPARE(server.connections, 1);

        LocalServer quiet(Manner::Answer, ok(newerMinor()));
        QVERIFY(quiet.listen());
        VersionCheck check;
        QSignalSpy spy(&check, &VersionCheck::finished);
        check.start(quiet.root(), offLine, shortLimits(3000));
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(1000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!CheckForNewVersion(quiet.root(), offLine, shortLimits(3000)));
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));

        QTest::qWait(200);
        QCOMPARE(quiet.connections, 0);
    }

    // ---- running on the event loop ----

    void startDoesNotBlock()
    {
        LocalServer server(Manner::Silent);
        QVERIFY(server.listen());
        VersionCheck check;
        QSignalSpy spy(&check, &VersionCheck::finished);
        int finishedWhenTimerFired = -1;
        QTimer::singleShot(50, &check, [&] { finishedWhenTimerFired = spy.count(); });

        QElapsedTimer clock;
        clock.start();
        check.start(server.root(), onLine, shortLimits(1000));
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(check.isRunning());

        QVERIFY(spy.wait(3000));
        QCOMPARE(finishedWhenTimerFired, 0);
        QCOMPARE(server.connections, 1);
    }

    void finishedComesExactlyOnce_data()
    {
        QTest::addColumn<Manner>("manner");
        QTest::addColumn<bool>("cancelOnceTheRequestIsIn");
        QTest::addColumn<bool>("newer");

        QTest::newRow("answered") << Manner::Answer << false << true;
        QTest::newRow("timed out") << Manner::Silent << false << false;
        QTest::newRow("cancelled") << Manner::Silent << true << false;
    }

    void finishedComesExactlyOnce()
    {
        QFETCH(Manner, manner);
        QFETCH(bool, cancelOnceTheRequestIsIn);
        QFETCH(bool, newer);

        LocalServer server(manner, counted(newerPatch()), false);
        QVERIFY(server.listen());
        VersionCheck check;
        QSignalSpy spy(&check, &VersionCheck::finished);
        check.start(server.root(), onLine, shortLimits(600));
        if (cancelOnceTheRequestIsIn) {
            QTRY_VERIFY_WITH_TIMEOUT(server.received.endsWith("\r\n\r\n"), 500);
            check.cancel();
            QCOMPARE(spy.count(), 1);
        }
        QVERIFY(spy.count() == 1 || spy.wait(3000));
        QCOMPARE(spy.at(0).at(0).toBool(), newer);
        QVERIFY(!check.isRunning());
        // The connection is closed, and neither the bounds nor a cancel speak again.
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed, 2000);
        check.cancel();
        QTest::qWait(800);
        QCOMPARE(spy.count(), 1);
    }

    void checkMayBeDeletedByItsReceiver_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("closeAfterAnswer");
        QTest::addColumn<bool>("newer");

        QTest::newRow("decided by Content-Length while reading")
            << counted(newerPatch()) << false << true;
        QTest::newRow("decided by the server's close") << ok(newerPatch()) << true << true;
        QTest::newRow("decided by the exchange bound") << QByteArray("HTTP/1.0 200 OK\r\n") << false << false;
    }

    void checkMayBeDeletedByItsReceiver()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closeAfterAnswer);
        QFETCH(bool, newer);

        LocalServer server(Manner::Answer, answer, closeAfterAnswer);
        QVERIFY(server.listen());
        QPointer<VersionCheck> check = new VersionCheck;
        int calls = 0;
        bool result = !newer;
        connect(check, &VersionCheck::finished, this, [&](bool newerVersion) {
            ++calls;
            result = newerVersion;
            delete check;
        });
        check->start(server.root(), onLine, shortLimits(600));
        QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 3000);
        QVERIFY(check.isNull());
        QCOMPARE(result, newer);
        // Deferred deletions and the server's side of the close run without the check.
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed, 2000);
        QTest::qWait(100);
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestVersionCheck)
#include "tst_version_check.moc"
