// The main window when CUPS stops answering and comes back: the boxes say
// so, the list explains itself, and the list comes back without a restart,
// with nothing selected and nothing written.
#include "ChildProgram.h"
#include "MainRoadFixture.h"
#include "OtherAppFiles.h"
#include "RootStandIns.h"
#include "SandboxCups.h"
#include "TestLimits.h"
#include "TestMain.h"

#include "app/ProgramStart.h"
#include "dialogs/ProfileDialog.h"
#include "dialogs/ProfileEditDialog.h"
#include "system/AppPrintSettingsUpdater.h"
#include "system/CfgLines.h"
#include "system/CommandRunner.h"
#include "system/CupsConnection.h"
#include "system/ProfileFiles.h"

#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

const QString notAnswering =
    QStringLiteral("The printing system (CUPS) is not answering.\nThe printer list will be "
                   "filled again as soon as it answers.");
// Apply and OK lost the user's settings with the silence.
const QString notApplied =
    QStringLiteral("The settings were not applied: the printing system (CUPS) is not answering."
                   "\nThe printer list will be filled again as soon as it answers.");
// The same after the installed options were written as root.
const QString installedOnly = QStringLiteral(
    "The installed options were written, but the settings were not applied: the printing "
    "system (CUPS) is not answering.\nThe printer list will be filled again as soon as it "
    "answers.");
const QString tableNotAnswering = QStringLiteral("The printing system (CUPS) is not answering.");
const QString noPrinter = QStringLiteral("No Tolvane printer is installed.");
const QString waiting = QStringLiteral("Waiting for the printing system (CUPS)...");
const QByteArray writeErrorLine = "Error|Error: Printer does not exist or lpoptions failed.\n";
const QByteArray installedOnlyErrorLine =
    "Error|The installed options were written, but the settings were not applied: the printer "
    "does not exist or lpoptions failed.\n";
const char closeChild[] = "--close-child";
const char termChild[] = "--term-child";
// Printed by the SIGTERM rows' child once lpoptions is held.
const QByteArray heldLine = "held\n";

// Generous, ten times the answer limit set below: only a hang fails it, and
// soon enough for the rows after it to tell their own.
const int patienceMs = 30000 * TestLimits::slowness;

// How CUPS falls silent: its daemon gone (connections refused), stopped
// with SIGSTOP (connections accepted, never answered), a listener that
// accepts and never answers in its place, or stopped in the middle of a
// long listing, while its PPDs are fetched.
enum class Silence { Gone, Stopped, SilentSocket, StoppedDuringListing };

// RootWriteAfterNotice: the password typed only after the printer was
// unselected, with its notice, under the open prompt. ApplyKey: Alt+A with
// the focus on a control of the "Basic" page, the box shown and closed with
// Return.
enum class Trigger {
    Apply,
    Ok,
    SelectOther,
    ChangeOption,
    RootWrite,
    RootWriteAfterNotice,
    ApplyKey
};

// How the list comes back: by the retry, at the next activation, or at the
// activation after one made while CUPS was still silent (its question still
// out then).
enum class Back { ByRetry, AtActivation, AtSecondActivation };

// Where CUPS stalls just past the answer limit: at the PPD fetch of the
// refill after Apply, or of the refill a selection's names check asks for
// (a queue added meanwhile), or while lpstat reads the statuses.
enum class Stall { ApplyRefill, NamesCheckRefill, StatusRead };

// Counts the turns of the event loop: it runs while the window waits for CUPS
// only if the count grows meanwhile.
class LoopTurns
{
public:
    LoopTurns()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++turns; });
        timer.start(0);
    }
    QTimer timer;
    int turns = 0;
};

} // namespace

Q_DECLARE_METATYPE(Silence)
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Back)
Q_DECLARE_METATYPE(Stall)

class MainRoadOutageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() == 0)
            QSKIP("the window refuses root; run as an ordinary user");
        qputenv("USER", "outage");
        qputenv("LANG", "C");
        qputenv("LC_ALL", "C");
        QVERIFY2(cups.start({{"queue-tolvane.ppd", "Q1"}, {"queue-tolvane.ppd", "Q2"}}),
                 qPrintable(cups.errorText()));
        // Long enough for a busy machine's CUPS, short enough to wait for.
        CupsConnection::setAnswerLimitMs(3000);
    }

    bool silence(Silence how)
    {
        switch (how) {
        case Silence::Gone:
            return cups.halt();
        case Silence::Stopped:
            return cups.freeze();
        case Silence::SilentSocket:
            if (!silentListener.listen(QHostAddress::LocalHost))
                return false;
            qputenv("CUPS_SERVER",
                    QByteArray("127.0.0.1:") + QByteArray::number(silentListener.serverPort()));
            return true;
        case Silence::StoppedDuringListing: {
            // Frozen just before the listing's first PPD question reaches it.
            const QString relay = cups.relayFreezingAtFirstPpd();
            qputenv("CUPS_SERVER", relay.toLocal8Bit());
            return !relay.isEmpty();
        }
        }
        return false;
    }

    bool speakAgain()
    {
        silentListener.close();
        qputenv("CUPS_SERVER", cups.server().toLocal8Bit());
        return cups.resume();
    }

    void init() { session.reset(new RoadSession); }
    void cleanup()
    {
        // A failed row must not leave the next one without CUPS, nor with
        // another PPD.
        QVERIFY2(speakAgain(), qPrintable(cups.errorText()));
        session.reset();
        if (q1Installable)
            QVERIFY(cups.run("lpadmin",
                             {"-p", "Q1", "-P", SandboxCups::dataFile("queue-tolvane.ppd")}));
        q1Installable = false;
    }

    void silentCupsIsToldAndTheListComesBack_data()
    {
        QTest::addColumn<Silence>("how");
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<Back>("back");
        QTest::newRow("Apply, back at activation")
            << Silence::Gone << Trigger::Apply << Back::AtActivation;
        QTest::newRow("Apply, back by retry") << Silence::Gone << Trigger::Apply << Back::ByRetry;
        QTest::newRow("OK keeps the window") << Silence::Gone << Trigger::Ok << Back::AtActivation;
        QTest::newRow("another printer chosen")
            << Silence::Gone << Trigger::SelectOther << Back::AtActivation;
        QTest::newRow("an option changed")
            << Silence::Gone << Trigger::ChangeOption << Back::ByRetry;
        QTest::newRow("stopped: Apply") << Silence::Stopped << Trigger::Apply << Back::AtActivation;
        QTest::newRow("stopped: OK") << Silence::Stopped << Trigger::Ok << Back::ByRetry;
        QTest::newRow("stopped: another printer")
            << Silence::Stopped << Trigger::SelectOther << Back::ByRetry;
        QTest::newRow("stopped: an option changed")
            << Silence::Stopped << Trigger::ChangeOption << Back::AtActivation;
        QTest::newRow("back at the activation after one while silent")
            << Silence::Gone << Trigger::Apply << Back::AtSecondActivation;
        QTest::newRow("stopped: Apply after a root write")
            << Silence::Stopped << Trigger::RootWrite << Back::ByRetry;
        QTest::newRow("stopped: the password typed after the notice")
            << Silence::Stopped << Trigger::RootWriteAfterNotice << Back::ByRetry;
        QTest::newRow("stopped: Alt+A on the Basic page")
            << Silence::Stopped << Trigger::ApplyKey << Back::ByRetry;
    }

    void silentCupsIsToldAndTheListComesBack()
    {
        QFETCH(Silence, how);
        QFETCH(Trigger, trigger);
        QFETCH(Back, back);
        const bool byActivation = back != Back::ByRetry;

        // Q1 with installed options, written by the stand-ins.
        std::unique_ptr<RootStandIns> root;
        if (trigger == Trigger::RootWrite || trigger == Trigger::RootWriteAfterNotice) {
            root.reset(new RootStandIns);
            root->setPassword("right");
            QVERIFY(root->isReady());
            q1Installable = true;
            QVERIFY(cups.run("lpadmin", {"-p", "Q1", "-P",
                                         SandboxCups::dataFile("printertab-installable.ppd")}));
        }

        RoadWindow window;
        // Only the case at hand may bring the list back.
        window.dialog.setListRetryInterval(byActivation ? 24 * 3600 * 1000 : 10);
        QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
        QVERIFY(window.select("Q1"));
        const QByteArray lpoptions = RoadSession::readFile(session->lpoptionsPath());
        QVERIFY(!lpoptions.isEmpty());
        // The printer check the change asks for is answered first, or only
        // once CUPS is silent.
        if (trigger == Trigger::RootWrite)
            QVERIFY(window.switchInstalledOptionOn("Option17") && window.settle());
        QWindow *screen = window.dialog.windowHandle();
        if (trigger == Trigger::ApplyKey) {
            QTest::keyClick(screen, Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClick(screen, Qt::Key_Tab);
            QCOMPARE(window.currentTabIndex(), 1);
            QVERIFY(window.tabWidget()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(window.settle());
            session->boxes.shown = true;
        }
        QVERIFY(silence(how));
        if (trigger == Trigger::RootWriteAfterNotice)
            QVERIFY(window.switchInstalledOptionOn("Option17"));

        LoopTurns loop;
        QStringList rootArgs;
        bool unselectedFirst = false;
        int turnsAtNotice = -1;
        session->boxes.onBox = [&] { turnsAtNotice = loop.turns; };
        switch (trigger) {
        case Trigger::Apply:
            window.button(QDialogButtonBox::Apply)->click();
            break;
        case Trigger::ApplyKey: {
            // A mnemonic clicks its button a moment later, as it shows the press.
            QSignalSpy applied(window.button(QDialogButtonBox::Apply), &QPushButton::clicked);
            QTest::keyClick(screen, Qt::Key_A, Qt::AltModifier);
            QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 1, patienceMs);
            break;
        }
        case Trigger::Ok:
            window.button(QDialogButtonBox::Ok)->click();
            break;
        case Trigger::SelectOther:
            window.table()->setCurrentCell(window.rowOf("Q2"), 0);
            break;
        case Trigger::ChangeOption:
            QVERIFY(window.tab->choose(window.tab->pageSize, "Letter"));
            break;
        case Trigger::RootWrite:
            whenPromptOpens(this, [](PasswordPrompt *prompt) { answerPrompt(prompt, "right"); });
            window.button(QDialogButtonBox::Apply)->click();
            // Written as root: the prompt needs no CUPS.
            rootArgs = root->lines("args");
            QVERIFY(!rootArgs.isEmpty());
            QCOMPARE(rootArgs.takeFirst(), QString("Q1"));
            rootArgs.sort();
            QCOMPARE(rootArgs, QStringList({"Option01=True", "Option17=True", "Option8=None"}));
            break;
        case Trigger::RootWriteAfterNotice:
            // The check the change asked for, or the listing Apply asked
            // for, whichever fails first, tells: by a box, or by the list
            // alone when the list failed first.
            whenPromptOpens(this, [&unselectedFirst](PasswordPrompt *prompt) {
                unselectedFirst =
                    QTest::qWaitFor([] { return !AppState::optionModel; }, patienceMs);
                answerPrompt(prompt, "right");
            });
            window.button(QDialogButtonBox::Apply)->click();
            QVERIFY(unselectedFirst);
            QCOMPARE(window.printerTab->tableNotice(), tableNotAnswering);
            // Nothing run as root for a printer no longer selected.
            QVERIFY(root->lines("sudo.log").isEmpty());
            QVERIFY(root->lines("args").isEmpty());
            break;
        }
        const bool written =
            trigger == Trigger::Apply || trigger == Trigger::Ok || trigger == Trigger::ApplyKey;
        const QString told = trigger == Trigger::RootWrite ? installedOnly
                             : written                     ? notApplied
                                                           : notAnswering;
        if (trigger == Trigger::RootWriteAfterNotice) {
            QVERIFY(session->boxes.boxes.size() <= 1);
        } else {
            // The window asked and went on: the answer comes through its
            // event loop, which kept turning until the notice.
            QVERIFY(window.dialog.awaitsCups());
            QVERIFY(session->boxes.boxes.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!session->boxes.boxes.isEmpty(), patienceMs);
            if (how != Silence::Gone)
                QVERIFY(turnsAtNotice > 0);
            QCOMPARE(session->boxes.boxes.size(), 1);
        }
        const int boxesTold = session->boxes.boxes.size();
        if (boxesTold > 0)
            QCOMPARE(session->boxes.boxes.first(), qMakePair(QString("Error"), told));
        QVERIFY(window.dialog.isVisible());
        QCOMPARE(AppState::optionModel, nullptr);
        QCOMPARE(window.table()->rowCount(), 0);
        QCOMPARE(window.printerTab->tableNotice(), tableNotAnswering);
        QCOMPARE(window.currentTabIndex(), 0);
        if (trigger == Trigger::ApplyKey) {
            // Once the turn after the box has run, the desktop hands the
            // activation back, as it does when a box closes: the focus is on
            // the printer table while CUPS is still silent.
            bool turned = false;
            QTimer::singleShot(0, &window.dialog, [&turned] { turned = true; });
            QTRY_VERIFY_WITH_TIMEOUT(turned, patienceMs);
            QApplication::setActiveWindow(&window.dialog);
            QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
            QCOMPARE(QApplication::focusWidget(), window.table());
            session->boxes.shown = false;
        }
        QVERIFY(!window.tabWidget()->isTabEnabled(1));
        QVERIFY(window.tabSize(1).isEmpty());
        QVERIFY(window.printerTab->collectOptionValues().isEmpty());
        QVERIFY(!window.button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(!window.buttonWithText("Save As...")->isEnabled());
        QVERIFY(!window.buttonWithText("Profiles...")->isEnabled());
        QCOMPARE(window.dialog.windowTitle(), QString("Tolvane Vellumark"));

        QWidget elsewhere;
        const auto goElsewhere = [&elsewhere] {
            elsewhere.show();
            elsewhere.activateWindow();
            return QTest::qWaitForWindowActive(&elsewhere);
        };
        if (back == Back::AtSecondActivation) {
            // Asked while still silent: the question hangs until its bound.
            QVERIFY(silence(Silence::SilentSocket));
            QVERIFY(goElsewhere());
            QVERIFY(!window.dialog.awaitsCups());
            window.dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
            QVERIFY(window.dialog.awaitsCups());
        }
        if (back == Back::AtSecondActivation) {
            // The listener stays: the question it holds gets no answer.
            qputenv("CUPS_SERVER", cups.server().toLocal8Bit());
            QVERIFY2(cups.resume(), qPrintable(cups.errorText()));
        } else {
            QVERIFY2(speakAgain(), qPrintable(cups.errorText()));
        }
        if (byActivation) {
            // The user goes to another window and comes back.
            QVERIFY(goElsewhere());
            QCOMPARE(window.table()->rowCount(), 0);
            QSignalSpy listed(window.printerTab, &PrinterTab::listShown);
            window.dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
            // The activation asked CUPS: its answer, not the activation,
            // fills the list.
            QTRY_VERIFY_WITH_TIMEOUT(listed.count() > 0, patienceMs);
            QCOMPARE(window.column(0), QStringList({"Q1", "Q2"}));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(window.column(0), QStringList({"Q1", "Q2"}), patienceMs);
        }

        // As at start: nothing selected, nothing written, nothing more said.
        QTRY_COMPARE_WITH_TIMEOUT(window.column(2), QStringList({"Idle", "Idle"}), patienceMs);
        QVERIFY(window.printerTab->tableNotice().isEmpty());
        QCOMPARE(AppState::optionModel, nullptr);
        QVERIFY(window.table()->selectedItems().isEmpty());
        QVERIFY(!window.button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(session->boxes.boxes.size(), boxesTold);
        QCOMPARE(RoadSession::readFile(session->lpoptionsPath()), lpoptions);
        QVERIFY(!QFile::exists(session->cfgPath("Q2")));

        // The user goes on without a restart.
        QVERIFY(window.select("Q2"));
        QVERIFY(window.tab->choose(window.tab->pageSize, "Legal"));
        window.click(QDialogButtonBox::Apply);
        QCOMPARE(session->boxes.count("Settings applied."), 1);
        QCOMPARE(session->lpoptionsOf("Q2"), QStringList({"Duplex=None", "PageSize=Legal"}));
    }

    void startedWithoutCups_data()
    {
        QTest::addColumn<Silence>("how");
        QTest::newRow("no daemon") << Silence::Gone;
        QTest::newRow("daemon stopped") << Silence::Stopped;
        QTest::newRow("silent listener") << Silence::SilentSocket;
        QTest::newRow("daemon stopped during the listing") << Silence::StoppedDuringListing;
    }

    void startedWithoutCups()
    {
        QFETCH(Silence, how);
        // Another maker's queues: several PPD questions, the same rows.
        QStringList others;
        if (how == Silence::StoppedDuringListing) {
            for (int i = 0; i < 12; ++i) {
                others << QStringLiteral("Other%1").arg(i);
                QVERIFY2(cups.addQueue("queue-foreign.ppd", others.last()),
                         qPrintable(cups.errorText()));
            }
        }
        QVERIFY(silence(how));
        LoopTurns loop;
        RoadWindow window(false);
        // The window is up before CUPS said anything.
        QVERIFY(window.dialog.isVisible());
        QVERIFY(window.dialog.awaitsCups());
        window.dialog.setListRetryInterval(10);
        QSignalSpy listed(window.printerTab, &PrinterTab::listShown);
        const int turnsAtStart = loop.turns;
        if (how != Silence::Gone) {
            // Once the wait lasts, the window shows it.
            QTRY_VERIFY_WITH_TIMEOUT(window.printerTab->tableNotice() == waiting, patienceMs);
            QCOMPARE(window.dialog.cursor().shape(), Qt::BusyCursor);
        }
        QTRY_VERIFY_WITH_TIMEOUT(listed.count() > 0, patienceMs);
        QCOMPARE(window.dialog.cursor().shape(), Qt::ArrowCursor);
        if (how != Silence::Gone)
            QVERIFY(loop.turns > turnsAtStart);
        QCOMPARE(window.table()->rowCount(), 0);
        QCOMPARE(window.printerTab->tableNotice(), tableNotAnswering);
        QVERIFY(session->boxes.boxes.isEmpty());

        QVERIFY2(speakAgain(), qPrintable(cups.errorText()));
        QTRY_COMPARE_WITH_TIMEOUT(window.column(0), QStringList({"Q1", "Q2"}), patienceMs);
        QVERIFY(window.printerTab->tableNotice().isEmpty());
        QCOMPARE(AppState::optionModel, nullptr);
        QVERIFY(session->boxes.boxes.isEmpty());
        QVERIFY(RoadSession::readFile(session->lpoptionsPath()).isEmpty());

        // Nothing was written meanwhile; now it can be.
        QVERIFY(window.select("Q1"));
        QVERIFY(window.tab->choose(window.tab->pageSize, "Legal"));
        window.click(QDialogButtonBox::Apply);
        QCOMPARE(session->boxes.count("Settings applied."), 1);
        QCOMPARE(session->lpoptionsOf("Q1"), QStringList({"Duplex=None", "PageSize=Legal"}));
        for (const QString &other : qAsConst(others))
            QVERIFY(cups.run("lpadmin", {"-x", other}));
    }

    // CUPS stalls just past the answer limit at a refill's PPD fetch or at
    // the status read, with or without a row clicked meanwhile: once it
    // answers, the list and its status words come back by the retry, with
    // the printer shown still selected and nothing told.
    void stallPastTheLimitIsMadeGood_data()
    {
        QTest::addColumn<Stall>("stall");
        // The printer clicked before CUPS stalls or during the stall; none.
        QTest::addColumn<QString>("clicked");
        QTest::newRow("the refill after Apply") << Stall::ApplyRefill << QString();
        QTest::newRow("the refill after Apply, another printer clicked")
            << Stall::ApplyRefill << "Q2";
        QTest::newRow("the refill of the names check") << Stall::NamesCheckRefill << "Q2";
        QTest::newRow("the first status read") << Stall::StatusRead << QString();
        QTest::newRow("a status read, a printer selected") << Stall::StatusRead << "Q2";
    }

    void stallPastTheLimitIsMadeGood()
    {
        QFETCH(Stall, stall);
        QFETCH(QString, clicked);
        const QString lpstatFailed =
            QStringLiteral("Error: Printer does not exist or lpstat failed.");
        QStringList listed = {"Q1", "Q2"};
        const auto removeAdded = qScopeGuard([this] {
            qputenv("CUPS_SERVER", cups.server().toLocal8Bit());
            cups.run("lpadmin", {"-x", "Added"});
        });
        // An lpstat first on PATH that stops the daemon as it starts, once.
        QTemporaryDir standIns;
        const auto freezingLpstat = [&] {
            return putFirstOnPath(standIns.path(), "lpstat",
                                  "if mkdir '" + QFile::encodeName(standIns.path())
                                      + "/froze' 2>/dev/null; then kill -STOP $(cat '"
                                      + QFile::encodeName(cups.pidFile()) + "'); fi\nexec "
                                      + quotedReal("lpstat") + " \"$@\"\n");
        };
        const QByteArray path = qgetenv("PATH");
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        if (stall == Stall::StatusRead && clicked.isEmpty())
            QVERIFY(freezingLpstat());

        RoadWindow window(false);
        window.dialog.setListRetryInterval(10);
        QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
        // CUPS answers again as soon as the refill has given up on it.
        bool thawed = false;
        connect(window.printerTab, &PrinterTab::listShown, this, [&] {
            if (window.printerTab->tableNotice() == tableNotAnswering)
                thawed = cups.thaw();
        });
        QString selected;
        switch (stall) {
        case Stall::ApplyRefill:
            QVERIFY(window.settle() && window.select("Q1"));
            selected = "Q1";
            // Both PPDs anew, so that the refill after Apply fetches them.
            for (const QString &queue : listed)
                QVERIFY(cups.run("lpadmin",
                                 {"-p", queue, "-P", SandboxCups::dataFile("queue-tolvane.ppd")}));
            qputenv("CUPS_SERVER", cups.relayFreezingAtPpdOf("Q2").toLocal8Bit());
            QVERIFY(window.tab->choose(window.tab->pageSize, "Letter"));
            window.button(QDialogButtonBox::Apply)->click();
            QTRY_VERIFY_WITH_TIMEOUT(cups.isFrozen(), patienceMs);
            if (!clicked.isEmpty()) {
                // Well into the stall, so that the selection's own wait for
                // CUPS outlasts the refill's.
                QTest::qWait(CupsConnection::answerLimitMs() / 2);
                window.clickRow(clicked);
                selected = clicked;
            }
            break;
        case Stall::NamesCheckRefill:
            QVERIFY(window.settle() && window.select("Q1"));
            QVERIFY(cups.addQueue("queue-tolvane.ppd", "Added"));
            listed.prepend("Added");
            qputenv("CUPS_SERVER", cups.relayFreezingAtPpdOf("Added").toLocal8Bit());
            window.clickRow(clicked);
            selected = clicked;
            break;
        case Stall::StatusRead:
            if (!clicked.isEmpty()) {
                QVERIFY(window.settle() && window.select("Q1"));
                QVERIFY(freezingLpstat());
                window.clickRow(clicked);
                selected = clicked;
            }
            QTRY_COMPARE_WITH_TIMEOUT(window.column(2), QStringList({lpstatFailed, lpstatFailed}),
                                      patienceMs);
            thawed = cups.thaw();
            break;
        }

        QTRY_VERIFY_WITH_TIMEOUT(thawed, patienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.column(0), listed, patienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window.column(2).contains(lpstatFailed)
                                     && !window.column(2).contains(QString()),
                                 patienceMs);
        QVERIFY(window.settle());
        QVERIFY(window.printerTab->tableNotice().isEmpty());
        const QString title = QStringLiteral("Tolvane Vellumark");
        QCOMPARE(window.dialog.windowTitle(),
                 selected.isEmpty() ? title : title + QStringLiteral(" - ") + selected);
        QCOMPARE(window.table()->currentRow(), window.rowOf(selected));
        QCOMPARE(window.table()->selectionModel()->isRowSelected(window.rowOf(selected), {}),
                 !selected.isEmpty());
        QCOMPARE(session->boxes.boxes.size(), stall == Stall::ApplyRefill ? 1 : 0);
        QCOMPARE(session->boxes.count("Settings applied."), stall == Stall::ApplyRefill ? 1 : 0);

        // Another printer can be chosen again.
        const QString other = selected == "Q1" ? "Q2" : "Q1";
        window.clickRow(other);
        QVERIFY(waitForSelection(window.dialog, other));
        QCOMPARE(window.dialog.windowTitle(), title + QStringLiteral(" - ") + other);
    }

    // The window closed while CUPS or lpoptions keeps it waiting: the
    // process ends within the bound, a write under way keeps lpoptions' own
    // bound, and a write cut short is told. A session that ends (SIGTERM,
    // through the program's own start) ends it whatever is open, and nothing
    // is told after the signal.
    void closingEndsTheProcess_data()
    {
        QTest::addColumn<QString>("during");
        // SIGTERM once the child printed it; none: closed by Escape.
        QTest::addColumn<QByteArray>("termAt");
        QTest::newRow("Escape during a stopped listing") << "list" << QByteArray();
        QTest::newRow("Escape while lpoptions runs past its bound") << "write" << QByteArray();
        QTest::newRow("Escape while a slow lpoptions runs") << "slow write" << QByteArray();
        // The failure was told before: the close waits all the same.
        QTest::newRow("Escape while a slow lpoptions runs after a failed write")
            << "slow write after a failed one" << QByteArray();
        QTest::newRow("Escape while lpoptions runs past its bound after a root write")
            << "root write" << QByteArray();
        QTest::newRow("SIGTERM while Settings applied. is open")
            << "applied" << QByteArray("Success|Settings applied.\n");
        QTest::newRow("SIGTERM at the failed write's box") << "failed write" << writeErrorLine;
        QTest::newRow("SIGTERM at the outage box")
            << "outage" << (QByteArray("Error|") + notApplied.toUtf8().replace('\n', ' ') + '\n');
        QTest::newRow("SIGTERM at a question")
            << "question"
            << QByteArray("Edit Profile|A profile named \"p2\" already exists. Do you want to "
                          "replace it?\n");
        QTest::newRow("SIGTERM at Save As") << "save as" << QByteArray("shown: Save Profile\n");
        QTest::newRow("SIGTERM at Profiles") << "profiles" << QByteArray("shown: Profiles\n");
        QTest::newRow("SIGTERM at the password prompt")
            << "password" << QByteArray("shown: Password Prompt\n");
        QTest::newRow("SIGTERM while lpoptions runs past its bound") << "cut write" << heldLine;
        QTest::newRow("a second SIGTERM while lpoptions is held") << "second" << heldLine;
    }

    void closingEndsTheProcess()
    {
        QFETCH(QString, during);
        QFETCH(QByteArray, termAt);
        const bool term = !termAt.isEmpty();
        const bool applied = during == "applied";
        const bool rootWrite = during == "root write";
        const bool slow = during == "slow write" || during == "slow write after a failed one";
        const bool duringWrite = during == "write" || slow || applied || rootWrite;
        const bool cut = during == "write" || rootWrite;
        if (during == "list")
            QVERIFY(cups.freeze());
        if (during == "password" || rootWrite) {
            q1Installable = true;
            QVERIFY(cups.run("lpadmin", {"-p", "Q1", "-P",
                                         SandboxCups::dataFile("printertab-installable.ppd")}));
        }
        // What the child leaves running ends with the row.
        TiedProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        const QString held = session->work.path() + "/held";
        child.start(QCoreApplication::applicationFilePath(),
                    {term ? termChild : closeChild, during, session->home.path(),
                     session->base.path(), held});
        QByteArray output;
        // Whether the child printed the line before it ended.
        const auto printed = [&child, &output](const QByteArray &line) {
            const bool ended = QTest::qWaitFor(
                [&] {
                    return (output += child.readAllStandardOutput()).contains(line)
                           || child.state() == QProcess::NotRunning;
                },
                patienceMs);
            return ended && output.contains(line);
        };
        if (during == "outage") {
            // Q1 selected: CUPS stops, then Apply.
            QVERIFY2(printed("selected\n"), output.constData());
            QVERIFY(cups.freeze());
            QVERIFY(QDir().mkpath(held) && QFile(held + "/frozen").open(QIODevice::WriteOnly));
        }
        const QByteArray closed = term ? termAt : "closed\n";
        QVERIFY2(printed(closed), output.constData());
        // Nothing printed after this may be a box.
        const int atSignal = output.indexOf(closed) + closed.size();
        if (applied) {
            // The other applications' update is under way (its search
            // held), and it ends before the process does.
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(held + "/started"),
                                      "the other applications' update was not under way at "
                                      "the box",
                                      patienceMs);
            QVERIFY(!OtherAppFiles::inLineWithLetter(session->home.path()));
        }
        if (term)
            child.terminate();
        if (applied)
            QVERIFY(QFile(held + "/go").open(QIODevice::WriteOnly));
        if (during == "second") {
            // Once the first has closed the window, and the write goes on.
            QVERIFY2(printed("window closed\n"), output.constData());
            child.terminate();
        }
        if (slow) {
            // Longer than any answer of CUPS may take, within lpoptions' own.
            QTest::qWait(CupsConnection::answerLimitMs() + 1000);
            QVERIFY2(child.state() != QProcess::NotRunning,
                     ("the close did not wait for the write: " + output).constData());
            QVERIFY(QFile(held + "/go").open(QIODevice::WriteOnly));
        }
        // A guard from the close: the bound and what ending takes, with room
        // to spare; no speed bound.
        const bool ended = child.state() == QProcess::NotRunning
                           || child.waitForFinished(CupsConnection::answerLimitMs() + 20000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        // A held stand-in that outlived its process ends too.
        QFile(held + "/go").open(QIODevice::WriteOnly);
        QVERIFY(cups.thaw());
        output += child.readAllStandardOutput();
        QVERIFY2(ended,
                 ("the process lived on after its window had closed: " + output).constData());
        // The second signal ends the process by itself.
        QCOMPARE(child.exitStatus(),
                 during == "second" ? QProcess::CrashExit : QProcess::NormalExit);
        if (during != "second")
            QCOMPARE(child.exitCode(), 0);
        if (term)
            QVERIFY2(!output.mid(atSignal).contains('|'), output.constData());
        // A cut write: the settings file has the new size, lpoptions'
        // defaults the old one, and the user was told, also of the
        // installed options written before.
        QCOMPARE(output.count(writeErrorLine),
                 during == "write" || during.contains("failed") ? 1 : 0);
        QCOMPARE(output.count(installedOnlyErrorLine), rootWrite ? 1 : 0);
        QVERIFY2(applied || !output.contains("Success|"), output.constData());
        if (applied)
            QVERIFY(OtherAppFiles::inLineWithLetter(session->home.path()));
        if (duringWrite) {
            QVERIFY(session->cfgLinesOf("Q1").contains("PageSize=Letter;A4"));
            // The queue with installed options has no duplex.
            QStringList defaults = {"Duplex=None", cut ? "PageSize=A4" : "PageSize=Letter"};
            if (rootWrite)
                defaults.removeFirst();
            QCOMPARE(session->lpoptionsOf("Q1"), defaults);
        }
    }

    void emptyListSaysNoPrinterIsInstalled_data()
    {
        QTest::addColumn<bool>("foreignQueue");
        QTest::newRow("another maker's queue only") << true;
        QTest::newRow("no queue at all") << false;
    }

    void emptyListSaysNoPrinterIsInstalled()
    {
        QFETCH(bool, foreignQueue);
        QVERIFY(cups.run("lpadmin", {"-x", "Q1"}));
        QVERIFY(cups.run("lpadmin", {"-x", "Q2"}));
        if (foreignQueue)
            QVERIFY(cups.addQueue("queue-foreign.ppd", "Foreign"));
        {
            RoadWindow window;
            window.dialog.setListRetryInterval(24 * 3600 * 1000);
            QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
            QCOMPARE(window.table()->rowCount(), 0);
            QCOMPARE(window.printerTab->tableNotice(), noPrinter);

            // A printer installed meanwhile is there when the user comes back.
            QVERIFY(cups.addQueue("queue-tolvane.ppd", "Q1"));
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            QSignalSpy listed(window.printerTab, &PrinterTab::listShown);
            window.dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
            QTRY_VERIFY_WITH_TIMEOUT(listed.count() > 0, patienceMs);
            QCOMPARE(window.column(0), QStringList({"Q1"}));
            QVERIFY(window.printerTab->tableNotice().isEmpty());
            QCOMPARE(AppState::optionModel, nullptr);
            QVERIFY(session->boxes.boxes.isEmpty());
        }
        if (foreignQueue)
            QVERIFY(cups.run("lpadmin", {"-x", "Foreign"}));
        QVERIFY(cups.addQueue("queue-tolvane.ppd", "Q2"));
    }

private:
    SandboxCups cups;
    bool q1Installable = false;
    QTcpServer silentListener;
    std::unique_ptr<RoadSession> session;
};

namespace {

void print(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Runs `steps` once a window of class T is up.
template<typename T>
void whenUp(QObject *owner, std::function<void(T *)> steps)
{
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, steps] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *up = qobject_cast<T *>(widget); up && up->isVisible()) {
                poll->deleteLater();
                poll->stop();
                steps(up);
                return;
            }
        }
    });
    poll->start(20);
}

// A dialog over the window is printed as "shown: TITLE" once it is up.
void printDialogsShown(QObject *owner)
{
    auto *poll = new QTimer(owner);
    auto seen = std::make_shared<QSet<QWidget *>>();
    QObject::connect(poll, &QTimer::timeout, owner, [seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget) && !qobject_cast<QMessageBox *>(widget)
                && !qobject_cast<TolDialog *>(widget) && widget->isVisible()
                && !seen->contains(widget)) {
                seen->insert(widget);
                print("shown: " + widget->windowTitle().toUtf8());
            }
        }
    });
    poll->start(20);
}

[[noreturn]] void childFailed(const char *what)
{
    print(QByteArray("child failed: ") + what);
    std::_Exit(11);
}

// Puts an lpoptions that fails first on PATH.
void putFailingLpoptions(const QString &dir)
{
    if (!putFirstOnPath(dir, "lpoptions", "exit 1\n"))
        childFailed("lpoptions stand-in");
}

// The SIGTERM rows' steps, once the program has shown its window; what
// opens a modal loop is left to the event loop.
void driveToTerm(TolDialog &dialog, const QByteArray &during, const QString &home,
                 const QString &heldDir, std::unique_ptr<HeldCommand> &held)
{
    RoadWindow window(dialog);
    QObject::connect(&dialog, &QDialog::finished, [] { print("window closed"); });
    printDialogsShown(&dialog);
    if (!window.settle() || !window.select("Q1"))
        childFailed("select Q1");
    const auto later = [&dialog](QAbstractButton *button) {
        QTimer::singleShot(0, &dialog, [button] { button->click(); });
    };
    QPushButton *apply = window.button(QDialogButtonBox::Apply);
    if (during == "applied") {
        AppPrintSettingsUpdater::finishPendingUpdates();
        // On the real "Basic" tab.
        const QString letter =
            AppState::optionModel->option("PageSize")->findChoice("Letter")->text();
        for (ComboBoxEx *combo : dialog.findChildren<ComboBoxEx *>()) {
            if (combo->accessibleName() == "cmbBxPageSize")
                combo->setCurrentIndex(combo->findText(letter));
        }
        if (!OtherAppFiles::put(home) || !window.settle())
            childFailed("Letter");
        held.reset(new HeldCommand(heldDir, false, "find"));
    } else if (during == "failed write") {
        putFailingLpoptions(heldDir);
    } else if (during == "outage") {
        // Once the test has stopped CUPS.
        print("selected");
        if (!QTest::qWaitFor([&heldDir] { return QFile::exists(heldDir + "/frozen"); }, patienceMs))
            childFailed("CUPS stopped");
    } else if (during == "question") {
        for (const char *name : {"p1", "p2"}) {
            if (!writeProfileFile(profilePath(name), OptionHash(), false, QString()))
                childFailed("profiles");
        }
        window.buttonWithText("Profiles...")->click();
        auto *profiles = dialog.findChild<ProfileDialog *>();
        auto *table = profiles->findChild<QTableWidget *>();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == "p1")
                table->setCurrentCell(row, 0);
        }
        whenUp<ProfileEditDialog>(&dialog, [](ProfileEditDialog *edit) {
            edit->findChild<QLineEdit *>()->setText("p2");
            edit->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        for (QPushButton *button : profiles->findChildren<QPushButton *>()) {
            if (button->text() == "Edit...")
                later(button);
        }
        return;
    } else if (during == "save as") {
        window.buttonWithText("Save As...")->click();
        return;
    } else if (during == "profiles") {
        window.buttonWithText("Profiles...")->click();
        return;
    } else if (during == "password") {
        if (!window.switchInstalledOptionOn("Option17"))
            childFailed("installed option");
    } else {
        held.reset(new HeldCommand(heldDir, false));
        apply->click();
        if (!QTest::qWaitFor([&held] { return held->started(); }, patienceMs))
            childFailed("lpoptions held");
        print(heldLine.trimmed());
        return;
    }
    later(apply);
}

} // namespace

// The child of the SIGTERM rows: the program as its own main runs it, driven
// once its window is shown. Each box is printed as "title|text", then shown
// for real, open until the event loop ends.
int termInChild(int argc, char **argv)
{
    const QByteArray during = argv[2];
    const QString home = QString::fromLocal8Bit(argv[3]);
    const QString heldDir = QString::fromLocal8Bit(argv[5]);
    qputenv("HOME", argv[3]);
    SystemPaths::setUserBase(QString::fromLocal8Bit(argv[4]) + "/");
    CupsConnection::setAnswerLimitMs(3000);
    // A held lpoptions is cut within the guard, unless a second signal is
    // to end the process long before.
    CommandRunner::setTimeoutMs(during == "second"      ? 10 * 60 * 1000
                                : during == "cut write" ? 6000
                                                        : 15000);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    MessageBoxes::setHandler([](QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons) {
        print((title + '|' + QString(text).replace('\n', ' ')).toUtf8());
        return QMessageBox::StandardButton(QMessageBox(icon, title, text, buttons).exec());
    });
    // Outlives the window, whose worker kills a held run first.
    std::unique_ptr<HeldCommand> held;
    return runProgram(argc, argv,
                      [&](TolDialog &dialog) { driveToTerm(dialog, during, home, heldDir, held); });
}

// The child of closingEndsTheProcess: the window as the program runs it,
// closed with Escape during the listing or while lpoptions is held.
int closeWindowInChild(char **argv)
{
    printMessageBoxes();
    qputenv("HOME", argv[3]);
    SystemPaths::setUserBase(QString::fromLocal8Bit(argv[4]) + "/");
    CupsConnection::setAnswerLimitMs(3000);
    // A slow lpoptions is let go well within its bound; a held one is not.
    const QByteArray during = argv[2];
    const bool rootWrite = during == "root write";
    CommandRunner::setTimeoutMs(during == "write" || rootWrite ? 6000 : 15000);
    // Q1's installed options written as root first, by the stand-ins.
    RootStandIns root;
    root.setPassword("right");
    // Goes after the window: its worker kills the held run before the
    // stand-in is let go, so nothing finishes a cut write.
    std::unique_ptr<HeldCommand> held;
    RoadWindow window(false);
    if (!QTest::qWaitForWindowExposed(&window.dialog))
        return 10;
    if (during != "list") {
        if (!window.settle() || !window.select("Q1")
            || !window.tab->choose(window.tab->pageSize, "Letter") || !window.settle())
            return 11;
        if (during == "slow write after a failed one") {
            // Its box answered, and lpoptions as it was again.
            const QByteArray path = qgetenv("PATH");
            putFailingLpoptions(QString::fromLocal8Bit(argv[5]) + "-failing");
            window.click(QDialogButtonBox::Apply);
            qputenv("PATH", path);
        }
        held.reset(new HeldCommand(QString::fromLocal8Bit(argv[5]), false));
        if (rootWrite) {
            if (!window.switchInstalledOptionOn("Option17"))
                return 13;
            whenPromptOpens(&window.dialog,
                            [](PasswordPrompt *prompt) { answerPrompt(prompt, "right"); });
        }
        window.button(QDialogButtonBox::Apply)->click();
        if (!QTest::qWaitFor([&held] { return held->started(); }, patienceMs))
            return 12;
    }
    std::printf("closed\n");
    std::fflush(stdout);
    QTest::keyClick(&window.dialog, Qt::Key_Escape);
    return window.dialog.runUntilEnded();
}

int main(int argc, char *argv[])
{
    // The program's own start makes the application.
    if (argc == 6 && QByteArray(argv[1]) == termChild)
        return termInChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 6 && QByteArray(argv[1]) == closeChild)
        return closeWindowInChild(argv);
    MainRoadOutageTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTestObject(&test, argc, argv);
}
#include "tst_mainroadoutage.moc"
