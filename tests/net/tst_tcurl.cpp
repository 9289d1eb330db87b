// The HTTPS login client against a local server with certificates made at
// test time: the request as the server receives it, the reports and their
// tags, which certificates get the login, the bounds on the answer's size
// and time, and the Sentrel tab turning answers into policy options.

#include "ClosedPort.h"
#include "CodedBody.h"
#include "LoginServerProcess.h"
#include "MessageCounter.h"
#include "MessageRecorder.h"
#include "TabTestHelpers.h"
#include "TestLimits.h"
#include "TestMain.h"
#include "TlsLoginServer.h"

#include "model/tChoice.h"
#include "model/tOption.h"
#include "model/tOptionModel.h"
#include "net/HttpAnswerReader.h"
#include "net/LoginExchange.h"
#include "net/tcurl.h"
#include "system/CertificatePins.h"
#include "system/AppState.h"
#include "tabs/SNTTab.h"
#include "widgets/TolButtonGroup.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// AddressSanitizer keeps freed memory in quarantine: there the resident size
// says nothing of what the client holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentSizeTellsWhatIsHeld = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature rather than __SANITIZE_ADDRESS__, so this
// branch catches sanitized Clang builds and turns the resident-size checks off.
constexpr bool residentSizeTellsWhatIsHeld = false;
#else
// Without the sanitizer, the resident-size bounds in answerBounds and runawayServerCostsNothing
// are enforced.
constexpr bool residentSizeTellsWhatIsHeld = true;
#endif
#else
// A compiler that has neither __SANITIZE_ADDRESS__ nor __has_feature counts as unsanitized, so the
// memory bounds stay on.
constexpr bool residentSizeTellsWhatIsHeld = true;
#endif

// The path each login POST must reach. requestAsReceived checks it against the request line, and
// certificateWaiverStaysWithTheLogin fetches it through a separate network manager.
const char *const loginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";

using LoginServer = TlsLoginServer;

} // namespace

// Registering the enum lets a QTest data column carry tcurl::NewCertificate. The Answer
// registration below does the same for answerBounds_data.
Q_DECLARE_METATYPE(tcurl::NewCertificate)
Q_DECLARE_METATYPE(TlsLoginServer::Answer)

class TestTcurl : public QObject, TestCertificates
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Each _data slot fills the rows of the slot with the same name, and QtTest runs that slot
    // once per row.
    void requestAsReceived_data();
    void requestAsReceived();
    void answerEndsAtNul();
    void readerReadsAsMeant_data();
    void readerReadsAsMeant();
    void failuresAreErrorReports_data();
    void failuresAreErrorReports();
    void certificateWaiverStaysWithTheLogin();
    void certificateTrust_data();
    void certificateTrust();
    void certificateChangeBetweenLogins();
    void answerBounds_data();
    void answerBounds();
    void everyRequestEndsOnce_data();
    void everyRequestEndsOnce();
    void cancelEndsWithoutReport();
    void requestRightAfterCancel_data();
    void requestRightAfterCancel();
    void runawayServerCostsNothing_data();
    void runawayServerCostsNothing();
    void tabTurnsAnswersIntoPolicies();
    // QtTest calls init before every test function and before every data row, so each row starts
    // from the same server state and pin file.
    void init();

private:
    // Built from the port the server received in initTestCase, so it is valid only after listen
    // has succeeded.
    QString baseUrl() const
    {
        return QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort());
    }
    // Host and port without the scheme. Pins are recorded under this string, and refusal reports
    // carry the same text as their server key.
    QString serverKey() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
    // Records the fingerprint of the identity's certificate under this server's key and returns
    // what setPin returns, so callers can QVERIFY it.
    bool pinServer(const TestIdentity &identity)
    {
        return CertificatePins::setPin(serverKey(),
                                       CertificatePins::fingerprint(identity.certificate));
    }

    // Holds the certificate and key files made at test time. initTestCase also points the per-user
    // directory into it.
    QTemporaryDir dir;
    // One in-process TLS server shared by every test; init resets what it presents and how it
    // answers.
    LoginServer server;
};

void TestTcurl::initTestCase()
{
    // Without an SSL backend no exchange here can happen, so the whole run stops at the first
    // check.
    QVERIFY(QSslSocket::supportsSsl());
    QVERIFY(dir.isValid());
    // Writes usual.pem and usual.key among others. LoginServerProcess later loads these files by
    // path, so this has to precede any remote server.
    QVERIFY(makeCertificates(dir.path()));
    // Per-user storage goes under the temporary directory, with a trailing slash since the value
    // is used as a directory prefix.
    AppState::perUserDirectory = dir.filePath(QStringLiteral("user")) + QLatin1Char('/');
    // Listens on loopback with a port chosen by the system; baseUrl and serverKey read that port
    // back.
    QVERIFY(server.listen(QHostAddress::LocalHost));
}

// Every case starts from the usual certificate, pinned, answering at once.
void TestTcurl::init()
{
    // Tests change the identity, answer mode, status and body freely and count on this reset to
    // keep each row apart.
    server.identity = usual;
    server.answer = LoginServer::Answer::Whole;
    server.status = "200 OK";
    server.body = R"({"Policies":{}})";
    // The later checks on requests and received assume this empties them, so each row sees only
    // its own traffic.
    server.clearLog();
    // With the pin file gone, the pin set next is the only record the client can find.
    QFile::remove(CertificatePins::filePath());
    // The pinned self-signed certificate is what lets the usual server through without any
    // first-use question.
    QVERIFY(pinServer(usual));
}

void TestTcurl::requestAsReceived_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("wire");
    // 27 bytes on the wire: "userID=" (7) + "alice" (5) + "&" (1) + "userPWD=" (8) + "secret" (6).
    QTest::newRow("plain") << "alice"
                           << "secret" << QByteArray("userID=alice&userPWD=secret");
    // Only what would cut or alter the form is escaped; a blank stays a blank.
    QTest::newRow("blank in the user, form delimiters in the password")
        << "jo ann"
        << "a&userPWD=x+y%20z\\w"
        << QByteArray("userID=jo ann&userPWD=a%26userPWD%3Dx%2By%2520z\\w");
    // In the row above, "&" becomes %26, "=" %3D, "+" %2B and "%" %25, so the password's %20
    // arrives as %2520 while the backslash passes unchanged. Here toUtf8 shows that non-ASCII
    // letters go out as raw UTF-8 bytes, not escaped.
    QTest::newRow("non-ASCII letters") << QStringLiteral("zoë") << QStringLiteral("pässwört")
                                       << QStringLiteral("userID=zoë&userPWD=pässwört").toUtf8();
    // Empty values still produce both keys, each followed by nothing.
    QTest::newRow("empty fields are still sent") << ""
                                                 << "" << QByteArray("userID=&userPWD=");
}

void TestTcurl::requestAsReceived()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, wire);

    // Each row makes its own client; nothing in the test reuses one across rows.
    tcurl client;
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    // post returns at once. The outcome comes as one of the client's signals, and the spies
    // collect it while wait spins the event loop.
    client.post(baseUrl(), user, password);
    QVERIFY(answers.wait(TestLimits::waitMs));
    // The answer spy fired, and no error arrived alongside it.
    QCOMPARE(errors.count(), 0);
    // The pinned self-signed certificate did not stop the exchange, and the
    // report carries the request's tag.
    QCOMPARE(answers.at(0).at(0).toString(), QLatin1Char('<') + baseUrl() + QLatin1Char(' ') + user
                                                 + QLatin1Char('>') + server.body);

    // Exactly one request reached the server: no retry and no second probe.
    QCOMPARE(server.requests.size(), 1);
    const ReceivedRequest &request = server.requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray(loginPath));
    // ReceivedRequest keys its header fields in lower case; the raw bytes compared below keep the
    // case that was sent.
    QCOMPARE(request.headers.value("content-type"), QByteArray("text/*"));
    QCOMPARE(request.headers.value("charsets"), QByteArray("utf-8"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("TVP"));
    // The credentials travel only in the form body, never in an Authorization header or a cookie.
    QVERIFY(!request.headers.contains("authorization"));
    QVERIFY(!request.headers.contains("cookie"));
    QCOMPARE(request.body, wire);
    // Byte for byte what servers have always logged, the header fields a
    // network library adds by itself included.
    QString language = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
    // Examples: a de_DE locale gives "de-DE,en,*", en_GB gives "en-GB,*", and the C locale gives
    // "en,*". This rebuilds the Accept-Language value the network library adds by itself.
    language = language == QLatin1String("C")              ? QStringLiteral("en,*")
               : language.startsWith(QLatin1String("en-")) ? language + QStringLiteral(",*")
                                                           : language + QStringLiteral(",en,*");
    // Field order and case count here as well as values. Content-Length is the body size in bytes,
    // 27 for the plain row.
    QCOMPARE(server.received, "POST " + QByteArray(loginPath) + " HTTP/1.1\r\nHost: 127.0.0.1:"
                                  + QByteArray::number(server.serverPort())
                                  + "\r\nContent-Type: text/*\r\ncharsets: utf-8\r\n"
                                    "User-Agent: TVP\r\nContent-Length: "
                                  + QByteArray::number(wire.size())
                                  + "\r\nConnection: Keep-Alive\r\nAccept-Encoding: gzip, "
                                    "deflate\r\nAccept-Language: "
                                  + language.toLatin1() + "\r\n\r\n" + wire);

    // Two fields, in order, each value coming back exactly as given.
    const QList<QByteArray> fields = request.body.split('&');
    // The escaped delimiters keep the body at exactly two fields, even when the password contains
    // "&" and "=".
    QCOMPARE(fields.size(), 2);
    QVERIFY(fields[0].startsWith("userID="));
    QVERIFY(fields[1].startsWith("userPWD="));
    // mid(7) skips "userID=" and mid(8) skips "userPWD=". Undoing the percent escapes must give
    // back the exact input, so %2520 returns to %20.
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0].mid(7))), user);
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1].mid(8))), password);
}

void TestTcurl::answerEndsAtNul()
{
    server.status = "200 OK";
    // The explicit length 20 keeps the NUL inside the body: 15 bytes of JSON, the NUL, then the 4
    // bytes of "tail".
    server.body = QByteArray("{\"Policies\":{}}\0tail", 20);
    tcurl client;
    QSignalSpy answers(&client, &tcurl::messageReady);
    client.post(baseUrl(), QStringLiteral("u"), QStringLiteral("p"));
    QVERIFY(answers.wait(TestLimits::waitMs));
    // The report stops at the NUL, so it ends with the JSON and "tail" never shows.
    QVERIFY(answers.at(0).at(0).toString().endsWith(QLatin1String("{\"Policies\":{}}")));
}

void TestTcurl::readerReadsAsMeant_data()
{
    QTest::addColumn<QByteArray>("stream");
    // Each row is fed whole first, then again in pieces of this size when it is above zero.
    QTest::addColumn<int>("piece");   // fed whole and in pieces of this size; 0: whole only
    QTest::addColumn<bool>("closes"); // the stream ends after it
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QByteArray>("body"); // of an answer that is done

    // The body every Done row should yield once all codings are undone.
    const QByteArray policies = R"({"Policies":{"JE.FullColorPrint":"ON"}})";
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // A 200 answer framed by Content-Length, with no extra fields, around the policies.
    const QByteArray whole = answerWithLength("", policies);
    const QByteArray gzip = "Content-Encoding: gzip\r\n";
    const QByteArray deflate = "Content-Encoding: deflate\r\n";
    const QByteArray gzipped = coded(policies, BodyCoding::Gzip);
    const QByteArray zlibbed = coded(policies, BodyCoding::Zlib);
    const QByteArray raw = coded(policies, BodyCoding::RawDeflate);
    // Two gzip members back to back, the first holding the policies' first 12 bytes. The reader
    // must carry on past the first member's end.
    const QByteArray members =
        coded(policies.left(12), BodyCoding::Gzip) + coded(policies.mid(12), BodyCoding::Gzip);
    const int lineEnd = 64 * 1024; // as the login reads
    // A shift of 20 multiplies by 1,048,576, so this is 64 MiB of zero bytes, which zlib packs
    // very tightly.
    const QByteArray bomb = coded(QByteArray(64 << 20, '\0'), BodyCoding::Zlib);

    // An interim 100 is skipped, and the reader ends Done on the final 200.
    QTest::newRow("100 Continue, then the answer")
        << "HTTP/1.1 100 Continue\r\n\r\n" + whole << 0 << false << "Done" << policies;
    // A piece of 1 also feeds the stream a byte at a time, splitting every field and line end.
    QTest::newRow("103 Early Hints with fields, then the answer, byte by byte")
        << "HTTP/1.1 103 Early Hints\r\nLink: </s.css>; rel=preload\r\n\r\n" + whole << 1 << false
        << "Done" << policies;
    // Only an interim answer before the close and no final one: Cut, not Done.
    QTest::newRow("102, then the stream ends")
        << QByteArray("HTTP/1.1 102 Processing\r\n\r\n") << 0 << true << "Cut" << QByteArray();
    // A 101 ends the reading as Broken even though a whole answer follows it.
    QTest::newRow("101 Switching Protocols")
        << "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n" + whole << 0 << false
        << "Broken" << QByteArray();
    // Each interim head is 25 bytes, so 3000 make 75,000 bytes. The row expects this to pass the
    // one head cap shared by every head, so the reader stops with TooLarge before the final
    // answer.
    QTest::newRow("interim answers past the head's cap")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3000) + whole << lineEnd << false
        << "TooLarge" << QByteArray();

    // The length matches the half stream, so the framing is complete but the coding is not:
    // Broken, not Cut.
    QTest::newRow("gzip cut in half, by its length")
        << answerWithLength(gzip, gzipped.left(gzipped.size() / 2)) << 0 << false << "Broken"
        << QByteArray();
    // The same half stream in chunks; a properly ended chunk sequence does not excuse an
    // unfinished gzip stream.
    QTest::newRow("gzip cut in half, in chunks")
        << answerInChunks(gzip, gzipped.left(gzipped.size() / 2)) << 0 << false << "Broken"
        << QByteArray();
    // Without a length or chunks the body ends at the close, and a half stream there is still
    // Broken.
    QTest::newRow("gzip cut in half, up to the close")
        << ok + gzip + "\r\n" + gzipped.left(gzipped.size() / 2) << 0 << true << "Broken"
        << QByteArray();
    // chopped(8) drops the gzip trailer of CRC-32 and size, four bytes each.
    QTest::newRow("gzip without its trailer")
        << answerWithLength(gzip, gzipped.chopped(8)) << 0 << false << "Broken" << QByteArray();
    // chopped(4) drops the zlib stream's closing Adler-32 sum.
    QTest::newRow("deflate without its Adler sum")
        << answerWithLength(deflate, zlibbed.chopped(4)) << 0 << false << "Broken" << QByteArray();
    // The reader must take a second gzip member as more body, not as trailing garbage.
    QTest::newRow("two gzip members")
        << answerInChunks(gzip, members) << 0 << false << "Done" << policies;
    // The same two members under Content-Length, also fed 7 bytes at a time.
    QTest::newRow("two gzip members, in pieces of 7")
        << answerWithLength(gzip, members) << 7 << false << "Done" << policies;
    // Bytes after a whole gzip member that do not form another member make the answer Broken.
    QTest::newRow("garbage after the gzip stream")
        << answerWithLength(gzip, gzipped + "garbage!!") << 0 << false << "Broken" << QByteArray();
    // A zlib stream is a single unit, so even one NUL after it is Broken.
    QTest::newRow("bytes after the deflate stream")
        << answerWithLength(deflate, zlibbed + '\0') << 0 << false << "Broken" << QByteArray();
    // A deflate label over raw deflate data without a zlib header is read as meant.
    QTest::newRow("raw deflate") << answerWithLength(deflate, raw) << 0 << false << "Done"
                                 << policies;
    // Raw deflate ending at the close, fed one byte at a time, must still end Done.
    QTest::newRow("raw deflate, byte by byte, up to the close")
        << ok + deflate + "\r\n" + raw << 1 << true << "Done" << policies;
    // About 64 KiB that unpack to 64 MiB.
    QTest::newRow("deflate bomb in the login's pieces")
        << answerWithLength(deflate, bomb) << lineEnd << false << "TooLarge" << QByteArray();

    // The folded line continues X-A, so no Content-Length exists and the body runs to the close:
    // all 8 bytes, not 3.
    QTest::newRow("a folded line joins the field before")
        << ok + "X-A: a\r\n Content-Length: 3\r\n\r\n12345678" << 0 << true << "Done"
        << QByteArray("12345678");
    // A fold inside Content-Length itself is refused rather than joined into "8 3".
    QTest::newRow("folded Content-Length")
        << ok + "Content-Length: 8\r\n 3\r\n\r\n12345678" << 0 << false << "Broken" << QByteArray();
    // Only bare digits count as a length.
    QTest::newRow("Content-Length with a sign")
        << ok + "Content-Length: +2\r\n\r\n{}" << 0 << false << "Broken" << QByteArray();
    // A NUL inside the length's value breaks it even though digits precede it.
    QTest::newRow("NUL in a field value") << ok + "Content-Length: 2" + '\0' + " 99\r\n\r\n{}" << 0
                                          << false << "Broken" << QByteArray();
    // A CR not followed by LF inside the head is Broken.
    QTest::newRow("bare CR in a field")
        << ok + "X-A: a\rContent-Length: 1\r\n\r\n{}" << 0 << true << "Broken" << QByteArray();
    // 8 bytes announced, 2 arrive, then the close: Cut.
    QTest::newRow("Content-Length cut by the close")
        << ok + "Content-Length: 8\r\n\r\n{}" << 0 << true << "Cut" << QByteArray();
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // A hex prefix, a plus sign and a leading blank before a chunk size are each refused.
    for (const char *size : {"0x2", "+2", " 2"})
        QTest::addRow("chunk size \"%s\"", size) << chunked + size + "\r\n{}\r\n0\r\n\r\n"
                                                 << 0 << false << "Broken" << QByteArray();
    // Taken, it would step back over the line end and read on from there.
    QTest::newRow("chunk size \"-2\"") << chunked + "-2\r\n0\r\n\r\n"
                                       << 0 << false << "Broken" << QByteArray();
    // 2 << 20 is 2 MiB of '0' with no line end, fed in 64 KiB pieces, so the size line outgrows
    // its cap and ends TooLarge.
    QTest::newRow("chunk-size line without end")
        << chunked + QByteArray(2 << 20, '0') << lineEnd << false << "TooLarge" << QByteArray();
    // A status line that names HTTP/2 is refused.
    QTest::newRow("HTTP/2 status line") << QByteArray("HTTP/2 200\r\nContent-Length: 2\r\n\r\n{}")
                                        << 0 << false << "Broken" << QByteArray();
    // A version that is not digits is refused as well.
    QTest::newRow("HTTP/x.y status line")
        << QByteArray("HTTP/x.y 200 OK\r\nContent-Length: 2\r\n\r\n{}") << 0 << false << "Broken"
        << QByteArray();

    // Codings undone last first, over every line of the field.
    const QByteArray zlibGzipped = coded(zlibbed, BodyCoding::Gzip);
    // Codings are listed in the order they were applied, so "deflate, gzip" means gzip went on
    // last and comes off first, matching coded(zlibbed, Gzip).
    QTest::newRow("\"deflate, gzip\" on one line")
        << answerWithLength("Content-Encoding: deflate, gzip\r\n", zlibGzipped) << 5 << false
        << "Done" << policies;
    // Two field lines join in order into the same list, deflate then gzip.
    QTest::newRow("\"deflate, gzip\" on two lines")
        << answerInChunks(deflate + gzip, zlibGzipped) << 3 << false << "Done" << policies;
    // The same coding twice is undone twice.
    QTest::newRow("\"gzip, gzip\"")
        << answerWithLength("Content-Encoding: gzip, gzip\r\n", coded(gzipped, BodyCoding::Gzip))
        << 1 << false << "Done" << policies;
    // identity adds no layer.
    QTest::newRow("\"gzip, identity\"")
        << answerWithLength("Content-Encoding: gzip, identity\r\n", gzipped) << 4 << false << "Done"
        << policies;
    // The empty element after the trailing comma is ignored.
    QTest::newRow("\"gzip,\"") << answerWithLength("Content-Encoding: gzip,\r\n", gzipped) << 4
                               << false << "Done" << policies;
    // Coding names match regardless of case.
    QTest::newRow("identity") << answerWithLength("Content-Encoding: Identity\r\n", policies) << 4
                              << false << "Done" << policies;
    // zlib data under a gzip label is accepted.
    QTest::newRow("zlib labelled gzip")
        << answerWithLength(gzip, zlibbed) << 1 << false << "Done" << policies;
    // x-gzip is taken as gzip.
    QTest::newRow("\"deflate, x-gzip\"")
        << answerWithLength("Content-Encoding: deflate, x-gzip\r\n", zlibGzipped) << 4 << false
        << "Done" << policies;
    // Each layer is whole only at its own stream's end, whatever the others do.
    QTest::newRow("the inner gzip cut in half, the outer deflate whole")
        << answerWithLength("Content-Encoding: gzip, deflate\r\n",
                            coded(gzipped.left(gzipped.size() / 2), BodyCoding::Zlib))
        << 3 << false << "Broken" << QByteArray();
    // Here chopped(8) cuts the outer gzip's trailer, even though the deflate inside is whole.
    QTest::newRow("the outer gzip without its trailer, the inner deflate whole")
        << answerWithLength("Content-Encoding: deflate, gzip\r\n", zlibGzipped.chopped(8)) << 3
        << false << "Broken" << QByteArray();
    // Garbage inside the outer layer, after the inner gzip, still breaks the answer.
    QTest::newRow("garbage after the inner gzip stream") << answerWithLength(
        "Content-Encoding: gzip, deflate\r\n", coded(gzipped + "garbage!!", BodyCoding::Zlib))
                                                         << 1 << false << "Broken" << QByteArray();
    // A coding the reader does not know is Broken, even over a plain body.
    QTest::newRow("br") << answerWithLength("Content-Encoding: br\r\n", policies) << 4 << false
                        << "Broken" << QByteArray();
    // An unknown coding on a second field line is caught as well.
    QTest::newRow("br in a list") << answerWithLength(
        "Content-Encoding: gzip\r\nContent-Encoding: br, identity\r\n", gzipped)
                                  << 4 << false << "Broken" << QByteArray();
    // Four codings are read and five are refused, so the number of layers is capped between the
    // two.
    QTest::newRow("four codings") << answerWithLength(
        "Content-Encoding: deflate, gzip, deflate, gzip\r\n",
        coded(coded(zlibGzipped, BodyCoding::Zlib), BodyCoding::Gzip))
                                  << 7 << false << "Done" << policies;
    // Five gzip layers around the policies, to match the five names in the field below.
    QByteArray fiveTimes = policies;
    for (int i = 0; i < 5; ++i)
        fiveTimes = coded(fiveTimes, BodyCoding::Gzip);
    QTest::newRow("five codings") << answerWithLength(
        "Content-Encoding: gzip, gzip, gzip, gzip, gzip\r\n", fiveTimes)
                                  << 4 << false << "Broken" << QByteArray();
    // A deflate bomb wrapped in gzip must still stop at the size cap.
    QTest::newRow("a bomb inside a bomb")
        << answerWithLength("Content-Encoding: deflate, gzip\r\n", coded(bomb, BodyCoding::Gzip))
        << lineEnd << false << "TooLarge" << QByteArray();
    // Empty members that inflate to 2 MiB between the codings, to nothing
    // in the end.
    QTest::newRow("a bomb between the codings")
        << answerWithLength("Content-Encoding: gzip, gzip\r\n",
                            coded(coded("", BodyCoding::Gzip).repeated(100000), BodyCoding::Gzip))
        << lineEnd << false << "TooLarge" << QByteArray();

    // Each strict rule, held.
    QTest::newRow("Content-Length past 64 bits")
        << ok + "Content-Length: 18446744073709551618\r\n\r\n{}" << 1 << false << "TooLarge"
        << QByteArray();
    // Hex 100000000000000002 is 2^68 + 2, and the decimal length above is 2^64 + 2. Cut to 64
    // bits, either would read 2 and take the "{}" as the body, so overflow must end TooLarge.
    QTest::newRow("chunk size past 64 bits") << chunked + "100000000000000002\r\n{}\r\n0\r\n\r\n"
                                             << 1 << false << "TooLarge" << QByteArray();
    // A NUL in an unrelated field breaks the head too.
    QTest::newRow("NUL in another field's value")
        << ok + "X-A: a" + '\0' + "b\r\nContent-Length: 2\r\n\r\n{}" << 3 << false << "Broken"
        << QByteArray();
    // A blank between a field name and its colon is Broken.
    QTest::newRow("blank before the colon")
        << ok + "Content-Length : 2\r\n\r\n{}" << 3 << true << "Broken" << QByteArray();
    // A fold with no field before it to join is Broken.
    QTest::newRow("folded line before any field")
        << ok + " X-A: a\r\nContent-Length: 2\r\n\r\n{}" << 3 << false << "Broken" << QByteArray();
    // The first trailer is fine; the blank in the second trailer's name breaks the answer.
    QTest::newRow("a trailer, then a blank in a trailer's name")
        << chunked + "2\r\n{}\r\n0\r\nX-T: 1\r\nX T: 2\r\n\r\n"
        << 3 << false << "Broken" << QByteArray();
    // The same trailing byte as before, now fed one byte at a time.
    QTest::newRow("a byte after the zlib stream")
        << answerWithLength(deflate, zlibbed + '\0') << 1 << false << "Broken" << QByteArray();
    // A gzip label with no body bytes at all ends Done with an empty body, not as a cut stream.
    QTest::newRow("empty coded body")
        << answerWithLength(gzip, "") << 1 << false << "Done" << QByteArray("");
    // A blank line where a chunk-size line is due is Broken.
    QTest::newRow("empty chunk-size line, then the close") << chunked + "2\r\n{}\r\n\r\n"
                                                           << 1 << true << "Broken" << QByteArray();
}

// The answer reader on its own, fed as the login feeds it.
void TestTcurl::readerReadsAsMeant()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, piece);
    QFETCH(bool, closes);
    QFETCH(QString, ends);
    QFETCH(QByteArray, body);

    using State = HttpAnswerReader::State;
    // Names let the check compare against the row's "ends" text and print the state when it fails.
    const QMap<State, QString> names {{State::Reading, "Reading"},
                                      {State::Done, "Done"},
                                      {State::Broken, "Broken"},
                                      {State::TooLarge, "TooLarge"},
                                      {State::Cut, "Cut"}};
    // The first pass feeds the whole stream at once; qMax keeps the step positive even for an
    // empty stream.
    QList<int> steps {qMax(1, stream.size())};
    // A second pass in pieces shows that the result does not depend on where the stream is split.
    if (piece > 0)
        steps << piece;
    for (const int step : steps) {
        // A fresh reader for each pass, with the login's own caps, so the passes share no state.
        HttpAnswerReader reader(LoginExchange::maxHeaderSize, LoginExchange::maxAnswerSize);
        for (int at = 0; at < stream.size(); at += step)
            reader.feed(stream.mid(at, step));
        // finish tells the reader the stream has closed, which is what separates Cut from Reading.
        if (closes)
            reader.finish();
        const QByteArray fed = "in pieces of " + QByteArray::number(step);
        QVERIFY2(names.value(reader.state()) == ends,
                 (fed + ": " + names.value(reader.state()).toLatin1()).constData());
        // Status and body mean something only on Done.
        if (reader.state() == State::Done) {
            QCOMPARE(reader.status(), 200);
            QVERIFY2(reader.body() == body,
                     (fed + ": " + reader.body().left(64).toHex()).constData());
        }
        // Never more kept than the cap and one piece, whatever came.
        QVERIFY2(reader.body().size() <= LoginExchange::maxAnswerSize + 64 * 1024,
                 (fed + ": " + QByteArray::number(reader.body().size())).constData());
    }
}

void TestTcurl::failuresAreErrorReports_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("status");
    // The refused row goes to a closed port, so its status value is never served.
    QTest::newRow("connection refused") << true << QByteArray("200 OK");
    // A 500 reaches the client as an error report, not as an answer.
    QTest::newRow("HTTP error status") << false << QByteArray("500 Internal Server Error");
}

void TestTcurl::failuresAreErrorReports()
{
    QFETCH(bool, refused);
    QFETCH(QByteArray, status);
    server.status = status;
    server.body = "{}";
    // closedPort gives a local port with nothing listening, so the connection itself fails.
    const QString url =
        refused ? QStringLiteral("https://127.0.0.1:%1").arg(closedPort()) : baseUrl();

    tcurl client;
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    client.post(url, QStringLiteral("bob"), QStringLiteral("pw"));
    QVERIFY(errors.wait(TestLimits::waitMs));
    // The extra 100 ms lets a second signal show up before the counts are taken.
    QTest::qWait(100);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(errors.count(), 1);
    const QString report = errors.at(0).at(0).toString();
    // The tag is "<" + url + " bob>", so url plus 6 characters.
    QVERIFY2(report.startsWith(QLatin1Char('<') + url + QLatin1String(" bob>")),
             qPrintable(report));
    // Longer than the tag alone, so some error text follows it.
    QVERIFY(report.size() > url.size() + 6);
}

void TestTcurl::certificateWaiverStaysWithTheLogin()
{
    server.status = "200 OK";
    server.body = "{}";
    tcurl client;
    QSignalSpy answers(&client, &tcurl::messageReady);
    // The first login succeeds through the pin set in init.
    client.post(baseUrl(), QStringLiteral("u"), QStringLiteral("p"));
    QVERIFY(answers.wait(TestLimits::waitMs));

    // Any other request of the process still refuses the same certificate.
    QNetworkAccessManager other;
    // A separate QNetworkAccessManager with default settings meets the same self-signed
    // certificate at the same path.
    QNetworkReply *reply = other.get(QNetworkRequest(QUrl(baseUrl() + QLatin1String(loginPath))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(TestLimits::waitMs));
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    // The caller owns the reply, so it is deleted here; the manager goes at scope end.
    delete reply;
}

void TestTcurl::certificateTrust_data()
{
    // "authority" as what was trusted: an authority vouched for the server.
    QTest::addColumn<QString>("presented");
    QTest::addColumn<QString>("pinnedBefore");
    QTest::addColumn<tcurl::NewCertificate>("newCertificate");
    QTest::addColumn<bool>("trustAuthority");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("pinnedAfter");
    QTest::addColumn<bool>("forAnotherHost");
    // Appended to the server's key for the record made before.
    QTest::addColumn<QString>("recordKeyTail");

    // Refuse asks nothing for an unknown certificate; TrustFirst records one if nothing was
    // recorded before.
    const auto refuse = tcurl::NewCertificate::Refuse;
    const auto trustFirst = tcurl::NewCertificate::TrustFirst;
    // Column order: presented, pinned before, policy, extra authority, answered, pinned after, for
    // another host, record key tail.
    QTest::newRow("pinned certificate")
        << "usual"
        << "usual" << refuse << false << true << "usual" << false << "";
    QTest::newRow("changed certificate")
        << "other"
        << "usual" << refuse << false << false << "usual" << false << "";
    // TrustFirst applies only where nothing is recorded, so "other" is still refused against the
    // usual pin, and the pin stays.
    QTest::newRow("changed certificate, first use trusted")
        << "other"
        << "usual" << trustFirst << false << false << "usual" << false << "";
    // No pin and Refuse: refused, and nothing recorded.
    QTest::newRow("no pin") << "usual"
                            << "" << refuse << false << false << "" << false << "";
    // With no pin, TrustFirst lets the login through and records the presented certificate.
    QTest::newRow("no pin, first use trusted")
        << "usual"
        << "" << trustFirst << false << true << "usual" << false << "";
    // Once the authority vouches for the server, the authority becomes the record, not the
    // server's certificate.
    QTest::newRow("vouched for by a trusted authority: recorded")
        << "vouched"
        << "" << trustFirst << true << true << "authority" << false << "";
    // An authority's vouching passes even under Refuse and replaces the older server pin.
    QTest::newRow("pinned before, now vouched for by an authority")
        << "vouched"
        << "usual" << refuse << true << true << "authority" << false << "";
    // Without setExtraCaCertificates the client does not know the authority, so the vouched
    // certificate counts as unpinned and Refuse refuses it.
    QTest::newRow("authority unknown to the client")
        << "vouched"
        << "" << refuse << false << false << "" << false << "";
    // A recorded authority refuses a later self-signed certificate, even under TrustFirst.
    QTest::newRow("vouched for before, now self-signed, first use trusted")
        << "usual"
        << "authority" << trustFirst << true << false << "authority" << false << "";
    // The same under Refuse; the authority record stays.
    QTest::newRow("vouched for before, now self-signed")
        << "usual"
        << "authority" << refuse << true << false << "authority" << false << "";
    // Signed by the trusted authority but for another host name: refused, flagged as for another
    // host, and nothing recorded.
    QTest::newRow("trusted authority, another host name")
        << "elsewhere"
        << "" << refuse << true << false << "" << true << "";
    // The record of host:8443 is not the one of host:844.
    QTest::newRow("record of a port that begins with the server's")
        << "usual"
        << "usual" << refuse << false << false << "" << false << "0";
}

void TestTcurl::certificateTrust()
{
    QFETCH(QString, presented);
    QFETCH(QString, pinnedBefore);
    QFETCH(tcurl::NewCertificate, newCertificate);
    QFETCH(bool, trustAuthority);
    QFETCH(bool, answered);
    QFETCH(QString, pinnedAfter);
    QFETCH(bool, forAnotherHost);
    QFETCH(QString, recordKeyTail);

    // The identities made by makeCertificates, by the names the rows use.
    const QHash<QString, TestIdentity *> identities {{QStringLiteral("usual"), &usual},
                                                     {QStringLiteral("other"), &other},
                                                     {QStringLiteral("vouched"), &vouched},
                                                     {QStringLiteral("elsewhere"), &elsewhere}};
    QFile::remove(CertificatePins::filePath());
    // With the tail "0", a server at port 4433 would find its record under 44330, which must not
    // count as its own.
    if (!pinnedBefore.isEmpty())
        QVERIFY(CertificatePins::setPin(serverKey() + recordKeyTail, fingerprintOf(pinnedBefore)));
    // Copied in, so the server presents this identity from the next handshake on.
    server.identity = *identities.value(presented);

    tcurl client;
    // Only this client learns the authority, for the rows that trust it.
    if (trustAuthority)
        client.setExtraCaCertificates({authority.certificate});
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    QSignalSpy refusals(&client, &tcurl::certificateRefused);
    // The fourth argument is the row's first-use policy; other tests leave it out.
    client.post(baseUrl(), QStringLiteral("erin"), QStringLiteral("topsecret"), newCertificate);
    // Waits for whichever of the three outcomes comes first, then checks that no second one
    // follows.
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() + errors.count() + refusals.count() > 0, 20000);
    QTest::qWait(100);

    if (answered) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(errors.count() + refusals.count(), 0);
        QCOMPARE(server.requests.size(), 1);
    } else {
        // Ended in the handshake: not one byte of the login reached the server.
        QCOMPARE(refusals.count(), 1);
        QCOMPARE(answers.count() + errors.count(), 0);
        QCOMPARE(server.handshakes, 0);
        QVERIFY(server.received.isEmpty());
        // The refusal's arguments, in order: the tag, the server key, the presented fingerprint,
        // the recorded fingerprint, and whether the certificate is for another host.
        const QList<QVariant> refusal = refusals.first();
        QVERIFY(refusal.at(0).toString().startsWith(QLatin1Char('<') + baseUrl()
                                                    + QLatin1String(" erin>")));
        QCOMPARE(refusal.at(1).toString(), serverKey());
        QCOMPARE(refusal.at(2).toString(), fingerprintOf(presented));
        // A record under another key is not this server's, so the report then carries no recorded
        // fingerprint.
        QCOMPARE(refusal.at(3).toString(),
                 recordKeyTail.isEmpty() ? fingerprintOf(pinnedBefore) : QString());
        QCOMPARE(refusal.at(4).toBool(), forAnotherHost);
    }
    // Whatever the outcome, the pin under the exact server key must be the one the row expects
    // afterwards.
    QCOMPARE(CertificatePins::pin(serverKey()), fingerprintOf(pinnedAfter));
}

// One client, as the tab keeps it: a certificate accepted for one login is
// not carried over to the next connection.
void TestTcurl::certificateChangeBetweenLogins()
{
    tcurl client;
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy refusals(&client, &tcurl::certificateRefused);
    // The first login meets the usual certificate pinned in init.
    client.post(baseUrl(), QStringLiteral("ivy"), QStringLiteral("pw"));
    QVERIFY(answers.wait(TestLimits::waitMs));

    // The same client now meets a different certificate at the same address.
    server.identity = other;
    server.clearLog();
    // TrustFirst does not override an existing pin, so this login is refused.
    client.post(baseUrl(), QStringLiteral("ivy"), QStringLiteral("pw"),
                tcurl::NewCertificate::TrustFirst);
    QVERIFY(refusals.wait(TestLimits::waitMs));
    // The refusal added no answer; the count stays at the first login's.
    QCOMPARE(answers.count(), 1);
    QVERIFY(server.received.isEmpty());

    // The refusal left the usual pin in place, so the usual certificate passes again.
    server.identity = usual;
    client.post(baseUrl(), QStringLiteral("ivy"), QStringLiteral("pw"));
    QVERIFY(answers.wait(TestLimits::waitMs));
    QCOMPARE(refusals.count(), 1);
    // The log was cleared before the refused attempt, so this single request is the third login's.
    QCOMPARE(server.requests.size(), 1);
}

void TestTcurl::answerBounds_data()
{
    QTest::addColumn<LoginServer::Answer>("answer");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("answered");
    // Rows with a time limit set it on the client; the others are ended by the size cap alone.
    QTest::addColumn<int>("timeLimitMs"); // 0: ended by the size cap

    const qint64 mebibyte = 1024 * 1024;
    // A small answer split into one-byte writes still arrives whole.
    QTest::newRow("answer in one-byte pieces")
        << LoginServer::Answer::BytePieces << qint64(0) << true << 0;
    // Exactly 1 MiB of chunked body is still answered; 5 MiB below is not, so the cap lies between
    // the two.
    QTest::newRow("chunked answer of exactly 1 MiB")
        << LoginServer::Answer::Chunked << mebibyte << true << 0;
    // Only the header announces 5 MiB; the client refuses before the body is sent.
    QTest::newRow("5 MiB announced")
        << LoginServer::Answer::AnnouncedOnly << 5 * mebibyte << false << 0;
    QTest::newRow("5 MiB chunked") << LoginServer::Answer::Chunked << 5 * mebibyte << false << 0;
    // A chunked body that never ends must hit the size cap, not the time limit.
    QTest::newRow("endless chunked") << LoginServer::Answer::Endless << qint64(0) << false << 0;
    // Nothing ends this row except the 1500 ms limit.
    QTest::newRow("never answers") << LoginServer::Answer::Never << qint64(0) << false << 1500;
    // The answer comes when the client has let the request go.
    QTest::newRow("answers just after the limit")
        << LoginServer::Answer::Late << qint64(0) << false << 1000;
}

void TestTcurl::answerBounds()
{
    QFETCH(LoginServer::Answer, answer);
    QFETCH(qint64, size);
    QFETCH(bool, answered);
    QFETCH(int, timeLimitMs);

    server.answer = answer;
    server.chunkedSize = size;
    server.announcedLength = size;
    // 300 ms past the limit: for the Late row the answer comes at about 1300 ms, after the client
    // gave up at 1000.
    server.lateMs = timeLimitMs + 300;
    server.body = R"({"Policies":{"JE.FullColorPrint":"ON"}})";

    // Only the rows that nothing else could end meet the time limit; the
    // others keep the usual one, which a busy machine never reaches first.
    const bool byTimeLimit = timeLimitMs > 0;
    tcurl client;
    // Only rows that nothing else can end get a short limit; the others keep the client's own.
    if (byTimeLimit)
        client.setTimeLimit(timeLimitMs);
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    QSignalSpy timeouts(&client, &tcurl::timedOut);
    // The resident size before the request, to bound how much the client holds onto for an
    // oversized answer.
    const qint64 residentBefore = residentKiB();
    client.post(baseUrl(), QStringLiteral("fay"), QStringLiteral("pw"));
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() + errors.count() + timeouts.count() > 0,
                             TestLimits::waitMs);
    QTest::qWait(100);
    // Under 32 MiB of growth, even against 5 MiB or an endless stream.
    QVERIFY2(!residentSizeTellsWhatIsHeld || residentKiB() - residentBefore < 32 * 1024,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(residentKiB() - residentBefore)));

    if (answered) {
        QCOMPARE(errors.count() + timeouts.count(), 0);
        QCOMPARE(answers.count(), 1);
        const QString report = answers.first().at(0).toString();
        // A size of zero marks rows whose body is the usual policies.
        if (size == 0)
            QCOMPARE(report, QLatin1Char('<') + baseUrl() + QLatin1String(" fay>") + server.body);
        else
            QCOMPARE(report.size(), baseUrl().size() + 6 + int(size));
    } else {
        QCOMPARE(answers.count(), 0);
        // Ended by the time limit only where nothing else could end it, and
        // then reported as such.
        QSignalSpy &failures = byTimeLimit ? timeouts : errors;
        // Exactly one failure, and of the kind that matches how the row ends.
        QCOMPARE(errors.count() + timeouts.count(), 1);
        QCOMPARE(failures.count(), 1);
        QVERIFY(failures.first().at(0).toString().startsWith(QLatin1Char('<') + baseUrl()
                                                             + QLatin1String(" fay>")));
        // mid skips the tag so the check sees only the message text.
        QCOMPARE(failures.first().at(0).toString().mid(baseUrl().size() + 6),
                 byTimeLimit ? tcurl::tr("The server did not answer in time.")
                             : tcurl::tr("The server's answer is too large."));
        // The client let go of the connection: the server stops sending.
        const qint64 sent = server.bodyBytesSent;
        QTest::qWait(300);
        // Under 1 MiB more in 300 ms shows that the connection was closed rather than drained.
        QVERIFY(server.bodyBytesSent - sent < 1024 * 1024);
        // Reported once: nothing more a second after a late answer.
        if (answer == LoginServer::Answer::Late) {
            // Waits until the server has actually sent its late answer, then gives it a second to
            // show up as a report.
            QTRY_COMPARE_WITH_TIMEOUT(server.lateAnswers, 1, 20000);
            QTest::qWait(1000);
        }
        // One report in all, however the row ended.
        QCOMPARE(answers.count() + errors.count() + timeouts.count(), 1);
    }
}

void TestTcurl::everyRequestEndsOnce_data()
{
    QTest::addColumn<QByteArray>("raw"); // empty: a "102 Processing" now and then
    QTest::addColumn<bool>("holds");     // the server keeps the line open after it
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("text");  // the report after the tag
    QTest::addColumn<bool>("outlived"); // counted once the time limit has passed too

    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // The messages are taken through tr, the same way the client builds them.
    const QString broken = tcurl::tr("The server's answer is broken.");
    const QString tooLarge = tcurl::tr("The server's answer is too large.");
    // An empty 200 is an answer whose report is the tag alone.
    QTest::newRow("200 with an empty body") << ok + "Content-Length: 0\r\n\r\n"
                                            << true << "answer"
                                            << "" << false;
    // 204 carries no body and still counts as an answer.
    QTest::newRow("204") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << true << "answer"
                         << "" << false;
    // An interim answer is no answer: the time limit ends the wait.
    const QString late = tcurl::tr("The server did not answer in time.");
    QTest::newRow("one 102, then nothing")
        << QByteArray("HTTP/1.1 102 Processing\r\n\r\n") << true << "timeout" << late << false;
    // An empty raw makes the in-process server send interim answers in its Interim mode.
    QTest::newRow("a stream of 102s") << QByteArray() << true << "timeout" << late << false;
    const QByteArray policies = R"({"Policies":{"JE.FullColorPrint":"ON"}})";
    QTest::newRow("100 Continue, then the answer")
        << "HTTP/1.1 100 Continue\r\n\r\n" + answerWithLength("", policies) << true << "answer"
        << QString::fromLatin1(policies) << false;
    QTest::newRow("101 Switching Protocols")
        << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n") << true << "error"
        << broken << false;
    // The interim heads alone exceed the head cap, so no final answer is needed for TooLarge.
    QTest::newRow("interim answers past the head's cap")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3000) << true << "error" << tooLarge
        << false;
    const QByteArray gzipped = coded(policies, BodyCoding::Gzip);
    QTest::newRow("gzip cut short")
        << answerWithLength("Content-Encoding: gzip\r\n", gzipped.left(gzipped.size() / 2)) << true
        << "error" << broken << false;
    // The request offers gzip and deflate only, so br in the list is Broken.
    QTest::newRow("a coding the request never offered")
        << answerWithLength("Content-Encoding: gzip, br\r\n", gzipped) << true << "error" << broken
        << false;
    // A non-2xx status becomes an error whose text quotes the status line.
    QTest::newRow("400 Bad Request")
        << answerWithLength("", "{}").replace("200 OK", "400 Bad Request") << true << "error"
        << QStringLiteral("The server answered 400 Bad Request.") << false;
    // Two different lengths make the framing ambiguous: Broken, whichever one the body would fit.
    QTest::newRow("two different Content-Length headers")
        << ok + "Content-Length: 40\r\nContent-Length: 5242880\r\n\r\n"
               + R"({"Policies":{"JE.FullColorPrint":"ON"}} )"
        << true << "error" << broken << false;
    // Each filler line is 8 + 1014 + 2 = 1024 bytes, so 70 of them make 71,680 bytes, past 64 KiB
    // of head.
    QTest::newRow("a header block over 64 KiB")
        << ok + QByteArray("X-Fill: " + QByteArray(1014, 'x') + "\r\n").repeated(70)
               + "Content-Length: 2\r\n\r\n{}"
        << true << "error" << tooLarge << false;
    // qCompress's output past its length prefix is a zlib stream.
    const QByteArray packed = qCompress(policies).mid(4);
    // A zlib-coded body under the deflate label, read back to the policies.
    QTest::newRow("a deflate-coded answer")
        << ok + "Content-Encoding: deflate\r\nContent-Length: " + QByteArray::number(packed.size())
               + "\r\n\r\n" + packed
        << true << "answer" << QString::fromLatin1(policies) << false;
    // 5 MiB of blanks packs into a few KiB, so the size cap must apply after unpacking.
    const QByteArray bomb = qCompress(QByteArray(5 * 1024 * 1024, ' ')).mid(4);
    QTest::newRow("a deflate-coded answer that unpacks past 1 MiB")
        << ok + "Content-Encoding: deflate\r\nContent-Length: " + QByteArray::number(bomb.size())
               + "\r\n\r\n" + bomb
        << true << "error" << tooLarge << false;
    // Transfer-Encoding together with Content-Length is Broken.
    QTest::newRow("chunks beside a length")
        << ok + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
        << true << "error" << broken << false;
    // A stream that does not open with an HTTP status line is Broken.
    QTest::newRow("not an HTTP answer")
        << QByteArray("SSH-2.0-server\r\n\r\n") << true << "error" << broken << false;
    // The client refuses the answer while the server's closing is on its way.
    QTest::newRow("5 MiB announced, then the line closed")
        << ok + "Content-Length: 5242880\r\n\r\n{" << false << "error" << tooLarge << false;
    // Answered: its limit passing later is no news.
    QTest::newRow("200, then the limit passes") << ok + "Content-Length: 0\r\n\r\n"
                                                << true << "answer"
                                                << "" << true;
}

void TestTcurl::everyRequestEndsOnce()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, holds);
    QFETCH(QString, outcome);
    QFETCH(QString, text);
    QFETCH(bool, outlived);
    // The exact bytes come from a server in a process of its own, whose
    // writes go on whatever this one does.
    server.answer = LoginServer::Answer::Interim;
    // Used only for rows with raw bytes; otherwise the in-process server answers.
    LoginServerProcess remote;
    QString url = baseUrl();
    // A row with raw bytes gets its own process that writes them as given, with the remote's port
    // pinned.
    if (!raw.isEmpty()) {
        QVERIFY(remote.startRaw(dir.filePath(QStringLiteral("usual.pem")),
                                dir.filePath(QStringLiteral("usual.key")), raw, holds));
        const QString key = QStringLiteral("127.0.0.1:%1").arg(remote.port());
        // The remote serves the usual key pair, so the usual fingerprint is pinned under its own
        // key.
        QVERIFY(CertificatePins::setPin(key, fingerprintOf(QStringLiteral("usual"))));
        url = QStringLiteral("https://") + key;
    }

    // Counts logged messages carrying this text; the row requires none, so no request was ended
    // twice.
    MessageCounter doubleErrors(QStringLiteral("this method must only be called once"));
    tcurl client;
    // Three seconds, long enough that only the interim rows reach it.
    client.setTimeLimit(3000);
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    QSignalSpy timeouts(&client, &tcurl::timedOut);
    client.post(url, QStringLiteral("ida"), QStringLiteral("pw"));
    // Started after the request's own timer with the same limit: once it
    // has fired, so would the request's.
    QTimer limitPassed;
    // Single-shot and precise, so it fires no earlier than the request's own timer with the same
    // limit.
    limitPassed.setSingleShot(true);
    limitPassed.setTimerType(Qt::PreciseTimer);
    QSignalSpy passed(&limitPassed, &QTimer::timeout);
    // Started after post, so it runs behind the request's own timer.
    limitPassed.start(client.timeLimit());
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() + errors.count() + timeouts.count() > 0, 20000);
    // For rows that outlive the limit, the check waits until the limit has passed before counting.
    if (outlived)
        QVERIFY(passed.count() > 0 || passed.wait(TestLimits::waitMs));
    // 300 ms more, for any second report that might follow.
    QTest::qWait(300);

    // Exactly one report per request, whichever kind it is.
    QCOMPARE(answers.count() + errors.count() + timeouts.count(), 1);
    QSignalSpy &ended = outcome == QLatin1String("answer")  ? answers
                        : outcome == QLatin1String("error") ? errors
                                                            : timeouts;
    QCOMPARE(ended.count(), 1);
    // The report is the tag, then the row's text.
    QCOMPARE(ended.first().at(0).toString(), QLatin1Char('<') + url + " ida>" + text);
    QCOMPARE(doubleErrors.count(), 0);
}

void TestTcurl::cancelEndsWithoutReport()
{
    // The server never answers, so only the time limit or cancel can end the request.
    server.answer = LoginServer::Answer::Never;
    tcurl client;
    // An 800 ms limit keeps the wait short.
    client.setTimeLimit(800);
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    QSignalSpy timeouts(&client, &tcurl::timedOut);
    client.post(baseUrl(), QStringLiteral("gus"), QStringLiteral("pw"));
    // Waits until the first request is at the server, so cancel hits a request in flight.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 20000);
    client.cancel();
    // The second request runs under the same 800 ms limit and times out.
    client.post(baseUrl(), QStringLiteral("gus"), QStringLiteral("pw2"));
    QVERIFY(timeouts.wait(TestLimits::waitMs));
    // 1.5 s outlasts the first request's 800 ms limit, had it still been armed.
    QTest::qWait(1500);
    // Only the second request timed out; the first ended without a word.
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(errors.count() + answers.count(), 0);
}

void TestTcurl::requestRightAfterCancel_data()
{
    // The third row pins "other" while the usual certificate is served, so the second request must
    // meet its own refusal.
    QTest::addColumn<bool>("otherProcess");
    QTest::addColumn<QString>("pinned");
    QTest::newRow("server in this process") << false << "usual";
    QTest::newRow("server in another process, certificate pinned") << true << "usual";
    QTest::newRow("server in another process, certificate changed") << true << "other";
}

// A reload and a Verify in one event-loop turn: the second request gets its
// own certificate check, and its own question for a changed certificate.
void TestTcurl::requestRightAfterCancel()
{
    QFETCH(bool, otherProcess);
    QFETCH(QString, pinned);
    LoginServerProcess remote;
    QString url = baseUrl();
    QString key = serverKey();
    if (otherProcess) {
        // The remote serves the usual key pair with the same body as the in-process server.
        QVERIFY(remote.start(dir.filePath(QStringLiteral("usual.pem")),
                             dir.filePath(QStringLiteral("usual.key")), server.body));
        key = QStringLiteral("127.0.0.1:%1").arg(remote.port());
        url = QStringLiteral("https://") + key;
    }
    // A clean pin file with a single record for whichever server is in use.
    QFile::remove(CertificatePins::filePath());
    QVERIFY(CertificatePins::setPin(key, fingerprintOf(pinned)));
    // Login bodies as seen by whichever server is in use, in arrival order.
    const auto logins = [&] {
        if (otherProcess)
            return remote.requests();
        QByteArrayList bodies;
        for (const ReceivedRequest &request : qAsConst(server.requests))
            bodies << request.body;
        return bodies;
    };

    tcurl client;
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    QSignalSpy refusals(&client, &tcurl::certificateRefused);
    // post, cancel and post again, with no turn of the event loop between them.
    client.post(url, QStringLiteral("hal"), QStringLiteral("first"));
    client.cancel();
    client.post(url, QStringLiteral("hal"), QStringLiteral("second"));
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() + errors.count() + refusals.count() > 0, 20000);
    QTest::qWait(100);
    // Prints the first error's text if one arrived.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    if (pinned == QLatin1String("usual")) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(refusals.count(), 0);
        // Only one login reaches the server, and the check below shows it is the second.
        QTRY_COMPARE_WITH_TIMEOUT(logins().size(), 1, 20000);
        QVERIFY(logins().first().endsWith("userPWD=second"));
    } else {
        QCOMPARE(refusals.count(), 1);
        // The refusal's recorded fingerprint is the one pinned for this key.
        QCOMPARE(refusals.first().at(3).toString(), fingerprintOf(pinned));
        QCOMPARE(answers.count(), 0);
        // Refused in the handshake, so no login body reached the remote.
        QVERIFY(logins().isEmpty());
    }
}

void TestTcurl::runawayServerCostsNothing_data()
{
    QTest::addColumn<QString>("mode"); // of tls_login_server.py
    QTest::addColumn<int>("headerMiB");
    QTest::addColumn<int>("requests");
    // Each server's name, its mode and its header size in MiB; only the 64 MiB row has no mode.
    const struct
    {
        const char *name;
        const char *mode;
        int headerMiB;
    } servers[] = {
        {"header lines without end", "lines", 0},
        {"one header line without end", "line", 0},
        {"64 MiB of header lines", "", 64},
        {"a body without end", "body", 0},
    };
    // Four servers, each asked once and six times in a row: eight rows.
    for (const auto &server : servers) {
        for (const int requests : {1, 6})
            QTest::addRow("%s, %d in a row", server.name, requests)
                << server.mode << server.headerMiB << requests;
    }
}

// Whatever a server sends, and however often it is asked: one report per
// request, the window's loop turning, and once the last report is in, no
// login thread left and the memory back.
void TestTcurl::runawayServerCostsNothing()
{
    QFETCH(QString, mode);
    QFETCH(int, headerMiB);
    QFETCH(int, requests);
    LoginServerProcess remote;
    // The remote is started with the row's header size and mode, and the usual key pair.
    QVERIFY(remote.start(dir.filePath(QStringLiteral("usual.pem")),
                         dir.filePath(QStringLiteral("usual.key")), server.body, headerMiB, mode));
    const QString key = QStringLiteral("127.0.0.1:%1").arg(remote.port());
    QVERIFY(CertificatePins::setPin(key, fingerprintOf(QStringLiteral("usual"))));
    // /proc/self/task holds one entry per thread of this process, so its size is the thread count.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };

    // Bumped only by a timer in this thread, so it counts how often the event loop got to run.
    int turns = 0;
    const qint64 residentBefore = residentKiB();
    qint64 residentPeak = residentBefore;
    QTimer counter;
    // Each tick also samples the resident size, so the peak covers the whole exchange and not only
    // its end.
    connect(&counter, &QTimer::timeout, this, [&] {
        ++turns;
        residentPeak = qMax(residentPeak, residentKiB());
    });
    // A tick every 10 ms.
    counter.start(10);
    const int threadsBefore = threads();

    tcurl client;
    // A 4 s limit ends the servers that send without end but never reach a cap.
    client.setTimeLimit(4000);
    QSignalSpy answers(&client, &tcurl::messageReady);
    QSignalSpy errors(&client, &tcurl::errorReady);
    QSignalSpy timeouts(&client, &tcurl::timedOut);
    const auto reports = [&] { return answers.count() + errors.count() + timeouts.count(); };
    // The i-th report is awaited before the next request goes out, so the requests run one after
    // another.
    for (int i = 1; i <= requests; ++i) {
        client.post(QStringLiteral("https://") + key, QStringLiteral("kim"), QStringLiteral("pw"));
        QTRY_COMPARE_WITH_TIMEOUT(reports(), i, TestLimits::waitMs);
    }
    const int turnsAtEnd = turns;
    // At 10 ms a tick, 30 more ticks mean about 300 ms of a loop still turning after the last
    // report.
    QTRY_VERIFY_WITH_TIMEOUT(turns > turnsAtEnd + 30, TestLimits::waitMs);
    // Printed on failure and at the end, to show the memory and thread figures.
    const auto figures = [&] {
        return QStringLiteral("peak +%1 KiB, now +%2 KiB, %3 threads (%4 before)")
            .arg(residentPeak - residentBefore)
            .arg(residentKiB() - residentBefore)
            .arg(threads())
            .arg(threadsBefore);
    };
    // Waits until tcurl::loginsRunning() is zero, the thread count is no higher than before, and
    // resident growth is under 16 MiB.
    QTRY_VERIFY2_WITH_TIMEOUT(
        tcurl::loginsRunning() == 0 && threads() <= threadsBefore
            && (!residentSizeTellsWhatIsHeld || residentKiB() - residentBefore < 16 * 1024),
        qPrintable(figures()), TestLimits::waitMs);
    // One report per request, no more.
    QCOMPARE(reports(), requests);
    // None of these servers sends a usable answer.
    QCOMPARE(answers.count(), 0);
    // Even at the peak, resident growth stays under 64 MiB.
    QVERIFY2(!residentSizeTellsWhatIsHeld || residentPeak - residentBefore < 64 * 1024,
             qPrintable(figures()));
    qInfo("%s", qPrintable(figures()));
}

void TestTcurl::tabTurnsAnswersIntoPolicies()
{
    QTemporaryDir settingsDir;
    // Settings written by the tab go under the temporary directory and vanish with it.
    AppState::settingsFile = settingsDir.filePath(QStringLiteral("printer.cfg"));
    std::unique_ptr<tOptionModel> model;
    // Loads the tab's fixture model; the options lambda below reads the current choices from it.
    QVERIFY(useFixtureModel(model, "snttab-basic.ppd"));

    // Records each message box the tab shows as a title and text pair.
    MessageRecorder boxes;
    OwnerStub owner;
    auto *tab = new SNTTab(&owner);
    tab->reload();
    auto *toggle = named<TolButtonGroup>(tab, QStringLiteral("butGroupSNT"));
    auto *serverEdit = named<QLineEdit>(tab, QStringLiteral("lnEditSNTServer"));
    auto *portEdit = named<QLineEdit>(tab, QStringLiteral("lnEditSNTPort"));
    auto *verify = named<QPushButton>(tab, QStringLiteral("butSNTVerify"));
    toggle->pushButton(1)->click();
    serverEdit->setText(QStringLiteral("127.0.0.1"));
    // The in-process server's port, with the usual certificate pinned in init.
    portEdit->setText(QString::number(server.serverPort()));
    named<QLineEdit>(tab, QStringLiteral("lnEditSNTUser"))->setText(QStringLiteral("carla"));
    named<QLineEdit>(tab, QStringLiteral("lnEditSNTPassword"))->setText(QStringLiteral("pw"));

    // The three policy options, in the order the checks list them.
    const auto options = [] {
        return QStringList {current(QStringLiteral("SNTColorMode")),
                            current(QStringLiteral("SNTTonerlite")),
                            current(QStringLiteral("SNTDuplex"))};
    };

    // Accepted login with policies.
    server.status = "200 OK";
    server.body = R"({"Policies":{"JE.FullColorPrint":"ON","DR.TonerliteRestriction":"PV.Off",)"
                  R"("DR.DuplexRestriction":"PV.On"}})";
    // Marking before the first Verify; after an accepted login, marking no longer flags anything.
    tab->markCustomConstraints();
    QVERIFY(verify->isEnabled());
    verify->click();
    // One box per Verify, so the box count shows which login has ended.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 20000);
    // JE.FullColorPrint ON gives colour On, DR.TonerliteRestriction PV.Off gives Off, and
    // DR.DuplexRestriction PV.On gives On.
    QCOMPARE(options(), QStringList({"On", "Off", "On"}));
    // The colour choice was passed on to the owner exactly once.
    QCOMPARE(owner.colourCouplings, 1);
    QVERIFY(boxes.boxes[0].second.startsWith(QLatin1String("Server and user credentials")));
    tab->markCustomConstraints();
    // After an accepted login, markCustomConstraints leaves nothing marked.
    QVERIFY(!tab->isConstraintMarked());

    // Refused login: no policies, all off.
    server.body = R"({"Result":"INVALID_USER_NAME_OR_PASSWORD"})";
    // The refused login must turn every policy option off.
    verify->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, 20000);
    QCOMPARE(options(), QStringList({"Off", "Off", "Off"}));
    QCOMPARE(boxes.boxes[1].second,
             QStringLiteral("Login failed. The user name or password you entered is incorrect."));
    tab->markCustomConstraints();
    // After the refused login, marking flags the constraints again.
    QVERIFY(tab->isConstraintMarked());

    // Accepted again, then the server goes away: the last policies stay.
    server.body = R"({"Policies":{"JE.FullColorPrint":"OFF","DR.TonerliteRestriction":"PV.On"}})";
    verify->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 3, 20000);
    // FullColorPrint OFF gives Off, Tonerlite PV.On gives On, and Duplex, absent from this answer,
    // is Off.
    QCOMPARE(options(), QStringList({"Off", "On", "Off"}));
    // Points the tab at a port with nothing listening.
    portEdit->setText(QString::number(closedPort()));
    verify->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 4, 20000);
    // A failed connection shows a box with the tab's title and a connection message.
    QCOMPARE(boxes.boxes[3], qMakePair(QStringLiteral("Sentrel"),
                                       QStringLiteral("Unable to connect to the server.")));
    // The failed connection leaves the last accepted policies in place.
    QCOMPARE(options(), QStringList({"Off", "On", "Off"}));
    tab->markCustomConstraints();
    // The constraints stay marked after the failed connection as well.
    QVERIFY(tab->isConstraintMarked());

    forgetPrinter();
}

VM_TEST_MAIN(TestTcurl)
#include "tst_tcurl.moc"
