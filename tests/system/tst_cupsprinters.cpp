// The CUPS and child-process layer against a private cupsd: which queues are
// the maker's, their device and status, PPD fetching, and the lpstat and
// lpoptions runs.
#include "HangGuard.h"
#include "SandboxCups.h"
#include "TestLimits.h"
#include "TestMain.h"

#include "model/tChoice.h"
#include "model/tOption.h"
#include "model/tOptionModel.h"
#include "system/CommandRunner.h"
#include "system/CupsConnection.h"
#include "system/CupsPrinters.h"
#include "system/CupsWorker.h"
#include "system/FetchedPpd.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

// Exercises the printer listing, status, PPD and child-process code against a sandboxed CUPS
// daemon that initTestCase starts once with ten queues, three of which share one PPD under an
// ordinary, a shell-hostile and a UTF-8 name. Before libcups is first used, HOME, TMPDIR, the
// locale and the current folder are pointed at private temporary folders, so user defaults,
// fetched PPDs and any stray files land where the tests can inspect them. Many tests put a folder
// of small shell scripts first on PATH to record arguments, serve canned lpstat output or slow a
// child down. After every test, cleanup restores PATH, CUPS_SERVERROOT, both time limits and a
// frozen daemon. Tests that add queues, instances or PPD changes undo them at their end, because
// later tests count rows against the original ten queues and five maker queues.
Q_DECLARE_METATYPE(ChildOutput)

// What a worker is stopped in the middle of, and what holds it there.
enum class WorkerRequest { Listing, Model, Keywords, Names, Statuses, Write };
// Registering the enum lets QTest::addColumn and QFETCH carry it through the data table of
// stopEndsTheRequestUnderWay.
Q_DECLARE_METATYPE(WorkerRequest)

namespace {

// Would create files named "pwned*" in the current folder if it reached a shell.
const QString hostileName =
    QStringLiteral("Evil;touch${IFS}pwned&`touch${IFS}pwned2`$(touch${IFS}pwned3)");
// A real queue in the sandbox with a non-ASCII name, so listing, status and model building are all
// checked with text that is not plain ASCII.
const QString utf8Name = QString::fromUtf8("B\xc3\xbcro-Drucker");

// Hidden and system entries are included, so a test that expects an empty folder notices any file
// at all, such as a leftover PPD or a file made by a shell.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// Order and duplicates are kept, which the tests rely on when they compare CUPS order and count
// instance rows.
QStringList namesOf(const QList<MakerPrinter> &printers)
{
    QStringList names;
    for (const MakerPrinter &printer : printers)
        names << printer.name;
    return names;
}

// Prefixes a shell shebang and makes the file executable by its owner only, which is enough for it
// to run once its folder comes first on PATH.
void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

// Each private slot is run by QtTest in declaration order, with cleanup after each one; the
// members below are shared by every test.
class CupsPrintersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QTemporaryDir can fail to create its folder, and every later step depends on all four
        // folders existing.
        QVERIFY(home.isValid() && tmp.isValid() && work.isValid() && stubs.isValid());
        // libcups reads these once, at its first call.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        qputenv("LANG", "C");
        qputenv("LC_ALL", "C");
        // Kept so that cleanup can restore PATH, and so that stub scripts can be placed ahead of
        // it or can call the real programs through it.
        originalPath = qgetenv("PATH");
        // The work folder is the current folder, so any file that a shell creates while running a
        // command with the hostile queue name would appear in it.
        QDir::setCurrent(work.path());

        // The sandbox maps each PPD file to a queue name; queue-tolvane.ppd backs Q1, the hostile
        // name and the UTF-8 name, and later tests expect exactly Q1, Rbor, Two and those two
        // names to be listed as the maker's queues.
        QVERIFY2(cups.start({{"queue-tolvane.ppd", "Q1"},
                             {"queue-foreign.ppd", "Foreign"},
                             {"queue-rbor.ppd", "Rbor"},
                             {"queue-trailingblank.ppd", "Blank"},
                             {"queue-lowercase.ppd", "Lower"},
                             {"queue-mfgupper.ppd", "MfgUpper"},
                             {"queue-nofilter.ppd", "NoFilter"},
                             {"queue-twofilters.ppd", "Two"},
                             {"queue-tolvane.ppd", hostileName},
                             {"queue-tolvane.ppd", utf8Name}}),
                 qPrintable(cups.errorText()));
    }

    // Runs after every test function, whether it passed or failed, so that a frozen daemon, a stub
    // PATH or a shortened limit cannot leak into the next test.
    void cleanup()
    {
        cups.thaw();
        qputenv("PATH", originalPath);
        qunsetenv("CUPS_SERVERROOT");
        // These are the limits that tests which do not change them rely on; lpoptionsFailures and
        // stopEndsTheRequestUnderWay both change them.
        CommandRunner::setTimeoutMs(30000);
        CupsConnection::setAnswerLimitMs(10000);
    }

    void listsExactlyTheMakersQueuesInCupsOrder()
    {
        const MakerPrinterListing listing = listMakerPrinters(connection);
        const QStringList listed = namesOf(listing.printers);
        const QSet<QString> expected {"Q1", "Rbor", "Two", hostileName, utf8Name};
        // Comparing as sets ignores order and duplicates; the size check that follows catches a
        // queue listed twice.
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), expected);
        QCOMPARE(listed.size(), expected.size()); // two matching filters: one row

        // lpstat -e lists the destinations in the order CUPS keeps them.
        const CommandResult lpstat = CommandRunner::run("lpstat", {"-e"});
        QVERIFY(lpstat.succeeded());
        QStringList cupsOrder;
        // Only the expected names are kept, in lpstat's order, so the listing must follow CUPS
        // order and not, for example, an alphabetical order.
        for (const QString &line : QString::fromUtf8(lpstat.standardOutput).split('\n'))
            if (expected.contains(line.trimmed()))
                cupsOrder << line.trimmed();
        QCOMPARE(listed, cupsOrder);

        // knownPrinters covers every queue CUPS reported, including those that are not the
        // maker's, and it must match what cupsPrinterSet reads.
        const QSet<QString> all {"Q1",       "Foreign",  "Rbor", "Blank",     "Lower",
                                 "MfgUpper", "NoFilter", "Two",  hostileName, utf8Name};
        QCOMPARE(listing.knownPrinters, all);
        QCOMPARE(cupsPrinterSet(connection), all);
    }

    void destinationIsTheDeviceUri()
    {
        const MakerPrinterListing listing = listMakerPrinters(connection);
        QVERIFY(!listing.printers.isEmpty());
        for (const MakerPrinter &printer : listing.printers)
            QCOMPARE(printer.deviceUri, QString("file:///dev/null"));
        // lpstat shows the same device with the scheme of a file URI cut off.
        const CommandResult lpstat = CommandRunner::run("lpstat", {"-v", "Q1"});
        QVERIFY(lpstat.succeeded());
        QCOMPARE(QString::fromUtf8(lpstat.standardOutput).trimmed(),
                 QString("device for Q1: ///dev/null"));
    }

    void statusFollowsTheQueue()
    {
        QCOMPARE(printerStatus("Q1"), QString("Idle"));
        QCOMPARE(printerStatus(utf8Name), QString("Idle"));
        // cups.run issues the command against the sandbox daemon; a disabled queue must read as
        // Paused, and once it is enabled again it must read as Idle.
        QVERIFY(cups.run("cupsdisable", {"Q1"}));
        QCOMPARE(printerStatus("Q1"), QString("Paused"));
        QVERIFY(cups.run("cupsenable", {"Q1"}));
        QCOMPARE(printerStatus("Q1"), QString("Idle"));
        // lpstat writes nothing to standard output for an unknown queue.
        QCOMPARE(printerStatus("NoSuchQueue"), QString());
    }

    // The rows fix the rules of lpstatStatusWord. idle is checked before printing; the words are
    // matched with their exact case; German "druckt " needs its trailing blank; the text stops at
    // a NUL; when no word matches, the line breaks are dropped but tabs are kept. The last two
    // rows show that the 1022-character cut is counted after line breaks are removed.
    void statusWords_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("status");
        QTest::newRow("idle") << QByteArray("printer Q1 is idle.  enabled since x\n") << "Idle";
        QTest::newRow("printing") << QByteArray("printer Q1 now printing Q1-3.\n") << "Printing";
        QTest::newRow("Paused on the second line")
            << QByteArray("printer Q1 disabled since x -\n\tPaused\n") << "Paused";
        QTest::newRow("idle wins over printing")
            << QByteArray("printer idle now printing Q1-3.\n") << "Idle";
        QTest::newRow("French paused") << QByteArray("l'imprimante Q1 est d\xc3\xa9sactiv\xc3\xa9"
                                                     "e depuis x\n")
                                       << "Paused";
        QTest::newRow("German printing needs its blank")
            << QByteArray("Drucker Q1 druckt Q1-3.\n") << "Printing";
        QTest::newRow("German word without its blank")
            << QByteArray("Drucker Q1 druckt") << "Drucker Q1 druckt";
        QTest::newRow("capitals do not match")
            << QByteArray("Idle\nPrinting\npaused\n") << "IdlePrintingpaused";
        QTest::newRow("no word: lines joined")
            << QByteArray("printer Q1 is\n\tsomething else\n") << "printer Q1 is\tsomething else";
        // Every word lpstat may use, each in a line of its own language.
        const struct
        {
            const char *row;
            const char *output; // UTF-8
            const char *status;
        } languages[] = {
            {"Spanish idle", "la impresora Q1 est\xc3\xa1 inactiva.", "Idle"},
            {"Italian idle", "la stampante Q1 \xc3\xa8 inattiva.", "Idle"},
            {"Portuguese idle (inativa)", "a impressora Q1 est\xc3\xa1 inativa.", "Idle"},
            {"French idle", "l'imprimante Q1 est inactive.", "Idle"},
            {"German idle (inaktiv)", "Drucker Q1 ist inaktiv.", "Idle"},
            {"Italian idle (in attesa)", "la stampante Q1 \xc3\xa8 in attesa.", "Idle"},
            {"German idle (Leerlauf)", "Drucker Q1 ist im Leerlauf.", "Idle"},
            {"German idle (leerlauf)", "Drucker Q1: leerlauf.", "Idle"},
            {"Portuguese idle (ociosa)", "a impressora Q1 est\xc3\xa1 ociosa.", "Idle"},
            {"German paused", "Drucker Q1 deaktiviert seit x", "Paused"},
            {"Italian paused", "la stampante Q1 \xc3\xa8 disabilitata da x", "Paused"},
            {"Portuguese paused", "a impressora Q1 est\xc3\xa1 desativada desde x", "Paused"},
            {"Italian printing", "la stampante Q1 sta stampando Q1-3.", "Printing"},
            {"Spanish printing", "la impresora Q1 est\xc3\xa1 imprimiendo Q1-3.", "Printing"},
            {"French printing", "l'imprimante Q1 est en cours d'impression de Q1-3.", "Printing"},
            {"Portuguese printing", "a impressora Q1 est\xc3\xa1 imprimindo Q1-3.", "Printing"},
        };
        // The UTF-8 bytes are passed in unchanged, so the matching has to work on the decoded text
        // of accented words such as "desactivée".
        for (const auto &language : languages)
            QTest::newRow(language.row) << QByteArray(language.output) << language.status;
        // Empty output gives an empty string, not an error text.
        QTest::newRow("nothing") << QByteArray() << "";
        // The explicit length of 8 keeps the NUL and the "idle" after it inside the array; the
        // status shows that text after a NUL is ignored.
        QTest::newRow("stops at a NUL") << QByteArray("abc\0idle", 8) << "abc";
        // Without the newline, 600 x plus 422 y make 1022 characters, so "idle" starts just past
        // the cut and the result is those 1022 characters.
        QTest::newRow("idle past the first 1022 characters")
            << QByteArray(600, 'x') + "\n" + QByteArray(422, 'y') + "idle"
            << QString(600, 'x') + QString(422, 'y');
        // Without the three newlines, 600 plus 418 is 1018 characters, and "idle" fills positions
        // 1019 to 1022, inside the cut; counted in raw bytes it would run past 1022.
        QTest::newRow("idle within the first 1022 characters")
            << QByteArray(600, 'x') + "\n\n\n" + QByteArray(418, 'y') + "idle"
            << "Idle";
    }

    void statusWords()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, status);
        // The bytes are first turned into text and then searched for a status word, the same two
        // steps that real lpstat output goes through.
        QCOMPARE(lpstatStatusWord(lpstatOutputText(output)), status);
    }

    // The rows show that one lpstat output is split into one entry per queue, and each name is
    // matched exactly. Q1 does not take Q10's entry, a name absent from the output gets an empty
    // string, and a queue named "printer" is not confused with the leading word of each entry.
    void oneStatusRunForAllQueues_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("statuses");
        QTest::newRow("matched by name, not by order")
            << QByteArray("printer Q10 is idle.  enabled since x\n"
                          "printer Q1 disabled since x -\n\tPaused\n"
                          "printer Other now printing Other-3.  enabled since x\n")
            << QStringList({"Q1", "Q10", "Other"}) << QStringList({"Paused", "Idle", "Printing"});
        QTest::newRow("a queue lpstat does not list")
            << QByteArray("printer Q1 is idle.  enabled since x\n") << QStringList({"Gone", "Q1"})
            << QStringList({"", "Idle"});
        QTest::newRow("a queue named like a word of the sentence")
            << QByteArray("printer printer disabled since x -\n\treason unknown\n"
                          "printer Q1 is idle.  enabled since x\n")
            << QStringList({"Q1", "printer"})
            << QStringList({"Idle", "printer printer disabled since x -\treason unknown"});
        QTest::newRow("no word: the entry's lines joined")
            << QByteArray("printer Q1 is\n\tsomething else\nprinter Q2 is idle.\n")
            << QStringList({"Q1", "Q2"}) << QStringList({"printer Q1 is\tsomething else", "Idle"});
        // "printer Q1 " is 11 characters, and with 1011 x it fills the 1022-character cut, so Q1's
        // "idle" is lost while Q2's entry is read on its own.
        QTest::newRow("cut after 1022 characters of its own entry")
            << QByteArray("printer Q1 " + QByteArray(1011, 'x') + "idle\nprinter Q2 is idle.\n")
            << QStringList({"Q1", "Q2"})
            << QStringList({"printer Q1 " + QString(1011, 'x'), "Idle"});
    }

    void oneStatusRunForAllQueues()
    {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, names);
        QFETCH(QStringList, statuses);
        // The stub lpstat prints this file, so each data row controls the output exactly.
        const QString printed = stubs.path() + "/printed";
        QFile file(printed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(output);
        file.close();
        // The stub appends its arguments to a .runs file before printing the canned output, so the
        // test can count how often lpstat ran and with what arguments.
        writeScript(stubs.path() + "/lpstat", "echo \"$@\" >> '" + QFile::encodeName(printed)
                                                  + ".runs'\ncat '" + QFile::encodeName(printed)
                                                  + "'");
        // Clears the record left by the previous data row.
        QFile::remove(printed + ".runs");
        qputenv("PATH", QFile::encodeName(stubs.path()) + ":" + originalPath);

        QCOMPARE(printerStatuses(names), statuses);
        QFile runs(printed + ".runs");
        QVERIFY(runs.open(QIODevice::ReadOnly));
        // A single "-p" line proves that all names, three in the first row, were served by one
        // lpstat run.
        QCOMPARE(runs.readAll(), QByteArray("-p\n"));
    }

    void statusesOfTheSandbox()
    {
        QVERIFY(cups.run("cupsdisable", {"Rbor"}));
        // The unknown queue gets an empty string, while the queues that exist get their real
        // states, including Rbor paused just before.
        QCOMPARE(printerStatuses({"Q1", "Rbor", hostileName, utf8Name, "NoSuchQueue"}),
                 QStringList({"Idle", "Paused", "Idle", "Idle", ""}));
        QVERIFY(cups.run("cupsenable", {"Rbor"}));
        // With this PATH, lpstat cannot be found, and every requested name then gets the same
        // error text instead of an empty string.
        qputenv("PATH", QFile::encodeName(stubs.path() + "/empty"));
        const QString failed("Error: Printer does not exist or lpstat failed.");
        QCOMPARE(printerStatuses({"Q1", "Rbor"}), QStringList({failed, failed}));
    }

    void listingFollowsAChangedPpd()
    {
        // Two is a maker queue while it has queue-twofilters.ppd; swapping in queue-foreign.ppd
        // must drop it, and swapping back must restore it.
        QVERIFY(namesOf(listMakerPrinters(connection).printers).contains("Two"));
        // CUPS compares with the time of the last fetch, in whole seconds.
        QTest::qWait(1100);
        QVERIFY(
            cups.run("lpadmin", {"-p", "Two", "-P", SandboxCups::dataFile("queue-foreign.ppd")}));
        QVERIFY(!namesOf(listMakerPrinters(connection).printers).contains("Two"));
        QTest::qWait(1100);
        QVERIFY(cups.run("lpadmin",
                         {"-p", "Two", "-P", SandboxCups::dataFile("queue-twofilters.ppd")}));
        QVERIFY(namesOf(listMakerPrinters(connection).printers).contains("Two"));
    }

    // A refill fetches the PPDs of the queues that are new or changed
    // (counted in the daemon's access log) and no other; the rest of the
    // table (devices, instances) is as fresh as ever.
    void refillFetchesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("fetched");
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("an instance added") << "instance" << 0;
        // Where libcups reads the server's instances from.
        QTest::newRow("an instance in the server root's file") << "server instance" << 0;
        QTest::newRow("a PPD changed") << "ppd" << 1;
        QTest::newRow("a queue added") << "queue" << 1;
        // Replaced again within the second of the last listing: the same
        // change time, another PPD.
        QTest::newRow("a PPD changed in the listing's second") << "ppd again" << 1;
    }

    void refillFetchesOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(int, fetched);
        // The leading space matches the "name device" format that listedRows builds.
        const QString dev = QStringLiteral(" file:///dev/null");
        // CUPS keeps the time of a change in whole seconds: a listing in the
        // second of a change trusts nothing it learnt then.
        QTest::qWait(1100);
        // Waits for the clock to enter a new second and changes the PPD there, so the listing
        // below and the replacement further down are likely to share one change time.
        if (change == "ppd again") {
            const time_t second = time(nullptr);
            QVERIFY(QTest::qWaitFor([second] { return time(nullptr) != second; }));
            QVERIFY(cups.run("lpadmin",
                             {"-p", "Two", "-P", SandboxCups::dataFile("queue-twofilters.ppd")}));
        }
        // The baseline listing also fetches whatever is stale, so the counted listing below can
        // only fetch what this row changes.
        QStringList expected = listedRows();
        QVERIFY(expected.contains("Two" + dev));
        // Lives until the end of the test; cleanup unsets CUPS_SERVERROOT, so the variable does
        // not point at a removed folder in later tests.
        QTemporaryDir serverRoot;
        if (change == "instance") {
            QVERIFY(CommandRunner::run("lpoptions", {"-p", "Rbor/draft", "-o", "Duplex=None"})
                        .succeeded());
            // An instance adds a second identical row; inserting it at the first Rbor row places
            // it next to its queue, where the listing puts it.
            expected.insert(expected.indexOf("Rbor" + dev), "Rbor" + dev);
        } else if (change == "server instance") {
            QFile file(serverRoot.filePath("lpoptions"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Dest Rbor/site Duplex=None\n");
            file.close();
            qputenv("CUPS_SERVERROOT", QFile::encodeName(serverRoot.path()));
            expected.insert(expected.indexOf("Rbor" + dev), "Rbor" + dev);
        } else if (change.startsWith("ppd")) {
            QVERIFY(cups.run("lpadmin",
                             {"-p", "Two", "-P", SandboxCups::dataFile("queue-foreign.ppd")}));
            // With the foreign PPD, Two is no longer the maker's queue, so its row must disappear,
            // and fetching that PPD is the one fetch counted.
            expected.removeAll("Two" + dev);
        } else if (change == "queue") {
            // The new queue's PPD has never been fetched, so it accounts for the single expected
            // fetch.
            QVERIFY(cups.addQueue("queue-tolvane.ppd", "Fresh"));
        }
        // The count is read before the listing, so the difference covers only what this listing
        // fetched.
        const int before = cups.ppdRequests();
        QStringList listed = listedRows();
        // The daemon logs a fetch once it has sent the answer: on a busy
        // machine the line can trail the listing that read it.
        QTRY_COMPARE_WITH_TIMEOUT(cups.ppdRequests() - before, fetched, TestLimits::waitMs);
        // Only Fresh's presence is checked, exactly once, before the rest of the rows are compared
        // in order.
        if (change == "queue")
            QCOMPARE(listed.removeAll("Fresh" + dev), 1);
        QCOMPARE(listed, expected);

        // The undo steps return the sandbox to its starting state for the next row; the wait makes
        // the restored PPD's change time differ from the one just listed.
        if (change == "instance")
            QVERIFY(CommandRunner::run("lpoptions", {"-x", "Rbor/draft"}).succeeded());
        QTest::qWait(1100);
        if (change.startsWith("ppd"))
            QVERIFY(cups.run("lpadmin",
                             {"-p", "Two", "-P", SandboxCups::dataFile("queue-twofilters.ppd")}));
        if (change == "queue")
            QVERIFY(cups.run("lpadmin", {"-x", "Fresh"}));
    }

    void hostileNameReachesNoShell()
    {
        // The hostile name goes through listing, status, lpoptions and model building in turn, and
        // each would have to pass it unsplit for these checks to hold.
        const MakerPrinterListing listing = listMakerPrinters(connection);
        QVERIFY(namesOf(listing.printers).contains(hostileName));
        QCOMPARE(printerStatus(hostileName), QString("Idle"));
        QVERIFY(runLpoptions(hostileName, {{"Duplex", "None"}}).succeeded());
        QVERIFY(buildPrinterModel(hostileName, connection) != nullptr);
        // The work folder is the current folder, so it stays empty only if no step handed the name
        // to a shell that ran the embedded commands.
        QCOMPARE(entriesOf(work.path()), QStringList());
    }

    void lpoptionsArgumentsStayWhole()
    {
        const QString record = stubs.path() + "/arguments";
        // The stub writes each argument it receives on its own line, so a split or re-quoted
        // argument would show up as extra or changed lines.
        writeScript(stubs.path() + "/lpoptions",
                    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toLocal8Bit()
                        + "'");
        qputenv("PATH", QFile::encodeName(stubs.path()) + ":" + originalPath);

        const CommandResult result =
            runLpoptions(hostileName, {{"Duplex", "None"}, {"Note", "a b \"c\" 'd'"}});
        QVERIFY(result.succeeded());
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The expected list is "-p" and the queue name, then "-o" with key=value for each option
        // in order, and the quotes and spaces of the Note value are kept intact.
        QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"-p", hostileName, "-o", "Duplex=None", "-o", "Note=a b \"c\" 'd'"}));
    }

    void lpoptionsWritesTheUsersDefaults()
    {
        // This runs the real lpoptions, which writes to HOME/.cups/lpoptions, and initTestCase
        // pointed HOME at a temporary folder.
        const CommandResult result =
            runLpoptions("Q1", {{"Duplex", "DuplexNoTumble"}, {"MediaType", "Heavy"}});
        QVERIFY2(result.succeeded(), result.standardError.constData());
        const QString path = home.path() + "/.cups/lpoptions";
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString text = QString::fromUtf8(file.readAll());
        // The multiline flag lets ^ match at the start of any line, so the Q1 destination line
        // must begin with "Dest Q1 " and carry the duplex choice.
        QVERIFY2(text.contains(QRegularExpression("^Dest Q1 .*Duplex=DuplexNoTumble",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(text));
        QVERIFY(text.contains("MediaType=Heavy"));
    }

    void lpoptionsFailures_data()
    {
        // "kill -SEGV $$" makes the shell crash itself, and "exec sleep 20" replaces the shell
        // with sleep, so the 300 ms limit below ends a process that would otherwise run for 20
        // seconds.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("finishedInTime");
        QTest::newRow("error status") << QByteArray("exit 3") << true;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << true;
        QTest::newRow("never ends") << QByteArray("exec sleep 20") << false;
    }

    void lpoptionsFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, finishedInTime);
        writeScript(stubs.path() + "/lpoptions", script);
        qputenv("PATH", QFile::encodeName(stubs.path()) + ":" + originalPath);
        // Only the run that never ends meets the limit.
        CommandRunner::setTimeoutMs(finishedInTime ? 5 * 60 * 1000 : 300);

        const CommandResult result = runLpoptions("Q1", {{"Duplex", "None"}});
        // Every row starts the stub, so a failure shows up in finishedInTime or in the exit, not
        // in starting.
        QVERIFY(result.started);
        QCOMPARE(result.finishedInTime, finishedInTime);
        // An error status, a crash and a timeout must all count as failures.
        QVERIFY(!result.succeeded());
    }

    void missingProgram()
    {
        // lpoptions and lpstat cannot be found with this PATH; lpoptions reports that it never
        // started, and the status falls back to the error text.
        qputenv("PATH", QFile::encodeName(stubs.path() + "/empty"));
        QVERIFY(!runLpoptions("Q1", {}).started);
        QCOMPARE(printerStatus("Q1"), QString("Error: Printer does not exist or lpstat failed."));
    }

    void inputReachesTheChild_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ChildOutput>("output");
        QTest::addColumn<ChildOutput>("error");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QByteArray>("keptOutput");
        QTest::addColumn<QByteArray>("keptError");
        QTest::addColumn<int>("exitCode");

        // Quotes, $HOME, backticks and a backslash would all change if a shell saw the text, so
        // the comparisons show that the bytes reached the child's input unchanged.
        const QByteArray input = "a\"b $HOME `id` c\\d\n";
        const QString cat = QStringLiteral("/bin/cat");
        const QString sh = QStringLiteral("/bin/sh");
        const QStringList toError {"-c", "cat >&2"};
        // Kept collects a stream into the result, Discarded drops it, and Forwarded passes it on,
        // so the forwarded row's standardError is expected to be empty.
        const ChildOutput kept = ChildOutput::Kept;
        QTest::newRow("output kept")
            << cat << QStringList() << kept << kept << true << input << QByteArray() << 0;
        QTest::newRow("output discarded") << cat << QStringList() << ChildOutput::Discarded << kept
                                          << true << QByteArray() << QByteArray() << 0;
        QTest::newRow("error kept") << sh << toError << ChildOutput::Discarded << kept << true
                                    << QByteArray() << input << 0;
        QTest::newRow("error forwarded") << sh << toError << kept << ChildOutput::Forwarded << true
                                         << QByteArray() << QByteArray() << 0;
        // The shell reads the line and then exits with 7, so the row checks that input was
        // delivered before the exit status is reported.
        QTest::newRow("exit status after reading")
            << sh << QStringList {"-c", "read -r line && exit 7"} << kept << kept << true
            << QByteArray() << QByteArray() << 7;
        // A program that does not exist is never started, and its exit code is -1.
        QTest::newRow("missing program")
            << stubs.path() + "/no-such-program" << QStringList() << kept << kept << false
            << QByteArray() << QByteArray() << -1;
    }

    void inputReachesTheChild()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(ChildOutput, output);
        QFETCH(ChildOutput, error);
        QFETCH(bool, started);
        QFETCH(QByteArray, keptOutput);
        QFETCH(QByteArray, keptError);
        QFETCH(int, exitCode);

        const CommandResult result =
            CommandRunner::runToEnd(program, arguments, "a\"b $HOME `id` c\\d\n", output, error);
        QCOMPARE(result.started, started);
        // Every child that starts also ends on its own here, while the one that fails to start
        // does not.
        QCOMPARE(result.endedByItself(), started);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.standardOutput, keptOutput);
        QCOMPARE(result.standardError, keptError);
    }

    void startedCommand_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QByteArray>("output");

        // Latin-1, not UTF-8: no text holds this name.
        const QByteArray folder = QFile::encodeName(stubs.path()) + "/Caf\xe9";
        const QByteArray link = QFile::encodeName(stubs.path()) + "/link";
        // The name holds a byte that is not valid UTF-8, so it only survives if the folder is
        // passed as raw bytes; the file inside and the symlink are made only when the folder could
        // be created.
        if (::mkdir(folder.constData(), 0700) == 0) {
            ::close(::open((folder + "/inside").constData(), O_WRONLY | O_CREAT, 0600));
            ::symlink(folder.constData(), link.constData());
        }
        const QString ls = QStringLiteral("/bin/ls");
        QTest::newRow("folder named in Latin-1") << ls << folder << true << QByteArray("inside\n");
        QTest::newRow("folder through a link") << ls << link << true << QByteArray("inside\n");
        // An absent working folder still reports started, with no output.
        QTest::newRow("missing folder")
            << ls << QFile::encodeName(stubs.path()) + "/absent" << true << QByteArray();
        QTest::newRow("missing program")
            << stubs.path() + "/no-such-program" << folder << false << QByteArray();
    }

    void startedCommand()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, folder);
        QFETCH(bool, started);
        QFETCH(QByteArray, output);

        // The third argument is the working folder, and "ls -A" lists that folder, so the output
        // shows where the child actually ran.
        std::unique_ptr<RunningCommand> command(
            CommandRunner::start(program, {"-A"}, folder, nullptr));
        QByteArray received;
        int ends = 0;
        int failures = 0;
        connect(command.get(), &RunningCommand::outputArrived,
                [&] { received += command->takeOutput(); });
        connect(command.get(), &RunningCommand::ended, [&] { ++ends; });
        connect(command.get(), &RunningCommand::failedToStart, [&] { ++failures; });
        // Either ended or failedToStart must arrive; the five-minute bound is far longer than ls
        // needs.
        QTRY_VERIFY2_WITH_TIMEOUT(ends + failures > 0, "the child neither ended nor failed",
                                  5 * 60 * 1000);
        // Output can still be queued after ended arrives, so pending events are processed and the
        // rest of the output is taken before the comparison.
        QCoreApplication::processEvents();
        received += command->takeOutput();
        // Exactly one of the two signals fires, once, depending on whether the program exists.
        QCOMPARE(ends, started ? 1 : 0);
        QCOMPARE(failures, started ? 0 : 1);
        QCOMPARE(received, output);
        QVERIFY(!command->isRunning());
    }

    void modelOfAQueue()
    {
        // The UTF-8 queue shares Q1's PPD, so its model must have PageSize and a Duplex default of
        // None.
        std::unique_ptr<tOptionModel> model = buildPrinterModel(utf8Name, connection);
        QVERIFY(model);
        QCOMPARE(model->printerName(), utf8Name);
        QVERIFY(model->option("PageSize"));
        QCOMPARE(model->option("Duplex")->defaultChoice()->keyword(), QString("None"));

        QCOMPARE(buildPrinterModel("NoSuchQueue", connection), nullptr);
        QCOMPARE(buildPrinterModel(QString(), connection), nullptr);
        // A queue without a PPD.
        QVERIFY2(cups.run("lpadmin", {"-p", "Raw", "-E", "-v", "file:///dev/null"}),
                 qPrintable(cups.errorText()));
        QCOMPARE(buildPrinterModel("Raw", connection), nullptr);
        bool ok = true;
        // ok starts true, so its change to false shows that the function itself reports the
        // failure instead of returning an empty list as a success.
        QVERIFY(topLevelOptionKeywords("Raw", connection, &ok).isEmpty());
        QVERIFY(!ok);
        // A queue without a PPD still counts as a CUPS printer; removing it must also drop it from
        // the set.
        QVERIFY(cupsPrinterSet(connection).contains("Raw"));
        QVERIFY(cups.run("lpadmin", {"-x", "Raw"}));
        QVERIFY(!cupsPrinterSet(connection).contains("Raw"));
    }

    void topLevelKeywordsInPpdOrder()
    {
        bool ok = false;
        const QStringList keywords = topLevelOptionKeywords("Q1", connection, &ok);
        QVERIFY(ok);
        // The keywords come back in the order the PPD gives them.
        QCOMPARE(keywords,
                 QStringList({"PageSize", "PageRegion", "Duplex", "MediaType", "ColorModel"}));
    }

    void subgroupKeywordsAreLeftOut()
    {
        QVERIFY(cups.run("lpadmin", {"-p", "Sub", "-E", "-v", "file:///dev/null", "-P",
                                     SandboxCups::dataFile("queue-subgroup.ppd")}));
        bool ok = false;
        // Duplex is missing from the top-level list for this PPD, yet the model below still has
        // Duplex and BindEdge, so only the keyword list leaves them out.
        QCOMPARE(topLevelOptionKeywords("Sub", connection, &ok),
                 QStringList({"PageSize", "PageRegion", "MediaType", "ColorModel"}));
        QVERIFY(ok);
        QStringList fromSelection;
        // The third argument receives the keywords the model was built from, which must equal the
        // top-level list.
        std::unique_ptr<tOptionModel> model = buildPrinterModel("Sub", connection, &fromSelection);
        QVERIFY(model && model->option("Duplex") && model->option("BindEdge"));
        QCOMPARE(fromSelection, topLevelOptionKeywords("Sub", connection));
        QVERIFY(cups.run("lpadmin", {"-x", "Sub"}));
    }

    void fetchedPpdIsRemoved()
    {
        QString path;
        {
            // The fetched PPD is written under TMPDIR, which initTestCase pointed at tmp, and it
            // lives only as long as this object.
            FetchedPpd fetched("Q1", connection);
            QVERIFY(fetched.ppd());
            path = fetched.path();
            QVERIFY2(path.startsWith(tmp.path() + "/"), qPrintable(path));
            QVERIFY(QFileInfo::exists(path));
        }
        // Leaving the scope removes the file.
        QVERIFY(!QFileInfo::exists(path));

        // Five maker queues are listed each time: Q1, Rbor, Two, the hostile name and the UTF-8
        // name.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(listMakerPrinters(connection).printers.size(), 5);
        // Twenty listings and two model builds, one of them failing, must leave no fetched PPD
        // behind in TMPDIR.
        QVERIFY(buildPrinterModel("Q1", connection));
        QVERIFY(!buildPrinterModel("Raw", connection));
        QCOMPARE(entriesOf(tmp.path()), QStringList());
    }

    void instancesGiveOneRowEach()
    {
        QVERIFY(
            CommandRunner::run("lpoptions", {"-p", "Rbor/draft", "-o", "Duplex=None"}).succeeded());
        const MakerPrinterListing listing = listMakerPrinters(connection);
        QCOMPARE(namesOf(listing.printers).count("Rbor"), 2);
        // The set holds queue names, and the instance adds none, so it stays at the ten queues.
        QCOMPARE(cupsPrinterSet(connection).size(), 10);
        QVERIFY(CommandRunner::run("lpoptions", {"-x", "Rbor/draft"}).succeeded());
        QCOMPARE(namesOf(listMakerPrinters(connection).printers).count("Rbor"), 1);
    }

    // A listing whose destination list is read later holds the list as
    // lpoptions left it by then, not as at the start, and nothing lpoptions
    // does once the read has ended.
    void laterListingReadsTheListWhenTold_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("read on its own thread") << true;
        QTest::newRow("read by finish") << false;
    }

    void laterListingReadsTheListWhenTold()
    {
        QFETCH(bool, started);
        // Later defers reading the destination list, so the instance added just after construction
        // must still appear in the listing.
        MakerPrinterListingRun run(connection, MakerPrinterListingRun::DestinationList::Later);
        QVERIFY(
            CommandRunner::run("lpoptions", {"-p", "Rbor/draft", "-o", "Duplex=None"}).succeeded());
        MakerPrinterListing listing;
        if (started) {
            // resume starts the read on the run's own thread, and waitForDestinations blocks until
            // the list has been read, so removing the instance afterwards cannot affect the
            // listing.
            run.resume();
            run.waitForDestinations();
            QVERIFY(CommandRunner::run("lpoptions", {"-x", "Rbor/draft"}).succeeded());
            listing = run.finish();
        } else {
            // Without resume, finish reads the list itself, so the instance is removed only once
            // the listing is complete.
            listing = run.finish();
            QVERIFY(CommandRunner::run("lpoptions", {"-x", "Rbor/draft"}).succeeded());
        }
        QCOMPARE(namesOf(listing.printers).count("Rbor"), 2);
        QCOMPARE(listing.knownPrinters, cupsPrinterSet(connection));
        QCOMPARE(run.knownPrinters(), listing.knownPrinters);
        // A fresh listing after the removal is back to one Rbor row, so the two rows above came
        // from the deferred read.
        QCOMPARE(namesOf(listMakerPrinters(connection).printers).count("Rbor"), 1);
    }

    // The table's rows are the destination list's entries that are the
    // maker's, in its order, each with its queue's device: a lower-case name
    // sorts among the others regardless of case, each lpoptions instance is
    // a row of its own, and a class of maker queues is tested like a queue.
    void listingFollowsTheDestinationList()
    {
        // A lower-case name, which must sort first, ahead of the names that start with capitals.
        QVERIFY(cups.addQueue("queue-tolvane.ppd", "alpha"));
        // Adding Q1 to a new class creates Klasse; it must be enabled and accepting before it is a
        // usable destination that gets listed.
        QVERIFY(cups.run("lpadmin", {"-p", "Q1", "-c", "Klasse"}));
        QVERIFY(cups.run("cupsenable", {"Klasse"}));
        QVERIFY(cups.run("cupsaccept", {"Klasse"}));

        const QString dev = QStringLiteral(" file:///dev/null");
        const QStringList plain {"alpha" + dev, utf8Name + dev, hostileName + dev, "Klasse" + dev,
                                 "Q1" + dev,    "Rbor" + dev,   "Two" + dev};
        QCOMPARE(listedRows(), plain);

        QVERIFY(
            CommandRunner::run("lpoptions", {"-p", "Rbor/draft", "-o", "Duplex=None"}).succeeded());
        QVERIFY(CommandRunner::run("lpoptions", {"-p", "alpha/b", "-o", "x=y"}).succeeded());
        QVERIFY(CommandRunner::run("lpoptions", {"-p", "alpha/A", "-o", "x=y"}).succeeded());
        QStringList withInstances = plain;
        // Inserting twice at index 1 gives three alpha rows in a row. Rbor was at index 5 and is
        // now at 7, so inserting at 7 puts the draft instance's row next to it.
        withInstances.insert(1, "alpha" + dev);
        withInstances.insert(1, "alpha" + dev);
        withInstances.insert(7, "Rbor" + dev);
        QCOMPARE(listedRows(), withInstances);

        for (const char *instance : {"Rbor/draft", "alpha/b", "alpha/A"})
            QVERIFY(CommandRunner::run("lpoptions", {"-x", instance}).succeeded());
        QCOMPARE(listedRows(), plain);

        // Klasse is removed before alpha; Q1 stays, since only the class that held it is deleted.
        QVERIFY(cups.run("lpadmin", {"-x", "Klasse"}));
        QVERIFY(cups.run("lpadmin", {"-x", "alpha"}));
    }

    // A stopped worker ends what it waits for, CUPS or a child, at once:
    // the bounds are set far beyond the guard, so only the stop can end it
    // in time. Nothing is answered afterwards, and nothing is written.
    void stopEndsTheRequestUnderWay_data()
    {
        QTest::addColumn<WorkerRequest>("request");
        QTest::addColumn<bool>("frozen"); // else the child is slowed
        QTest::newRow("listing, CUPS frozen") << WorkerRequest::Listing << true;
        QTest::newRow("model, CUPS frozen") << WorkerRequest::Model << true;
        QTest::newRow("keywords, CUPS frozen") << WorkerRequest::Keywords << true;
        QTest::newRow("names, CUPS frozen") << WorkerRequest::Names << true;
        QTest::newRow("statuses, lpstat slowed") << WorkerRequest::Statuses << false;
        QTest::newRow("write, lpoptions slowed") << WorkerRequest::Write << false;
        QTest::newRow("write, CUPS frozen") << WorkerRequest::Write << true;
    }

    void stopEndsTheRequestUnderWay()
    {
        QFETCH(WorkerRequest, request);
        QFETCH(bool, frozen);
        // Ten minutes is far beyond the guard, so if a request ends in time, it can only be
        // because of the stop.
        const int beyondTheGuardMs = 10 * 60 * 1000;
        CupsConnection::setAnswerLimitMs(beyondTheGuardMs);
        CommandRunner::setTimeoutMs(beyondTheGuardMs);
        // The stubs touch this file when they start, which tells the test that a child is running.
        const QString started = stubs.path() + "/started";
        QFile::remove(started);
        const QByteArray startedPath = QFile::encodeName(started);
        // Short sleeps: what the stop kills is the shell, and a long sleep it
        // left behind would outlive the test.
        const QByteArray slowed = "i=0; while [ $i -lt 6000 ]; do sleep 0.1; i=$((i + 1)); done\n";
        // Each stub marks its start, loops when the child is to be slowed, and then execs the real
        // program with the original PATH, so it does not find itself again.
        for (const char *program : {"lpstat", "lpoptions"})
            writeScript(stubs.path() + "/" + program,
                        "touch '" + startedPath + "'\n" + (frozen ? "" : slowed) + "PATH='"
                            + originalPath + "' exec " + program + " \"$@\"");
        qputenv("PATH", QFile::encodeName(stubs.path()) + ":" + originalPath);
        // Removed so that the final check can tell whether a stopped write still reached
        // lpoptions.
        const QString lpoptionsPath = home.path() + "/.cups/lpoptions";
        QFile::remove(lpoptionsPath);
        if (frozen)
            QVERIFY(cups.freeze());

        std::unique_ptr<CupsWorker> worker(new CupsWorker);
        int answers = 0;
        // Each case issues one request whose answer would raise the counter; no answer is expected
        // at all.
        switch (request) {
        case WorkerRequest::Listing:
            worker->listPrinters([&](const PrinterListAnswer &) { ++answers; });
            break;
        case WorkerRequest::Model:
            worker->buildModel("Q1", [&](const PrinterModelAnswer &) { ++answers; });
            break;
        case WorkerRequest::Keywords:
            worker->readLpoptionsKeywords("Q1", [&](const PpdKeywordsAnswer &) { ++answers; });
            break;
        case WorkerRequest::Names:
            worker->readDestinationNames([&](const CupsNamesAnswer &) { ++answers; });
            break;
        case WorkerRequest::Statuses:
            worker->readStatuses({"Q1"}, [&](const PrinterStatusesAnswer &) { ++answers; });
            break;
        case WorkerRequest::Write:
            worker->writeLpoptions("Q1", {{"Duplex", "DuplexNoTumble"}}, [&](bool) { ++answers; });
            break;
        }
        // Queued behind it: dropped.
        worker->readDestinationNames([&](const CupsNamesAnswer &) { ++answers; });
        // A write runs the lpoptions child even with CUPS frozen, so its marker can be awaited as
        // well; the other frozen requests only talk to CUPS.
        if (!frozen || request == WorkerRequest::Write)
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(started), "the child never started", 60000);
        else
            QTest::qWait(300); // into CUPS' silence, most likely; before it does as well
        QCOMPARE(answers, 0);
        // The request under way and the one queued behind it are both still pending before the
        // stop.
        QCOMPARE(worker->pendingRequests(), 2);

        // The stop clears both requests at once, before the worker is destroyed.
        worker->stop();
        QCOMPARE(worker->pendingRequests(), 0);
        {
            // Destroying the worker waits for its thread, and the guard fails the test if that
            // wait lasts beyond its bound.
            HangGuard guard("a stopped worker's end", 60 * TestLimits::slowness);
            worker.reset();
        }
        // Delivers any answer that was already queued, so the count below would see it.
        QCoreApplication::processEvents();
        QCOMPARE(answers, 0);
        // The slowed stub was stopped before it could exec the real lpoptions, so no user defaults
        // file may exist.
        if (request == WorkerRequest::Write && !frozen)
            QVERIFY(!QFile::exists(lpoptionsPath));
    }

    // The listing's PPD questions, on connections of their own, end with a
    // stop or at the first one left unanswered, and the listing says that
    // CUPS did not answer: the guard, far beyond the bound, fails a wait
    // that does not end.
    void ppdQuestionsEndWithTheListing_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped") << true;
        QTest::newRow("left unanswered") << false;
    }

    void ppdQuestionsEndWithTheListing()
    {
        QFETCH(bool, stopped);
        // A queue whose PPD no listing has fetched yet.
        QVERIFY(cups.addQueue("queue-tolvane.ppd", "Fresh"));
        // When stopped, only the stop can end the wait; when left unanswered, the one-second limit
        // ends it.
        CupsConnection::setAnswerLimitMs(stopped ? 10 * 60 * 1000 : 1000);
        std::atomic<bool> stop {false};
        MakerPrinterListing listing;
        {
            // The connection watches the stop flag, so setting the flag from this thread ends its
            // pending question.
            CupsConnection own(&stop);
            MakerPrinterListingRun run(own, MakerPrinterListingRun::DestinationList::Later);
            // The run is created before the freeze, so its first question is answered, and only
            // the PPD checks face the silent daemon.
            QVERIFY(run.cupsAnswered());
            QVERIFY(cups.freeze());
            run.startChecks();
            if (stopped) {
                QTest::qWait(300); // most likely in CUPS' silence by now
                stop = true;
            }
            HangGuard guard("the listing's PPD questions", 60 * TestLimits::slowness);
            listing = run.finish();
        }
        // Even the stopped case must report that CUPS did not answer, and must return no rows.
        QVERIFY(!listing.cupsAnswered);
        QVERIFY(listing.printers.isEmpty());
        // No name is recorded that was not shown.
        QVERIFY(listing.knownPrinters.isEmpty());
        // Thawed here as well as in cleanup, because the queue removal below needs an answering
        // daemon.
        QVERIFY(cups.thaw());
        CupsConnection::setAnswerLimitMs(10000);
        QVERIFY(cups.run("lpadmin", {"-x", "Fresh"}));
    }

private:
    // The listing's rows, each as name and device.
    QStringList listedRows()
    {
        // Each row is "name device", with a single space between them, matching the dev strings
        // the tests build.
        QStringList rows;
        for (const MakerPrinter &printer : listMakerPrinters(connection).printers)
            rows << printer.name + " " + printer.deviceUri;
        return rows;
    }

    // Set as HOME, so lpoptions writes the user's defaults under it.
    QTemporaryDir home;
    // Set as TMPDIR, where fetched PPDs are written and checked for removal.
    QTemporaryDir tmp;
    // The current folder, which must stay empty in hostileNameReachesNoShell.
    QTemporaryDir work;
    // Holds the stub scripts and the marker and record files they write.
    QTemporaryDir stubs;
    QByteArray originalPath;
    // The private daemon; freeze and thaw make it stop answering and start answering again.
    SandboxCups cups;
    // The program's own kind of connection, bounded.
    CupsConnection connection;
};

VM_TEST_GUILESS_MAIN(CupsPrintersTest)
#include "tst_cupsprinters.moc"
